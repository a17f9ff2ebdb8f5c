// The bracket in an assembly, and a link from its drawing to one of its edges.
#include "KOVDfsLinksServicesDbg.h"
#include "KOVDfsLinksToolbox.h"
#include "KOVDrwConnector.h"
#include "KOVPart.h"
#include "Tour.h"

std::string LinkToAssembly(Tour& tour) {
  using Structure = KOVProductStructure;
  // Two instances of one bracket reference hang under the shelf, and both show the same shape.
  const auto shelf = Structure::CreateReference("Shelf");
  const auto bracket = Structure::CreateReference("Bracket");
  const auto shape = Require(Structure::CreateRepresentation(tour.partDocument, "Shape"));
  const auto shapeInstance = Require(Structure::AddRepInstance(bracket, shape, "Shape.1"));
  Require(Structure::AddInstance(shelf, bracket, "Left"));
  const auto right =
      Require(Structure::AddInstance(shelf, bracket, "Right", {.origin = {600, 0, 0}}));

  // These lists count from 1, so this is the first edge.
  const KOVIPartEdge_var edge = KOVPartOf(tour.partDocument)->GetEdges()[1];
  KOVIAlias_var(edge)->SetAlias("Edge.1");
  KOVIDftLinkableObject_var link;
  // The edge belongs to the shape that both instances share, so the edge alone would not tell
  // which bracket is meant. The path {right} does.
  Require(KOVDfsLinksToolbox::BuildDftLink(link.Out(), edge, shelf, {right}, shapeInstance));

  // The connector lies in the drawing's document, while the edge that it points to stays in the
  // part's.
  const KOVISpecAttrAccess_var connector =
      Require(KOVCreateDrwConnector(tour.document->GetRootContainer()));
  const KOVISpecAttrKey_var key = connector->FindKey("CntrGeomLink");
  Require(KOVDfsLinksToolbox::SetExternalObject(link, connector, key, 0));

  // A second handle receives the stored link, so the comparison tests what the connector kept.
  KOVIDftLinkableObject_var read;
  Require(KOVDfsLinksToolbox::GetExternalObject(read.Out(), connector, key, 0, KOVFlavorParam::Load,
                                                true));
  Require(read->IsTheSameAs(link));
  KOVUnicodeString target;
  Require(KOVDfsLinksServicesDbg::DecodePLOForDebug(read->GetPLO(nullptr), target));
  return "Put the bracket into an assembly twice, and read back a link to " + target;
}

// A bolt, drawn once and placed on each hole.
#include "KOVDfsDittoServices.h"
#include "KOVSketchElements.h"
#include "Tour.h"

namespace {

void DrawBoltHead(const KOVI2DWFFactory_var& detail) {
  constexpr double kAcrossFlats = 18;
  // From the centre to a corner is the width across flats over the root of 3: 18 / 1.732 = 10.39.
  const double toCorner = kAcrossFlats / std::sqrt(3);
  std::vector<KOVMathPoint2D> hexagon(6);
  // The body advances `corner`, so the six points lie at 0, 60 and so on up to 300 degrees.
  for (int corner = 0; KOVMathPoint2D & point : hexagon) {
    point = point + toCorner * KOVDirectionAt(kFullTurn * corner++ / 6);
  }
  Require(detail->CreatePolyline(hexagon, true));
  // With a radius of 9, half the width across flats, this circle touches the six sides from
  // within.
  Require(detail->CreateCircle({}, kAcrossFlats / 2));
  Require(detail->CreateCircle({}, 12));  // the washer
}

}  // namespace

std::string PlaceBolts(Tour& tour) {
  KOVTransaction transaction(tour.document);
  KOVIDftSheet_var details;
  Require(tour.drawing->AddSheet(details.Out(), L"Details", true));
  KOVIDftView_var bolt;
  Require(details->NewView(std::array{50.0, 50.0}.data(), "Bolt M12", bolt.Out()));
  DrawBoltHead(bolt);
  // Later steps work on the tour's own sheet, so it is made the active one again.
  Require(tour.drawing->SetActiveSheet(tour.sheet));

  std::string names;
  // The first bolt stands at 0 degrees and the second at 30, which turns flats to where the first
  // has corners.
  for (double angle = 0; const KOVMathPoint2D& hole : kBoltHoles) {
    KOVI2DDitto_var ditto;
    Require(KOVDfsDittoServices::CreateDitto(tour.top, bolt, ditto.Out()));
    const KOVIDftDitto_var placement = ditto;
    Require(placement->SetPosition(hole.x, hole.y));
    Require(placement->SetAngle(angle));
    angle += kFullTurn / 12;
    names += (names.empty() ? "" : ", ") + KOVAliasOf(ditto);
  }
  Require(KOVISpecObject_var(tour.drawing)->Update() == kUpdateSucceeded);
  transaction.Commit();
  return "Drew a bolt once, and placed it on the holes: " + names;
}

/*
 * Models a part as a feature that owns a list of straight edges, and finds that part again from
 * its document. When a document is created, its init extension makes one container and puts a part
 * feature in it. KOVPartOf goes the other way, from document to compound container to the
 * container of that name, and asks it for the member that is a part. Prisms are built from single
 * edges, and each edge stores its two ends as six numbers in one list.
 */
#include "KOVPart.h"

#include "KOVDocumentProtocols.h"
#include "KOVFeature.h"
#include "ties/KOVIPrtContainer.h"

namespace {

constexpr const char* kCatalog = "Part.feat";
// The container's startup, its extension, its creation in Init and the lookup in KOVPartOf all go
// by this name, so they have to change together.
constexpr const char* kContainerName = "KOVPrtCont";

const KOVStartup kContainer{kContainerName, kCatalog, kContainerType};
const KOVStartup kPart{
    "MechanicalPart", kCatalog, kFeatureType, {attr::List(attr::Component("Edges"))}};
const KOVStartup kEdge{"PartEdge", kCatalog, kFeatureType, {attr::List(attr::Real("Ends"))}};

class KOVPartEdgeExt : public KOVIPartEdge {
  KOV_CLASS(KOVPartEdgeExt, KOVIPartEdge, CachedExtension, "PartEdge");

 public:
  // Places in the list count from 1. An edge from (0, 0, 0) to (5, 0, 0) is stored as 0, 0, 0, 5,
  // 0, 0, so the start is read at 1 to 3 and the end at 4 to 6.
  KOVMathPoint GetStart() override { return PointAt(1); }
  KOVMathPoint GetEnd() override { return PointAt(4); }

  HRESULT SetEnds(const KOVMathPoint& start, const KOVMathPoint& end) override {
    // This order is the layout that PointAt reads by place; changing one means changing the other.
    const std::array ends{start.x, start.y, start.z, end.x, end.y, end.z};
    return KOVFeature::Of(this).SetDoubles("Ends", ends);
  }

 private:
  KOVMathPoint PointAt(int first) const {
    const KOVFeature& self = KOVFeature::Of(this);
    return {self.GetDouble("Ends", first), self.GetDouble("Ends", first + 1),
            self.GetDouble("Ends", first + 2)};
  }
};

class KOVPartExt : public KOVIPart {
  KOV_CLASS(KOVPartExt, KOVIPart, CachedExtension, "MechanicalPart");

 public:
  KOVIPartEdge_var AddEdge(const KOVMathPoint& start, const KOVMathPoint& end) override {
    // A null result tells the caller that no edge was created.
    KOVIPartEdge_var edge = KOVFeature::Of(this).CreateComponent("Edges", kEdge);
    if (edge) edge->SetEnds(start, end);
    return edge;
  }

  HRESULT AddPrism(std::span<const KOVMathPoint> outline, const KOVMathVector& sweep) override {
    // Fewer than three corners enclose no area, so they are refused before any edge is made.
    if (outline.size() < 3) return E_INVALIDARG;
    for (std::size_t corner = 0; corner < outline.size(); ++corner) {
      const KOVMathPoint& here = outline[corner];
      // The remainder closes the outline: with 4 corners, corner 3 is joined to (3 + 1) % 4 = 0.
      // The caller therefore must not repeat the first point at the end, which would add edges of
      // no length.
      const KOVMathPoint& next = outline[(corner + 1) % outline.size()];
      if (!AddEdge(here, next)) return E_FAIL;
      // Each corner adds an edge of the base, its copy moved by `sweep` and the edge that joins
      // the two levels, so an outline of 4 corners makes 12 edges.
      AddEdge(here + sweep, next + sweep);
      AddEdge(here, here + sweep);
    }
    return S_OK;
  }

  KOVList<KOVIPartEdge_var> GetEdges() override {
    return ListOf<KOVIPartEdge>(KOVFeature::Of(this).GetSpecObjects("Edges"));
  }
};

class KOVPartContainerExt : public KOVBaseUnknown {
  KOV_CLASS(KOVPartContainerExt, KOVBaseUnknown, CachedExtension, kContainerName);

 public:
  KOVIPart_var GetPart() { return KOVIContainer_var(this)->FindMember(KOVIPart::ClassName()); }
};

class KOVPartDocumentInit : public KOVInit {
  KOV_CLASS(KOVPartDocumentInit, KOVInit, CachedExtension, "KOVPart");

 public:
  void Init(bool created) override {
    // For a document that is not new, going on would add another container with a second, empty
    // part.
    if (!created) return;
    const KOVIFactoryOfContainers_var factory = KOVDocumentOf(GetImpl())->GetCompoundContainer();
    KOVFeature::Create(kPart, factory->CreateContainer(kContainerName));
  }

  KOVBaseUnknown_var GetRootContainer(std::string_view interfaceName) override {
    return KOVDocumentOf(GetImpl())->GetRootContainer(interfaceName);
  }
};

/// The edges of a part are its geometry, so it has no further containers.
class KOVPartContainers : public KOVIContainerOfDocument {
  KOV_CLASS(KOVPartContainers, KOVIContainerOfDocument, CachedExtension, "KOVPart");

 public:
  HRESULT GetFeatureContainer(KOVIContainer** container) override {
    return HandOut(KOVDocumentOf(GetImpl())->GetRootContainer(), container);
  }
  // The out pointer is not written here, so callers must look at the status before they use it.
  HRESULT GetGeometryContainer(KOVIContainer** /*container*/) override { return E_NOTIMPL; }
  HRESULT GetBRepContainer(KOVIContainer** /*container*/) override { return E_NOTIMPL; }
};

}  // namespace

KOV_REGISTER_BOA(KOVIPartEdge, KOVPartEdgeExt);
KOV_REGISTER_BOA(KOVIPart, KOVPartExt);
// This class does not derive from the interface that it serves, unlike the others here, so it is
// registered as a tie and not as a BOA.
KOV_REGISTER_TIE(KOVIPrtContainer, KOVPartContainerExt);
KOV_REGISTER_BOA(KOVIContainerOfDocument, KOVPartContainers);
KOV_REGISTER_BOA(KOVInit, KOVPartDocumentInit);

KOVIPart_var KOVPartOf(const KOVBaseUnknown_var& object) {
  const KOVDocument_var document = KOVDocumentOf(object);
  // Each link is tested before the next is followed, so an object without a document, a compound
  // container or a part container gives null.
  if (!document || !document->GetCompoundContainer()) return nullptr;
  const KOVIPrtContainer_var container =
      document->GetCompoundContainer()->GetContainer(kContainerName);
  return container ? container->GetPart() : nullptr;
}

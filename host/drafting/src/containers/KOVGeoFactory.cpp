/*
 * Gives point geometry and its containers their startups and behaviour. HVBCreateRootContainer
 * makes a scratch document with an HVBGeom container in it, whose factory extension creates
 * points; the geometry extension reads a position back from the X, Y and Z attributes written at
 * creation. The container keeps its document in OwnDocument, and KOVCloseHVBContainer goes by that
 * attribute to decide whether there is a document to close. A B-rep container finds its geometry
 * container among its siblings when it is initialised.
 */
#include "KOVGeoFactory.h"

#include "KOVFeature.h"

namespace {

constexpr double kDefaultResolution = 0.001;

const KOVStartup kGeometry{
    "KOVPointGeometry", "", kFeatureType, {attr::Real("X"), attr::Real("Y"), attr::Real("Z")}};
const KOVStartup kModelerObject{"KOVHVBObject", "", "KOVPointGeometry"};
const KOVStartup kLegacyElement{"KOVElement", "", "KOVPointGeometry"};

// A root container holds its own document, which therefore lasts until it is closed.
const KOVStartup kGeometryContainer{
    "HVBGeom",
    "",
    kContainerType,
    {attr::Real("Resolution", kDefaultResolution), attr::External("OwnDocument")}};
const KOVStartup kLegacyGeometryContainer{
    "KOVGEO3D", "", kContainerType, {attr::Real("Resolution", kDefaultResolution)}};
const KOVStartup kBRepContainer{"KOVMFBRP", "", kContainerType, {attr::Link("Geometry")}};

// Serves both KOVHVBObject and KOVElement, since each is based on KOVPointGeometry.
class KOVGeometryExt : public KOVGeometry {
  KOV_CLASS(KOVGeometryExt, KOVGeometry, CachedExtension, "KOVPointGeometry");

 public:
  KOVMathPoint GetPosition() const override {
    const KOVFeature& point = KOVFeature::Of(this);
    return {point.GetDouble("X"), point.GetDouble("Y"), point.GetDouble("Z")};
  }
};

class KOVGeoFactoryExt : public KOVGeoFactory {
  KOV_CLASS(KOVGeoFactoryExt, KOVGeoFactory, CachedExtension, "HVBGeom", "KOVGEO3D");

 public:
  double GetResolution() const override { return KOVFeature::Of(this).GetDouble("Resolution"); }

  KOVGeometry_var CreatePoint(const KOVMathPoint& position) override {
    // The startup follows the container: a KOVGEO3D gets a KOVElement, an HVBGeom gets a
    // KOVHVBObject.
    const KOVFeature_var point =
        KOVFeature::Create(IsKindOf(this, "KOVGEO3D") ? kLegacyElement : kModelerObject, this);
    if (!point) return nullptr;
    point->SetDouble("X", position.x);
    point->SetDouble("Y", position.y);
    point->SetDouble("Z", position.z);
    return point;
  }
};

/// Ties a B-rep container to the geometry container beside it.
class KOVBRepContainerInit : public KOVInit {
  KOV_CLASS(KOVBRepContainerInit, KOVInit, CachedExtension, "KOVMFBRP");

 public:
  void Init(bool /*created*/) override {
    KOVFeature& self = KOVFeature::Of(this);
    // A link that is already set stays, so a repeated Init does not replace it.
    if (self.HasValue("Geometry")) return;
    const KOVIContainer_var parent = self.Container();
    for (const KOVBaseUnknown_var& member : parent->ListMembers(KOVIContainer::ClassName())) {
      // A KOVGEO3D sibling does not qualify; with no HVBGeom beside it the link stays unset.
      if (IsKindOf(member, "HVBGeom")) self.SetSpecObject("Geometry", member);
    }
  }

  KOVBaseUnknown_var GetRootContainer(std::string_view interfaceName) override {
    return Answers(interfaceName) ? GetImpl() : nullptr;
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVGeometry, KOVGeometryExt);
KOV_REGISTER_BOA(KOVGeoFactory, KOVGeoFactoryExt);
KOV_REGISTER_BOA(KOVInit, KOVBRepContainerInit);

KOVGeoFactory_var HVBCreateRootContainer(double resolution) {
  const KOVDocument_var document = KOVDocument::New("KOVHVBScratch");
  const KOVFeature_var container =
      KOVIFactoryOfContainers_var(document->GetCompoundContainer())->CreateContainer("HVBGeom");
  container->SetDouble("Resolution", resolution);
  container->SetExternalObject("OwnDocument", document);
  return container;
}

void KOVHVBDebug::KOVCloseHVBContainer(const KOVGeoFactory_var& factory) {
  const KOVFeature_var container = factory;
  // A null factory, or a container without OwnDocument such as a KOVGEO3D, is left alone, so a
  // document that the container merely sits in is not closed.
  if (container && container->HasValue("OwnDocument")) KOVDocumentOf(container)->Close();
}

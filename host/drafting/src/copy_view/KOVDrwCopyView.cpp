// The startups of copy views, how they are created and how they show.
#include "KOVDrwCopyView.h"

#include "KOVDetails.h"
#include "KOVDibView.h"
#include "KOVError.h"
#include "KOVSketcher.h"

namespace {

using namespace attr;

constexpr const char* kCatalog = "DraftSubSketchCatalog.feat";

const KOVStartup kNamedSubSketch{"DftSubSketch", {String("MMAlias")}};
const KOVStartup kCopyView{"DftSubSketchWithLink",
                           kCatalog,
                           "DftSubSketch",
                           {External("ExternalReferenceView"), Real("SynchronizedStamp"),
                            List(Component("Clippinglist"))}};
const KOVStartup kClipping{"DftCopyViewClipping",
                           kCatalog,
                           kFeatureType,
                           {List(Real("PolygonDef")), List(Component("LayerProperties"))}};
const KOVStartup kLayerProperty{
    "LayerProperty",
    kCatalog,
    kFeatureType,
    {Integer("Layer"), Integer("Color"), Integer("LineType"), Integer("Width"),
     Integer("SymbolType"), Integer("Show"), Integer("Pick"), Integer("LowInt"),
     Integer("RenderingStyle"), String("EffectID")}};

const KOVMsgCatalog kTexts{"DraftCatalogNLS",
                           {{"DftSubSketch", "Sub-sketch"}, {"DftSubSketchWithLink", "Copy view"}}};

/// Shows the drawn content in a scissor bag and the annotations beside it, so that each can be
/// printed without the other. The content is clipped already, so the scissor only frames it.
class KOVCopyViewVisu : public KOV2DGeoVisuAdapter {
  KOV_CLASS(KOVCopyViewVisu, KOVI2DGeoVisu, CodeExtension, "DftSubSketchWithLink");

 public:
  KOV2DRep_var BuildRep() override {
    const KOVFeature& self = KOVFeature::Of(this);
    const KOVMathTransformation2D placement = KOVSubSketchPlacement(self);
    const auto drawn = KOVNew<KOV2DBagRep>();
    const auto annotations = KOVNew<KOV2DBagRep>(placement);
    self.ForEachComponent([&](KOVFeature& element) {
      (Is<KOVIDrwAnnotation>(&element) ? annotations : drawn)->AddElement(&element);
    });

    const auto framed = KOVNew<KOV2DScissorBagRep>(FrameAround(*drawn), placement);
    framed->AddChild(drawn);
    const auto rep = KOVNew<KOV2DBagRep>();
    rep->AddChild(framed);
    rep->AddChild(annotations);
    return rep;
  }

 private:
  static std::vector<KOVMathPoint2D> FrameAround(const KOV2DRep& rep) {
    constexpr double kMargin = 1;
    KOVMathBox2D box = rep.GetBoundingElement();
    box.Grow(KOVMathPoint2D{});
    const std::array corners =
        KOVMathBox2D{box.xMin - kMargin, box.yMin - kMargin, box.xMax + kMargin, box.yMax + kMargin}
            .Corners();
    return {corners.begin(), corners.end()};
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVI2DGeoVisu, KOVCopyViewVisu);

HRESULT KOVSubSketchFactoryAdapter::Create(KOVBaseUnknown_var& subSketch) {
  subSketch = nullptr;
  // A ditto shows what its detail holds, and holds no sub-sketch of its own.
  if (Is<KOVI2DDitto>(GetImpl())) return E_FAIL;
  KOVBaseUnknown_var created;
  HRESULT status = Instanciate(created);
  if (SUCCEEDED(status)) status = Init(created);
  if (SUCCEEDED(status)) status = AnnounceCreation(created);
  if (SUCCEEDED(status)) {
    subSketch = created;
  } else if (created) {
    KOVFEDelete(created);
  }
  return status;
}

HRESULT KOVSubSketchFactoryAdapter::Init(const KOVBaseUnknown_var& subSketch) {
  return KOVFeature::Of(this).SetSpecObject("_FtrList", subSketch);
}

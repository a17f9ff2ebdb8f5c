#include "KOVDrwCopyView.h"
#include "KOVDrwSubSketchCatalog.h"

/// Creates an empty clipping, which the caller attaches to a sub-sketch.
class KOVEDrwCopyViewClippingFactory : public KOVIDrwCopyViewClippingFactory {
  KOV_CLASS(KOVEDrwCopyViewClippingFactory, KOVIDrwCopyViewClippingFactory, CachedExtension, "View",
            "View2DL", "DrwDetail", "DifViewRoot", "DifCompReference", "SectionSubView2DL",
            "DftSubSketchWithLink");

 public:
  HRESULT CreateClipping(KOVBaseUnknown_var& clipping) override {
    const KOVBaseUnknown_var created = NewSubSketchFeature("DftCopyViewClipping", GetImpl());
    if (!created) return E_UNEXPECTED;
    clipping = created;
    return S_OK;
  }
};

KOV_REGISTER_BOA(KOVIDrwCopyViewClippingFactory, KOVEDrwCopyViewClippingFactory);

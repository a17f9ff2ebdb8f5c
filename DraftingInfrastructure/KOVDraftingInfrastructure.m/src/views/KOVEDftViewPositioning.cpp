#include "KOVDftAxisOffset.h"
#include "KOVDftModelToolbox.h"
#include "KOVDftViewPositioningAdapter.h"

/// The positioning of views and details. Its origin is the view's axis.
class KOVEDftViewPositioning : public KOVDftViewPositioningAdapter {
  KOV_CLASS(KOVEDftViewPositioning, KOVDftViewPositioningAdapter, DataExtension, "View", "View2DL",
            "DrwDetail");

 public:
  /// Searches once: a view gets its make-up before it is positioned, and keeps it.
  KOVBaseUnknown_var RetrieveViewMakeUp() override {
    if (!std::exchange(searched_, true)) makeUp_ = KOVDftModelToolbox::FindMakeup(GetImpl());
    return makeUp_.Lock();
  }

 protected:
  HRESULT PreProcessSetOrigin(double& x, double& y) override { return Shift(x, y, -AxisOffset()); }
  HRESULT PostProcessGetOrigin(double& x, double& y) override { return Shift(x, y, AxisOffset()); }

 private:
  KOVMathVector2D AxisOffset() {
    const KOVIGenerSpec_var generated = GetImpl();
    if (!generated || Is<KOVI2DLView>(GetImpl())) return {};
    return AxisOffsetOnSheet(generated, GetAngle(), GetScale());
  }

  KOVBaseUnknown_WR makeUp_;
  bool searched_ = false;
};

KOV_REGISTER_BOA(KOVIDftViewPositioning, KOVEDftViewPositioning);

/*
 * Adds to the make-up adapter what depends on the view: its sheet, its scale relative to that
 * sheet, the initial frame visibility and the shift between make-up position and axis. The adapter
 * calls the protected overrides from its axis and frame methods. The shift is zero unless the view
 * answers KOVIGenerSpec, so for other views the two positions coincide.
 */
#include "KOVDftAxisOffset.h"
#include "KOVDftViewMakeUpAdapter.h"
#include "KOVKeySetDraftCatalog.h"
#include "ties/KOVIDftVMUObservable.h"
#include "ties/KOVIDftViewMakeUp.h"

/// The make-up of a view on a sheet.
class KOVDftViewMakeUp : public KOVDftViewMakeUpAdapter {
  KOV_CLASS(KOVDftViewMakeUp, KOVDftViewMakeUpAdapter, DataExtension, "ViewMakeUp");

 public:
  HRESULT GetSheetOfView(KOVIDftSheet** sheet) override {
    KOVIView_var view;
    if (FAILED(GetView(view.Out()))) return E_FAIL;
    const KOVISheet_var owner = view->GetSheet();
    return owner ? HandOut(owner, sheet) : E_FAIL;
  }

  HRESULT GetScaleRelativeToSheet(double* scale) override {
    if (!Present(scale, "")) return E_UNEXPECTED;
    *scale = 1.0;
    KOVIDftSheet_var clientSheet;
    // The status can be ignored because a failure leaves the handle null, which the test below
    // catches.
    GetSheetOfView(clientSheet.Out());
    const KOVISheet_var sheet = clientSheet;
    if (!Present(sheet)) return E_UNEXPECTED;
    const double sheetScale = sheet->GetScale();
    double ownScale = 1.0;
    // Both scales must be above zero, which also rules out a division by zero. A view at 0.5 on a
    // sheet at 2 gives 0.25; on a failure here the caller is left with 1.0.
    if (!Holds(sheetScale > 0) || !Succeeded(GetScale(&ownScale)) || !Holds(ownScale > 0)) {
      return E_UNEXPECTED;
    }
    *scale = ownScale / sheetScale;
    return S_OK;
  }

  HRESULT SetMakeUpOption(unsigned char /*option*/) override { return S_OK; }
  HRESULT GetMakeUpOption(unsigned char* /*option*/) override { return S_OK; }

 protected:
  HRESULT InitFrameVisibility() override {
    const KOVISpecAttrAccess_var makeUp = GetImpl();
    if (!Present(makeUp)) return E_UNEXPECTED;
    constexpr KOVAttr kFrame = KOVKeySetDraftCatalog::GetKeyViewMakeUpFrameVisu();
    // Written only when there is no value yet, so a frame that was hidden stays hidden.
    if (!makeUp->HasValue(kFrame)) makeUp->SetBoolean(kFrame, true);
    return S_OK;
  }

  HRESULT MakeUpToAxisPosition(double& x, double& y) override { return Shift(x, y, AxisOffset()); }
  // Undoes the shift above exactly only while the angle and the scale stay the same, since both
  // enter into the offset.
  HRESULT AxisToMakeUpPosition(double& x, double& y) override { return Shift(x, y, -AxisOffset()); }

 private:
  KOVMathVector2D AxisOffset() {
    KOVIView_var view;
    GetView(view.Out());
    const KOVIGenerSpec_var generated = view;
    if (!generated) return {};
    double angle = 0;
    double scale = 1.0;
    // A value that cannot be read keeps its default, so the offset is then taken at angle 0 or
    // scale 1.
    GetAngle(&angle);
    GetScale(&scale);
    return AxisOffsetOnSheet(generated, angle, scale);
  }
};

KOV_REGISTER_TIE(KOVIDftViewMakeUp, KOVDftViewMakeUp);
KOV_REGISTER_TIE(KOVIDftVMUObservable, KOVDftViewMakeUp);

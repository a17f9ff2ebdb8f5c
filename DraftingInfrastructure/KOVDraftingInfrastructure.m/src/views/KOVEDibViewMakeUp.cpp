/*
 * Passes reads and writes of a view's scale, angle, position and frame visibility on to its
 * make-up. Each of them goes through Forward, which turns both a missing make-up and a failed
 * operation into E_UNEXPECTED. Reads of scale, angle and frame visibility first single out a view
 * without a make-up whose father is a template, and answer E_FAIL for it.
 */
#include "KOVDftModelToolbox.h"
#include "KOVDftViewPositioning.h"
#include "KOVDifTemplate.h"

/// Lets a client that holds a view read and write the values of its make-up.
class KOVEDibViewMakeUp : public KOVIDibViewMakeUp {
  KOV_CLASS(KOVEDibViewMakeUp, KOVIDibViewMakeUp, DataExtension, "View", "View2DL",
            "SectionSubView2DL", "DrwDetail");

 public:
  HRESULT GetScale(double* scale) override {
    // Without a make-up the caller gets a neutral 1.0 in the output, although the returned status
    // is a failure.
    if (!MakeUp() && scale != nullptr) *scale = 1.0;
    return IsUnplacedTemplate() ? E_FAIL : Forward(&KOVIDftViewMakeUp::GetScale, scale);
  }
  HRESULT GetAngle(double* angle) override {
    if (!MakeUp() && angle != nullptr) *angle = 0;
    return IsUnplacedTemplate() ? E_FAIL : Forward(&KOVIDftViewMakeUp::GetAngle, angle);
  }
  HRESULT IsFrameVisible(bool* visible) override {
    return IsUnplacedTemplate() ? E_FAIL : Forward(&KOVIDftViewMakeUp::IsFrameVisible, visible);
  }
  HRESULT GetPosition(double* x, double* y) override {
    return Forward(&KOVIDftViewMakeUp::GetPosition, x, y);
  }
  HRESULT SetScale(double scale) override { return Forward(&KOVIDftViewMakeUp::SetScale, scale); }
  HRESULT SetAngle(double angle) override { return Forward(&KOVIDftViewMakeUp::SetAngle, angle); }
  HRESULT SetPosition(double x, double y) override {
    return Forward(&KOVIDftViewMakeUp::SetPosition, x, y);
  }
  HRESULT SetFrameVisibility(bool visible) override {
    return Forward(&KOVIDftViewMakeUp::SetFrameVisibility, visible);
  }

 private:
  const KOVIDftViewMakeUp_var& MakeUp() {
    // Only a successful search is remembered. While none is found each call searches again, so a
    // make-up added later is still picked up.
    if (!makeUp_) makeUp_ = KOVDftModelToolbox::FindMakeup(GetImpl());
    return makeUp_;
  }

  bool IsUnplacedTemplate() {
    if (MakeUp()) return false;
    const KOVISpecObject_var view = GetImpl();
    return view && Is<KOVIDifTemplateLibraryAccess>(view->GetFather());
  }

  template <class... Args>
  HRESULT Forward(HRESULT (KOVIDftViewMakeUp::*operation)(Args...), Args... args) {
    const KOVIDftViewMakeUp_var makeUp = MakeUp();
    return Present(makeUp) && Succeeded((*makeUp.*operation)(args...)) ? S_OK : E_UNEXPECTED;
  }

  KOVIDftViewMakeUp_var makeUp_;
};

KOV_REGISTER_BOA(KOVIDibViewMakeUp, KOVEDibViewMakeUp);

/*
 * Answers general questions about drafting elements: moving an instance to another reference, the
 * name shown to automation, and whether an element is up to date or may be deleted.
 * KOVDibUseEntityAdapter refuses deletion and forbids CCP services for elements in a locked view,
 * and both go through LiesInLockedView so that they agree. An element that passes this test is
 * deleted by DeleteDibComponent. A colour conversion and a container lookup stand apart from the
 * rest.
 */
#include "KOVDrwElementProtocols.h"

#include "KOVDetailModel.h"
#include "KOVDrawingModel.h"
#include "KOVError.h"
#include "ties/NORVADrawingComponent.h"
#include "ties/NORVADrawingView.h"

namespace {

class KOVMechanicalInstanciate : public KOVIMechanicalInstanciate {
  KOV_CLASS(KOVMechanicalInstanciate, KOVIMechanicalInstanciate, CodeExtension, "2DGeometry",
            "Constraint");

 public:
  void ResetReference(const KOVISpecObject_var& reference) override {
    // The reference must be of the instance's own type or derived from it. The type is tested
    // first, so PlugInstanceToReference is never called with another kind; either failure ends in
    // the same exception.
    if (!IsKindOf(reference, GetImpl()->IsA()) ||
        FAILED(KOVSpecObjServices::PlugInstanceToReference(this, reference))) {
      throw KOVError("InvalidReference", "DraftCatalogNLS");
    }
    // What the instance holds was computed from the former reference, so it is marked for the next
    // update.
    KOVFeature::Of(this).SetUpToDate(false);
  }
};

// One class serves both ties registered below, for dittos as drawing components and for details as
// drawing views.
class KOVDetailAutomation : public KOVBaseUnknown {
  KOV_CLASS(KOVDetailAutomation, KOVBaseUnknown, CodeExtension, "DrwDetail");

 public:
  KOVUnicodeString GetName() { return KOVAliasOf(this); }
};

// Whatever is missing counts as not locked: a null element, no view, a view without KOVIDrwLock,
// or a failed query.
bool LiesInLockedView(const KOVIDrwEltInView_var& element) {
  const KOVIDrwLock_var view = element ? element->GetView() : nullptr;
  bool locked = false;
  return view && SUCCEEDED(view->GetLockStatus(locked)) && locked;
}

}  // namespace

KOV_REGISTER_BOA(KOVIMechanicalInstanciate, KOVMechanicalInstanciate);
KOV_REGISTER_TIE(NORVADrawingComponent, KOVDetailAutomation, detailing::IsDitto);
KOV_REGISTER_TIE(NORVADrawingView, KOVDetailAutomation, detailing::IsDetail);

HRESULT KOVDibUseEntityAdapter::IsUpToDate(bool& upToDate) {
  upToDate = IsDibUpToDate();
  return S_OK;
}

HRESULT KOVDibUseEntityAdapter::CanDelete(bool& deletable) {
  deletable = !LiesInLockedView(this);
  return S_OK;
}

HRESULT KOVDibUseEntityAdapter::Delete() {
  // The lock is tested again here, so a caller that never asked CanDelete is refused too.
  return LiesInLockedView(this) ? E_ACCESSDENIED : DeleteDibComponent();
}

HRESULT KOVDibUseEntityAdapter::ForbidCCPServices(bool& forbidden) {
  forbidden = LiesInLockedView(this);
  return S_OK;
}

HRESULT KOVDibUseEntityAdapter::DeleteDibComponent() { return KOVFEDelete(this); }

bool KOVDibUseEntityAdapter::IsDibUpToDate() {
  const KOVISpecObject_var feature = this;
  return feature && feature->IsUpToDate();
}

HRESULT KOVDibUseEntityAdapter::UpdateDibComponent() {
  const KOVISpecObject_var feature = this;
  return feature && feature->Update() == kUpdateSucceeded ? S_OK : E_FAIL;
}

// Takes channels from 0 to 255 and gives all three results on that scale, so a full turn of hue is
// 255, not 360. For (0, 128, 255) the chroma is 255, lightness 127, saturation 255, sixths 1020 -
// 128 = 892, and hue 255 * 892 / 1530 = 148.
void ConvertIntRGBToIntHSL(int red, int green, int blue, int& hue, int& saturation,
                           int& lightness) {
  const auto [low, high] = std::minmax({red, green, blue});
  const int chroma = high - low;
  lightness = (high + low) / 2;
  hue = saturation = 0;
  if (chroma == 0) return;
  // The divisor is zero only for black and white, whose chroma is zero, and those have returned
  // above.
  saturation = 255 * chroma / (255 - std::abs(high + low - 255));
  int sixths = 4 * chroma + red - green;  // of a turn, times the chroma
  if (high == green) sixths = 2 * chroma + blue - red;
  // Adding 6 * chroma keeps the sum from going negative when blue exceeds green: (255, 0, 255)
  // gives 1275 and hue 212. The remainder brings a full turn back to 0, so pure red has hue 0.
  if (high == red) sixths = (6 * chroma + green - blue) % (6 * chroma);
  hue = 255 * sixths / (6 * chroma);
}

KOVIContainer_var KOV2DLLoadServices::Get2DLAppliContFromCompound(
    const KOVICompoundContainer_var& compound) {
  return compound ? compound->GetContainer("KOV2DLCont") : nullptr;
}

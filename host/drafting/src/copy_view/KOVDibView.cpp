/*
 * Lets views and annotations answer how large they are and how they are placed. An annotation's
 * extent comes from the box of a representation built for the call, while a view takes scale,
 * angle, origin and flip from a transformation asked of the coordinate converter each time. These
 * classes hold no state of their own.
 */
#include "KOVDibView.h"

#include "KOVDftModelToolbox.h"
#include "KOVDrwDressUp.h"
#include "KOVModelEvents.h"
#include "KOVRep.h"

namespace {

class KOVDibViewExt : public KOVIDibView {
  KOV_CLASS(KOVDibViewExt, KOVIDibView, CodeExtension, "DrwViewBase", "DrwDetail");
};

class KOVAnnotationExtent : public KOVIDrwAnnotation {
  KOV_CLASS(KOVAnnotationExtent, KOVIDrwAnnotation, CodeExtension, "DrwAnnotation");

 public:
  HRESULT GetExtent(double& width, double& height) override {
    const KOVI2DGeoVisu_var visu = this;
    if (!visu) return E_FAIL;
    const KOV2DRep_var rep = visu->BuildRep();
    // Without a representation the box is a default one. The clamps below turn a negative width or
    // height into 0, and the call still succeeds.
    const KOVMathBox2D box = rep ? rep->GetBoundingElement() : KOVMathBox2D{};
    width = std::max(0.0, box.Width());
    height = std::max(0.0, box.Height());
    return S_OK;
  }
  HRESULT Refresh() override { return KOVDibVisuEventsToolbox::DispatchModify(this); }
};

/// A view presents its annotations as its make-up places it.
class KOVViewPresentation : public KOVIAnn2DPresentationContext {
  KOV_CLASS(KOVViewPresentation, KOVIAnn2DPresentationContext, CodeExtension, "DrwViewBase",
            "DrwDetail");

 public:
  int GetContextKind() override { return kViewContext; }
  bool IsPlanar() override { return true; }
  HRESULT GetScales(double& geometryScale, double& annotationScale) override {
    annotationScale = 1;
    return Tell(Placement().Scale(), geometryScale);
  }
  HRESULT GetAngle(double& angle) override { return Tell(Placement().u.Angle(), angle); }
  HRESULT GetOrigin(KOVMathPoint2D& origin) override { return Tell(Placement().origin, origin); }
  // Axes u = (1, 0) and v = (0, -1) have determinant -1 and count as flipped; a plain rotation has
  // 1 and does not.
  HRESULT IsFlipped(bool& flipped) override { return Tell(Placement().Determinant() < 0, flipped); }
  HRESULT IsLocked(bool& locked) override {
    // A view without the lock interface counts as unlocked.
    const KOVIDrwLock_var lock = this;
    return lock ? lock->GetLockStatus(locked) : Tell(false, locked);
  }
  HRESULT GetViewType(int& type) override {
    const KOVIView_var view = this;
    return view ? Tell(static_cast<int>(view->GetViewType()), type) : E_FAIL;
  }

 private:
  KOVMathTransformation2D Placement() const {
    return KOVDrwCoordConverter(this).GetTransformation();
  }
  // Writes the value even when it returns E_FAIL for a null object, so callers must go by the
  // status.
  template <class T>
  HRESULT Tell(const T& value, T& out) const {
    out = value;
    return IsNull() ? E_FAIL : S_OK;
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVIDibView, KOVDibViewExt);
KOV_REGISTER_BOA(KOVIDrwAnnotation, KOVAnnotationExtent);
KOV_REGISTER_BOA(KOVIAnn2DPresentationContext, KOVViewPresentation);

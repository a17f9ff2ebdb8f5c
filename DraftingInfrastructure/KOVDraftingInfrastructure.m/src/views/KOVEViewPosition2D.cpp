/*
 * Answers for origin, angle and scale by asking the object's KOVIDftViewPositioning on each call,
 * and combines the three into one placement transformation. No value is kept here, so a change in
 * the positioning shows at the next call.
 */
#include "KOVDftViewPositioning.h"

/// A view's positioning, read only, and the transformation to the sheet that follows from it.
class KOVEViewPosition2D : public KOVIDibPosition2D {
  KOV_CLASS(KOVEViewPosition2D, KOVIDibPosition2D, CachedExtension, "View", "View2DL", "Section2DL",
            "DrwDetail");

 public:
  KOVMathTransformation2D GetTransformation() override {
    KOVMathPoint2D origin;
    double angle = 0;
    double scale = 1.0;
    // If any of the three reads fails, a default-constructed transformation is returned, not one
    // built from partial values.
    if (!Holds(GetOrigin(&origin.x, &origin.y) == S_OK && GetAngle(&angle) == S_OK &&
               GetScale(&scale) == S_OK)) {
      return {};
    }
    return KOVMathTransformation2D::Placement(origin, angle, scale);
  }

  HRESULT GetOrigin(double* x, double* y) override {
    if (x == nullptr || y == nullptr) return E_INVALIDARG;
    const KOVIDftViewPositioning_var positioning = GetImpl();
    if (!Present(positioning)) return E_UNEXPECTED;
    const KOVMathPoint2D origin = positioning->GetOrigin();
    *x = origin.x;
    *y = origin.y;
    return S_OK;
  }

  HRESULT GetAngle(double* angle) override {
    return Read(&KOVIDftViewPositioning::GetAngle, angle);
  }
  HRESULT GetScale(double* scale) override {
    return Read(&KOVIDftViewPositioning::GetScale, scale);
  }
  // S_FALSE is a success code: SUCCEEDED holds for it although nothing was changed.
  HRESULT SetAngle(double /*angle*/) override { return S_FALSE; }
  HRESULT SetScale(double /*scale*/) override { return S_FALSE; }

 private:
  // The member pointer lets angle and scale share one null check and one lookup. On failure the
  // output is left untouched.
  HRESULT Read(double (KOVIDftViewPositioning::*getter)(), double* value) {
    if (value == nullptr) return E_INVALIDARG;
    const KOVIDftViewPositioning_var positioning = GetImpl();
    if (!Present(positioning)) return E_UNEXPECTED;
    *value = (*positioning.*getter)();
    return S_OK;
  }
};

KOV_REGISTER_BOA(KOVIDibPosition2D, KOVEViewPosition2D);

/*
 * Gives a sub-sketch its placement in the father's coordinates, stored as origin, angle and scale.
 * KOVSubSketchPlacement turns these numbers into a transformation, which the display and the
 * methods here share. Transform changes only this placement; the geometry inside keeps its own
 * coordinates.
 */
#include "KOVModelEvents.h"
#include "KOVSketcher.h"
#include "ties/KOVI2DTransformable.h"

namespace {

const KOVStartup kSubSketch{"SubSketch",
                            "WF2D.feat",
                            "Sketch",
                            {attr::Real("SubOriginX", 0.0), attr::Real("SubOriginY", 0.0),
                             attr::Real("SubAngle", 0.0), attr::Real("SubScale", 1.0)}};

class KOVSubSketchExt : public KOVISubSketch {
  KOV_CLASS(KOVSubSketchExt, KOVISubSketch, CodeExtension, "SubSketch");

 public:
  HRESULT GetFather(KOVBaseUnknown_var& father) override {
    father = Self().Father();
    return father ? S_OK : E_FAIL;
  }

  HRESULT GetOrigin(KOVMathPoint2D& origin) override {
    origin = KOVSubSketchPlacement(Self()).origin;
    return IsNull() ? E_FAIL : S_OK;
  }
  HRESULT GetAngle(double& angle) override { return Read("SubAngle", angle); }
  HRESULT GetScale(double& scale) override { return Read("SubScale", scale); }

  HRESULT SetOrigin(const KOVMathPoint2D& origin) override {
    // Write checks x before storing it, so testing y here first means that a bad y cannot leave a
    // new x beside the old y.
    if (!std::isfinite(origin.y)) return E_INVALIDARG;
    const HRESULT status = Write("SubOriginX", origin.x);
    return SUCCEEDED(status) ? Write("SubOriginY", origin.y) : status;
  }
  HRESULT SetAngle(double angle) override { return Write("SubAngle", angle); }
  HRESULT SetScale(double scale) override {
    // Zero, negative and NaN scales fail the comparison; an infinite one is refused by Write.
    return scale > 0 ? Write("SubScale", scale) : E_INVALIDARG;
  }

  HRESULT Refresh() override { return KOVDibVisuEventsToolbox::DispatchModify(this); }

  /// A placement can neither mirror nor distort.
  HRESULT Transform(const KOVMathTransformation2D& map) {
    // A negative determinant means a mirror. The negated comparison also refuses NaN, which a
    // plain test for "at most zero" would let through.
    if (!(map.Determinant() > 0) || !KOVIsSimilarity(map)) return E_INVALIDARG;
    // The map applies in the father's coordinates, after the present placement. With the origin at
    // (1,0) and scale 1, doubling about the father's origin gives origin (2,0) and scale 2.
    const KOVMathTransformation2D placement = map * KOVSubSketchPlacement(Self());
    const double angle = placement.u.Angle();
    const double scale = placement.Scale();
    // A placement that overflows is refused whole, before any of it is written.
    if (!std::isfinite(placement.origin.x) || !std::isfinite(angle) || !std::isfinite(scale) ||
        !(scale > 0))
      return E_INVALIDARG;
    // Goes first because it can still refuse: the check above leaves out y, which SetOrigin tests
    // before writing anything.
    const HRESULT status = SetOrigin(placement.origin);
    if (FAILED(status)) return status;
    SetAngle(angle);
    return SetScale(scale);
  }

 private:
  KOVFeature& Self() const { return KOVFeature::Of(this); }

  HRESULT Read(KOVAttr key, double& value) const {
    value = Self().GetDouble(key);
    return IsNull() ? E_FAIL : S_OK;
  }
  HRESULT Write(KOVAttr key, double value) {
    return std::isfinite(value) ? Self().SetDouble(key, value) : E_INVALIDARG;
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVISubSketch, KOVSubSketchExt);
// Through this tie a sub-sketch moves along with the other components when its father is
// transformed.
KOV_REGISTER_TIE(KOVI2DTransformable, KOVSubSketchExt);

KOVMathTransformation2D KOVSubSketchPlacement(const KOVFeature& sketch) {
  // A plain sketch has no "SubScale", which is how it is told from a sub-sketch.
  if (!sketch.HasValue("SubScale")) return {};
  return KOVMathTransformation2D::Placement(
      {sketch.GetDouble("SubOriginX"), sketch.GetDouble("SubOriginY")},
      sketch.GetDouble("SubAngle"), sketch.GetDouble("SubScale"));
}

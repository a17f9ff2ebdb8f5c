/*
 * Builds the plane of a detail from the origin and the two axis directions that its sketch
 * reports.
 */
#include "KOVDftViewPlane.h"
#include "KOVSketch.h"

/// A detail lies in the plane of its sketch.
class KOVEDrwDetailDibPosition3D : public KOVIDibPosition3D {
  KOV_CLASS(KOVEDrwDetailDibPosition3D, KOVIDibPosition3D, CachedExtension, "DrwDetail");

 public:
  HRESULT GetAssociated3DPlane(KOVMathPlane& plane) override {
    const KOVISketch_var sketch = GetImpl();
    if (!sketch) return E_FAIL;
    std::array<double, 3> origin{};
    std::array<double, 3> u{};
    std::array<double, 3> v{};
    if (!Succeeded(sketch->GetAxisData(origin.data(), u.data(), v.data()))) return E_UNEXPECTED;
    // Written only after the axis data has been read, so a failure leaves the caller's plane as it
    // was.
    plane = {{origin[0], origin[1], origin[2]}, {u[0], u[1], u[2]}, {v[0], v[1], v[2]}};
    return S_OK;
  }
};

KOV_REGISTER_BOA(KOVIDibPosition3D, KOVEDrwDetailDibPosition3D);

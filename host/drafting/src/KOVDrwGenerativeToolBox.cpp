/*
 * Computes how a linked object's coordinates map into the plane of a view, chaining the object's
 * own matrix with the change into that plane.
 */
#include "KOVDftLinks.h"
#include "KOVDftViewPlane.h"

namespace {

/// From space to the plane's own coordinates, the third of which runs along its normal.
KOVMathTransformation IntoPlane(const KOVMathPlane& plane) {
  const KOVMathVector n = plane.Normal();
  KOVMathTransformation map{
      {plane.u.x, plane.v.x, n.x}, {plane.u.y, plane.v.y, n.y}, {plane.u.z, plane.v.z, n.z}};
  // Rotating the negated origin sends the plane's origin to zero: with u and v along x and y and
  // the origin at (0, 0, 5), it becomes (0, 0, -5).
  map.origin = KOVMathPoint{} + map * (KOVMathPoint{} - plane.origin);
  return map;
}

class KOVDrwGenerativeToolBox : public KOVIDrwGenerativeToolBox {
  KOV_CLASS(KOVDrwGenerativeToolBox, KOVIDrwGenerativeToolBox, Component);

 public:
  HRESULT GetRelativeTransfo(const KOVIView_var& view, const KOVIDftLinkableObject_var& link,
                             KOVMathTransformation& transformation) const override {
    const KOVIDibPosition3D_var position = view;
    KOVMathPlane plane;
    KOVMathTransformation intoRoot;
    // The output is written only once both lookups have succeeded.
    if (!position || !link || position->GetAssociated3DPlane(plane) != S_OK ||
        FAILED(link->GetTransfoMatrix(intoRoot))) {
      return E_FAIL;
    }
    // The right factor applies first.
    transformation = IntoPlane(plane) * intoRoot;
    return S_OK;
  }
};

}  // namespace

KOVIDrwGenerativeToolBox_var KOVCreateKOVIDrwGenerativeToolBox() {
  return KOVNew<KOVDrwGenerativeToolBox>();
}

#include "KOVDfsDittoServices.h"

HRESULT KOVDfsDittoServices::BecomeModifiable(const KOVBaseUnknown_var& text, int mode) {
  return KOVDbiDittoServices::BecomeModifiable(text, mode);
}

HRESULT KOVDfsDittoServices::CreateDitto(const KOVISketch_var& sketch,
                                         const KOVBaseUnknown_var& detail, KOVI2DDitto** ditto) {
  return KOVDbiDittoServices::CreateDitto(sketch, detail, ditto);
}

HRESULT KOVDfsDittoServices::Explode(const KOVI2DDitto_var& ditto, bool deep,
                                     const KOVIUnknownList_var& elements) {
  return KOVDbiDittoServices::Explode(ditto, deep, elements);
}

HRESULT KOVDfsDittoServices::ExplodeContext() { return KOVDbiDittoServices::ExplodeContext(); }

HRESULT KOVDfsDittoServices::ExplodeObject(const KOVBaseUnknown_var& child,
                                           const KOVI2DDitto_var& ditto, KOVBaseUnknown** copy) {
  return KOVDbiDittoServices::ExplodeObject(child, ditto, copy);
}

HRESULT KOVDfsDittoServices::Exposes(const KOVI2DDetail_var& detail, const IID& interface,
                                     void** exposed, const KOVISheet_var& sheet) {
  return KOVDbiDittoServices::Exposes(detail, interface, exposed, sheet);
}

HRESULT KOVDfsDittoServices::Get2DMatrix(double* matrix, double x, double y, double directionX,
                                         double directionY, double scaleX, double scaleY,
                                         bool mirrorX, bool mirrorY) {
  return KOVDbiDittoServices::Get2DMatrix(matrix, x, y, directionX, directionY, scaleX, scaleY,
                                          mirrorX, mirrorY);
}

HRESULT KOVDfsDittoServices::GetDittoChildrenList(const KOVI2DDitto_var& ditto,
                                                  const KOVIUnknownList_var& children) {
  return KOVDbiDittoServices::GetDittoChildrenList(ditto, children);
}

HRESULT KOVDfsDittoServices::GetTrueDittoChildrenList(const KOVI2DDitto_var& ditto,
                                                      const KOVIUnknownList_var& children) {
  return KOVDbiDittoServices::GetTrueDittoChildrenList(ditto, children);
}

HRESULT KOVDfsDittoServices::IsDittoExposable(const KOVI2DDitto_var& ditto) {
  return KOVDbiDittoServices::IsDittoExposable(ditto);
}

HRESULT KOVDfsDittoServices::IsGeomCompatibleModel(const KOVBaseUnknown_var& first,
                                                   const KOVBaseUnknown_var& second,
                                                   bool& compatible) {
  return KOVDbiDittoServices::IsGeomCompatibleModel(first, second, compatible);
}

bool KOVDfsDittoServices::IsInsideRefreshDittosVisu() {
  return KOVDbiDittoServices::IsInsideRefreshDittosVisu();
}

HRESULT KOVDfsDittoServices::IsModifiable(const KOVBaseUnknown_var& element, bool& modifiable) {
  return KOVDbiDittoServices::IsModifiable(element, modifiable);
}

HRESULT KOVDfsDittoServices::IsolateFromExternalReference(const KOVBaseUnknown_var& object) {
  return KOVDbiDittoServices::IsolateFromExternalReference(object);
}

HRESULT KOVDfsDittoServices::RefreshDittosVisu(const KOVI2DDetail_var& detail, int mode) {
  return KOVDbiDittoServices::RefreshDittosVisu(detail, mode);
}

HRESULT KOVDfsDittoServices::ReplaceDetail(const KOVBaseUnknown_var& replaced,
                                           const KOVBaseUnknown_var& detail, bool keepOwnTexts,
                                           bool refresh, bool dropUnused, bool rename) {
  return KOVDbiDittoServices::ReplaceDetail(replaced, detail, keepOwnTexts, refresh, dropUnused,
                                            rename);
}

HRESULT KOVDfsDittoServices::SetPosition(const KOVI2DDitto_var& ditto, double ux, double uy,
                                         double vx, double vy, double x, double y, bool refresh) {
  return KOVDbiDittoServices::SetPosition(ditto, ux, uy, vx, vy, x, y, refresh);
}

HRESULT KOVDfsDittoServices::VisitDittoChildren(const KOVI2DDitto_var& ditto,
                                                KOVIVisitor* visitor) {
  return KOVDbiDittoServices::VisitDittoChildren(ditto, visitor);
}

HRESULT KOVDfsDittoServices::VisitTrueDittoChildren(const KOVI2DDitto_var& ditto,
                                                    KOVIVisitor* visitor) {
  return KOVDbiDittoServices::VisitTrueDittoChildren(ditto, visitor);
}

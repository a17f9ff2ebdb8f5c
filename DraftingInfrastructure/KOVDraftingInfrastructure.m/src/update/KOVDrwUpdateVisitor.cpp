/*
 * Sends each object that passes the filter an update in the stored domain.
 */
#include "KOVDrwUpdateVisitor.h"

HRESULT KOVDrwUpdateVisitor::Visit(KOVBaseUnknown* object) {
  if (object == nullptr) return E_INVALIDARG;
  // With KOVISpecObject as the filter the query is skipped, so an object that is no feature ends
  // in E_FAIL below instead of being passed over.
  if (filter_ != KOVISpecObject::ClassId()) {
    KOVBaseUnknown_var passed;
    if (FAILED(object->QueryInterface(filter_, passed.Out()))) return S_OK;
  }
  const KOVISpecObject_var feature = object;
  if (!feature) return E_FAIL;
  feature->Update(domain_);
  return S_OK;
}

KOV_REGISTER_BOA(KOVIVisitor, KOVDrwUpdateVisitor);

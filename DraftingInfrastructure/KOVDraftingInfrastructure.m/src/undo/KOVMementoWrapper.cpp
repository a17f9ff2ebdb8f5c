/*
 * Wraps each visited object in a memento on the stack and passes that on, with E_FAIL for a null
 * object or one that yields no change.
 */
#include "KOVMementoWrapper.h"

#include "KOVMementoConvert.h"

HRESULT KOVMementoWrapper::Visit(KOVBaseUnknown* object) {
  if (!Present(wrapped_, "")) return E_UNEXPECTED;
  if (!Present(object, "")) return E_FAIL;
  KOVMementoConvert memento(object);
  return memento.HoldsChange() ? wrapped_->Visit(&memento) : E_FAIL;
}

HRESULT KOVMementoWrapper::EndVisit() {
  return Present(wrapped_, "") ? wrapped_->EndVisit() : E_UNEXPECTED;
}

KOV_REGISTER_BOA(KOVIUndoVisitor, KOVMementoWrapper);

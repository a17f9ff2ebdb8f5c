#include "KOVDrwDressUp.h"

/// Whether a pasted annotation can be shown as it is: it lies in that dress-up and is up to date.
extern "C" KOV_EXPORT HRESULT KOVDrwAnnDynServices_AfterCCPCheck(
    const KOVISpecObject_var& component, const KOVIDrwDressUp_var& dressUp) {
  if (!component || !dressUp) return E_INVALIDARG;
  return component->GetFather() == dressUp && component->IsUpToDate() ? S_OK : E_FAIL;
}

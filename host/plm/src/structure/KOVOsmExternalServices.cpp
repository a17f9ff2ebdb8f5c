#include "KOVOsmExternalServices.h"

#include "KOVLinkTarget.h"

namespace {

HRESULT ReadTarget(const KOVISpecAttrAccess_var& access, const KOVISpecAttrKey_var& key, int index,
                   KOVBaseUnknown_var& target) {
  if (!Is<KOVISpecObject>(access) || !key) return E_INVALIDARG;
  const HRESULT status = access->GetExternalObject(key, KOVFlavorParam::Loaded, target, index);
  const std::optional<KOVLinkTarget> inContext = KOVLinkTarget::Of(target);
  if (!inContext) return status;
  target = inContext->leaf;
  return inContext->IsConnected() ? S_OK : E_FAIL;
}

}  // namespace

HRESULT KOVOsmExternalServices::SynchronizeStatus(int& status, const KOVISpecAttrAccess_var& access,
                                                  const KOVISpecAttrKey_var& key, int index) {
  KOVBaseUnknown_var target;
  if (const HRESULT read = ReadTarget(access, key, index, target); FAILED(read)) return read;
  status = KOVISpecObject_var(access)->IsOlderThan(target) ? kNotSynchronized : kSynchronized;
  return S_OK;
}

HRESULT KOVOsmExternalServices::Synchronize(const KOVISpecAttrAccess_var& access,
                                            const KOVISpecAttrKey_var& key, int index) {
  KOVBaseUnknown_var target;
  if (const HRESULT read = ReadTarget(access, key, index, target); FAILED(read)) return read;
  if (const KOVISynchronizeExternal_var own = access) return own->Synchronize(key.Get());
  const KOVISpecObject_var feature = access;
  feature->SetUpToDate(false);
  return feature->Update() == kUpdateSucceeded ? S_OK : E_FAIL;
}

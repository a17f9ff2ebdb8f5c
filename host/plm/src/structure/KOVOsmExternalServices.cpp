#include "KOVOsmExternalServices.h"

#include "KOVFeature.h"
#include "KOVLinkTarget.h"

namespace {

// A feature with this attribute remembers which state of its target it has taken over. Linking,
// editing or updating it then does not pass for a synchronisation.
constexpr KOVAttr kStamp = "SynchronizedStamp";

double StampOf(const KOVFeature_var& target) {
  return target ? static_cast<double>(target->ChangeStamp()) : 0;
}

HRESULT SynchronizeByItself(KOVISynchronizeExternal& own, KOVISpecAttrAccess& access,
                            KOVISpecAttrKey* key, const KOVBaseUnknown_var& target) {
  // Written first, since the feature may end by updating itself.
  if (access.HasKey(kStamp)) access.SetDouble(kStamp, StampOf(target));
  const HRESULT status = own.Synchronize(key);
  if (FAILED(status) && access.HasKey(kStamp)) access.Unset(kStamp);
  return status;
}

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
  const bool isBehind = access->HasKey(kStamp) ? access->GetDouble(kStamp) != StampOf(target)
                                               : KOVISpecObject_var(access)->IsOlderThan(target);
  status = isBehind ? kNotSynchronized : kSynchronized;
  return S_OK;
}

HRESULT KOVOsmExternalServices::Synchronize(const KOVISpecAttrAccess_var& access,
                                            const KOVISpecAttrKey_var& key, int index) {
  KOVBaseUnknown_var target;
  if (const HRESULT read = ReadTarget(access, key, index, target); FAILED(read)) return read;
  if (const KOVISynchronizeExternal_var own = access) {
    return SynchronizeByItself(*own, *access, key.Get(), target);
  }
  const KOVISpecObject_var feature = access;
  feature->SetUpToDate(false);
  return feature->Update() == kUpdateSucceeded ? S_OK : E_FAIL;
}

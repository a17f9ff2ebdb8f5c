#include "KOVOsmExternalServices.h"

#include <optional>
#include <ranges>

#include "KOVFeature.h"
#include "KOVLinkTarget.h"

namespace {

// A feature with this attribute remembers which state of its target it has taken over. Linking,
// editing or updating it then does not pass for a synchronisation.
constexpr KOVAttr kStamp = "SynchronizedStamp";

// Room for the number of members in the stamp of a target that holds the feature.
constexpr double kMembersRoom = 4096;

/// The state of the target that the feature takes over. A target that holds the feature changes
/// with it, and with what the feature takes over from it: it is known instead by its other members
/// on the way down to the feature, by the latest change among them and by how many they are. A
/// member that goes changes the count, and one that comes or changes brings a later stamp.
double StampOf(const KOVFeature_var& target, const KOVFeature& linking) {
  if (!target) return 0;
  std::vector<const KOVFeature*> way;
  const KOVFeature* above = &linking;
  for (; above != nullptr && above != target.Get(); above = above->Father()) way.push_back(above);
  if (above == nullptr) return static_cast<double>(target->ChangeStamp());

  KOVFeature::Stamp latest = 0;
  std::uint64_t members = 0;
  const KOVFeature* holder = target.Get();
  for (const KOVFeature* next : std::views::reverse(way)) {
    holder->ForEachComponent([&](const KOVFeature& member) {
      if (&member == next) return;
      latest = std::max(latest, member.ChangeStamp());
      ++members;
    });
    holder = next;
  }
  return static_cast<double>(latest) * kMembersRoom +
         static_cast<double>(members % static_cast<std::uint64_t>(kMembersRoom));
}

HRESULT SynchronizeByItself(KOVISynchronizeExternal& own, KOVFeature& linking, KOVISpecAttrKey* key,
                            const KOVBaseUnknown_var& target) {
  if (!linking.HasKey(kStamp)) return own.Synchronize(key);
  // Written first, since the feature may end by updating itself; a failure keeps what it had.
  const std::optional<double> former =
      linking.HasValue(kStamp) ? std::optional(linking.GetDouble(kStamp)) : std::nullopt;
  linking.SetDouble(kStamp, StampOf(target, linking));
  const HRESULT status = own.Synchronize(key);
  if (FAILED(status) && former) {
    linking.SetDouble(kStamp, *former);
  } else if (FAILED(status)) {
    linking.Unset(kStamp);
  }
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
  const KOVFeature_var linking = access;
  const bool isBehind = linking && linking->HasKey(kStamp)
                            ? linking->GetDouble(kStamp) != StampOf(target, *linking)
                            : KOVISpecObject_var(access)->IsOlderThan(target);
  status = isBehind ? kNotSynchronized : kSynchronized;
  return S_OK;
}

HRESULT KOVOsmExternalServices::Synchronize(const KOVISpecAttrAccess_var& access,
                                            const KOVISpecAttrKey_var& key, int index) {
  KOVBaseUnknown_var target;
  if (const HRESULT read = ReadTarget(access, key, index, target); FAILED(read)) return read;
  if (const KOVISynchronizeExternal_var own = access) {
    const KOVFeature_var linking = access;
    return linking ? SynchronizeByItself(*own, *linking, key.Get(), target) : E_INVALIDARG;
  }
  const KOVISpecObject_var feature = access;
  feature->SetUpToDate(false);
  return feature->Update() == kUpdateSucceeded ? S_OK : E_FAIL;
}

/*
 * Makes links that find their target again later, and translates the outcome of the search. The
 * factories describe the target as a KOVLinkTarget and hand it to KOVUniversalLink::Create, which
 * refuses one that could not be found again. A link keeps identifiers for the path and the
 * representation instance, but a weak handle to the leaf. Find rebuilds the target from these for
 * both Resolve and GetVODescriptor, and its error codes are those that GetLinkStatusFromRc tells
 * apart.
 */
#include "KOVUniversalLink.h"

#include "KOVFeature.h"
#include "KOVLinkTarget.h"

namespace {

KOVPLMComponent_var HolderOf(const KOVBaseUnknown_var& leaf) {
  KOVIPLMComponent_var holder;
  // The answer is read from `holder` alone, which stays null for a leaf that lies in no component.
  KOVPLMComponentInterfacesServices::GetPLMComponentOf(leaf, holder);
  return holder;
}

/// All that must be in memory before a connected target can be read.
KOVList<KOVPLMComponent_var> ComponentsOf(const KOVLinkTarget& target) {
  KOVListValKOVBaseUnknown_var needed{target.Root(), target.repInstance, HolderOf(target.leaf)};
  needed.AppendAll(target.path);
  // An instance is of no use without what it places, so that is needed too. The loop runs over a
  // list of its own, so appending to `needed` does not disturb it.
  for (const KOVProductInstance_var& instance : ListOf<KOVProductInstance>(needed)) {
    needed.Append(instance->Reference());
  }
  return ListOf<KOVPLMComponent>(needed);
}

class KOVUniversalLink : public KOVIOmbUniversalLink {
  KOV_CLASS(KOVUniversalLink, KOVIOmbUniversalLink, Component);

 public:
  static HRESULT Create(const KOVLinkTarget& target, KOVIOmbUniversalLink_var& link) {
    // A leaf must lie in a component, for the constructor may need that component's identifier. On
    // refusal `link` is set to null, so no earlier link is left in it.
    const bool durable = target.IsConnected() && (!target.HasLeaf() || HolderOf(target.leaf));
    link = durable ? KOVNew<KOVUniversalLink>(target) : nullptr;
    return durable ? S_OK : E_FAIL;
  }

  explicit KOVUniversalLink(const KOVLinkTarget& target) {
    for (const KOVIPLMComponent_var& instance : target.path) path_.Append(instance->GetAdpID());
    if (target.HasRepInstance()) repInstance_ = target.repInstance->GetAdpID();
    if (target.HasLeaf()) leaf_.emplace(target.leaf);
    KOVPLMComponent_var top = target.Root();
    // A leaf on its own has no root, so the component that holds it stands in.
    top_ = (top ? top : HolderOf(target.leaf))->GetAdpID();
  }

  KOVList<KOVIAdpPLMIdentificator_var> ListRelations() const override {
    // Without a path the link depends on its top component alone. Otherwise instances i1 and i2
    // with representation instance r give i1, i2, r.
    if (path_.IsEmpty()) return {top_};
    KOVList<KOVIAdpPLMIdentificator_var> relations = path_;
    if (repInstance_) relations.Append(repInstance_);
    return relations;
  }

  HRESULT Resolve(bool load, KOVBaseUnknown_var& object) override {
    KOVLinkTarget target;
    const HRESULT status = Find(load, target);
    if (FAILED(status)) return status;
    // With a root, the whole target is wrapped in a new object; without one, the leaf itself is
    // the answer.
    object = target.Root() ? KOVBaseUnknown_var(target.NewPLO()) : target.leaf;
    return S_OK;
  }

  HRESULT Find(bool load, KOVLinkTarget& target) const {
    if (leaf_) target.leaf = leaf_->Lock();
    // `leaf_` without a value means that the link never had a leaf, an expired handle that the
    // leaf is gone. This is tested first, so a deleted leaf is reported even when the path is
    // broken too.
    if (leaf_ && !target.leaf) return KOV_E_TARGET_DELETED;
    for (const KOVIAdpPLMIdentificator_var& id : path_) target.path.Append(KOVPLMStore::Find(id));
    target.repInstance = KOVPLMStore::Find(repInstance_);
    // A representation instance that is not found looks the same in `target` as none at all, so it
    // is compared with the stored identifier.
    if ((repInstance_ && !target.repInstance) || !target.IsConnected()) return KOV_E_PATH_BROKEN;

    for (const KOVPLMComponent_var& component : ComponentsOf(target)) {
      if (component->IsLoaded()) continue;
      if (!load) return KOV_E_TARGET_UNLOADED;
      component->Load();
    }
    return S_OK;
  }

 private:
  KOVIAdpPLMIdentificator_var top_;
  KOVList<KOVIAdpPLMIdentificator_var> path_;
  KOVIAdpPLMIdentificator_var repInstance_;
  std::optional<KOVBaseUnknown_WR> leaf_;
};

}  // namespace

HRESULT KOVOmbCuteUniversalLink::Create(const PLMIOmbVirtualObjectDescriptor_var& descriptor,
                                        KOVIOmbUniversalLink_var& link) {
  const std::optional<KOVLinkTarget> target = KOVLinkTarget::Of(descriptor);
  return target ? KOVUniversalLink::Create(*target, link) : E_INVALIDARG;
}

HRESULT KOVOmbUniversalLinkFactory::Create(const KOVBaseUnknown_var& object,
                                           KOVIOmbUniversalLink_var& link) {
  return Create({}, nullptr, object, link);
}

HRESULT KOVOmbUniversalLinkFactory::Create(const KOVListValKOVIPLMComponent_var& path,
                                           const KOVIPLMComponent_var& repInstance,
                                           const KOVBaseUnknown_var& object,
                                           KOVIOmbUniversalLink_var& link) {
  KOVLinkTarget target{path, repInstance};
  target.SetLeaf(object);
  return KOVUniversalLink::Create(target, link);
}

KOVOmbLinkStatusServices::LinkResolutionStatus KOVOmbLinkStatusServices::GetLinkStatusFromRc(
    HRESULT result) {
  switch (result) {
    case KOV_E_TARGET_DELETED:
      return LinkResolutionStatus::TargetDeleted;
    case KOV_E_PATH_BROKEN:
      return LinkResolutionStatus::PathBroken;
    case KOV_E_TARGET_UNLOADED:
      return LinkResolutionStatus::NotLoaded;
    default:
      // S_FALSE counts as resolved, like any success; a failure without a case of its own, such as
      // E_INVALIDARG, is unknown.
      return SUCCEEDED(result) ? LinkResolutionStatus::Resolved : LinkResolutionStatus::Unknown;
  }
}

HRESULT KOVSpecLinkServices::GetVODescriptor(const KOVISpecAttrAccess_var& access,
                                             std::string_view key, int index,
                                             PLMIOmbVirtualObjectDescriptor_var& descriptor) {
  descriptor = nullptr;
  const KOVFeature_var feature = access;
  if (!feature) return E_INVALIDARG;
  const std::span<const KOVValue> values = feature->Values(KOVAttr::Named(key));
  // `index` counts from 1: of three values, 3 reads values[2], while 0 and 4 are refused.
  if (index < 1 || index > std::ssize(values)) return E_INVALIDARG;
  const KOVBaseUnknown_var stored = values[index - 1].Object();
  if (!stored) return KOV_E_TARGET_DELETED;

  std::optional<KOVLinkTarget> target = KOVLinkTarget::Of(stored);
  if (const KOVHandle<KOVUniversalLink> link = stored) {
    // Nothing is loaded just to describe a target. The emplace() discards what was made of the
    // stored object and gives Find an empty target to fill.
    if (const HRESULT status = link->Find(false, target.emplace()); FAILED(status)) return status;
  } else if (!target) {
    return E_FAIL;
  } else if (!target->IsConnected()) {
    // A leaf that is expected but null has been deleted; otherwise the path is to blame.
    return target->HasLeaf() && !target->leaf ? KOV_E_TARGET_DELETED : KOV_E_PATH_BROKEN;
  }
  descriptor = target->NewDescriptor();
  return S_OK;
}

/*
 * Checks whether a representation belongs to a root product or ends a given path, and lists the
 * instances that lead down to it. The checks answer S_OK for yes, S_FALSE for no and E_INVALIDARG
 * for missing input, so SUCCEEDED alone does not mean yes. The overload on identificators resolves
 * them in KOVPLMStore and relies on the one on components. ListContent stands apart and appends a
 * container's members.
 */
#include "KOVDftFavoriteContext.h"

#include "KOVLinkTarget.h"
#include "KOVStartup.h"

namespace {

const KOVStartup kFavoriteContext{
    "FavoriteContext",
    "DraftCatalog.feat",
    kFeatureType,
    {attr::External("ProductContext"), attr::List(attr::External("FilterList"))}};

}  // namespace

HRESULT KOVDftFavoriteContextServices::IsRootProductValid(
    const KOVIPLMComponent_var& representation, const KOVIPLMComponent_var& root) const {
  if (!representation || !root) return E_INVALIDARG;
  const KOVProductReference_var product = root;
  return product && product->Contents().Contains(representation) ? S_OK : S_FALSE;
}

HRESULT KOVDftFavoriteContextServices::IsPathValid(
    const KOVIPLMComponent_var& representation,
    const PLMIOmbVirtualObjectDescriptor_var& path) const {
  const std::optional<KOVLinkTarget> target = KOVLinkTarget::Of(path);
  if (!representation || !target) return E_INVALIDARG;
  const KOVProductInstance_var last = target->repInstance;
  // The path counts only if it is connected and its last instance refers to the representation
  // itself.
  return last && target->IsConnected() && last->Reference() == representation ? S_OK : S_FALSE;
}

HRESULT KOVDftFavoriteContextServices::CheckPLMParent(const KOVIPLMComponent_var& root,
                                                      const KOVIPLMComponent_var& representation,
                                                      KOVListValKOVIPLMComponent_var& parents,
                                                      bool& unique) const {
  // S_FALSE also ends the call here, with parents and unique untouched; the climb below needs a
  // representation that lies under the root.
  if (const HRESULT status = IsRootProductValid(representation, root); status != S_OK) {
    return status;
  }
  // The contents come level by level, so the first instance of a reference is the nearest.
  std::unordered_map<const KOVBaseUnknown*, KOVList<KOVProductInstance_var>> instancesOf;
  for (const auto& instance :
       ListOf<KOVProductInstance>(KOVProductReference_var(root)->Contents())) {
    instancesOf[instance->Reference().Impl()].Append(instance);
  }
  parents.RemoveAll();
  // Climbs through the nearest instance of each reference. If the root holds i1 of A, and A holds
  // i2 of the representation, the steps collect i2, i1, and the reversal gives i1, i2.
  for (KOVIPLMComponent_var step = representation; step != root;) {
    const KOVList<KOVProductInstance_var>& instances = instancesOf[step.Impl()];
    // Only ever cleared, so the caller sets it to true beforehand; one step with two or more
    // instances is enough.
    if (instances.Size() > 1) unique = false;
    parents.Append(instances[1]);
    step = instances[1]->Father();
  }
  std::ranges::reverse(parents);
  return S_OK;
}

HRESULT KOVDftFavoriteContextServices::CheckPLMParent(
    const KOVIAdpPLMIdentificator_var& root, const KOVIAdpPLMIdentificator_var& representation,
    KOVList<KOVIAdpPLMIdentificator_var>& parents, bool& unique) const {
  KOVListValKOVIPLMComponent_var instances;
  const HRESULT status =
      CheckPLMParent(KOVIPLMComponent_var(KOVPLMStore::Find(root)),
                     KOVIPLMComponent_var(KOVPLMStore::Find(representation)), instances, unique);
  // Cleared even when the call failed, so a failure leaves an empty list here, unlike in the other
  // overload.
  parents.RemoveAll();
  for (const KOVIPLMComponent_var& instance : instances) parents.Append(instance->GetAdpID());
  return status;
}

HRESULT KOVDibProtectedServices::ListContent(const KOVIContainer_var& container,
                                             std::string_view interfaceName,
                                             KOVListValKOVBaseUnknown_var& members) {
  if (!container) return E_INVALIDARG;
  members.AppendAll(container->ListMembers(interfaceName));
  return S_OK;
}

#include "KOVDibPLMComponentsToolbox.h"

#include "KOVPLMStore.h"

KOVBaseUnknown_var KOVDibPLMComponentsToolbox::GetPLMRepresentation(
    const KOVBaseUnknown_var& object) {
  return PCCMemRPXRepReference::Of(object);
}

HRESULT KOVDibPLMComponentsToolbox::GetApplicativContainer(
    const KOVIPLMNavRepReference_var& representation, std::string_view name,
    KOVIContainer_var& container) {
  if (!representation) return E_INVALIDARG;
  return SUCCEEDED(representation->RetrieveApplicativeContainer(name, container)) ? S_OK : S_FALSE;
}

KOVIAdpPLMIdentificator_var KOVDibPLMComponentsToolbox::GetAdpId(
    const KOVIPLMComponent_var& component) {
  return component ? component->GetAdpID() : nullptr;
}

KOVIPLMComponent_var KOVDibPLMComponentsToolbox::FindInSession(
    const KOVIAdpPLMIdentificator_var& identifier) {
  const KOVPLMComponent_var component = KOVPLMStore::Find(identifier);
  return component && component->IsLoaded() ? component : nullptr;
}

HRESULT KOVDibPLMComponentsToolbox::FindInDatabase(const KOVIAdpPLMIdentificator_var& identifier) {
  if (!identifier) return E_INVALIDARG;
  const KOVPLMComponent_var component = KOVPLMStore::Find(identifier);
  return component && component->IsStored() ? S_OK : S_FALSE;
}

KOVIPLMComponent_var KOVDibPLMComponentsToolbox::FindOrOpen(
    KOVOmbLifeCycleRootsBag& bag, const KOVIAdpPLMIdentificator_var& identifier) {
  const KOVPLMComponent_var component = KOVPLMStore::Find(identifier);
  if (component && !component->IsLoaded()) bag.InsertRoot(component);
  return component;
}

KOVIPLMComponent_var KOVDibPLMComponentsToolbox::CreateSimplePLMComponent(
    const KOVIAdpPLMIdentificator_var& identifier) {
  return KOVPLMStore::Find(identifier);
}

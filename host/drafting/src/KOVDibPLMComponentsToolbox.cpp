/*
 * Finds PLM components and tells what state they are in. Identifiers are resolved through
 * KOVPLMStore on each call, and nothing is cached here. One component can be known to the store
 * yet not loaded, or loaded yet not stored, so session queries test IsLoaded and database queries
 * test IsStored.
 */
#include "KOVDibPLMComponentsToolbox.h"

#include "KOVFeature.h"
#include "KOVProductComponents.h"
#include "KOVSettings.h"
#include "KOVUniversalLink.h"

KOVBaseUnknown_var KOVDibPLMComponentsToolbox::GetPLMRepresentation(
    const KOVBaseUnknown_var& object) {
  return PCCMemRPXRepReference::Of(object);
}

HRESULT KOVDibPLMComponentsToolbox::GetApplicativContainer(
    const KOVIPLMNavRepReference_var& representation, std::string_view name,
    KOVIContainer_var& container) {
  if (!representation) return E_INVALIDARG;
  // A failed retrieval is reported as S_FALSE, which passes SUCCEEDED. Callers have to compare
  // with S_OK or test the container.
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

bool KOVDibPLMComponentsToolbox::IsCloud() {
  // Starts at 0 so that the answer is false if ReadAttr leaves the variable alone.
  int cloud = 0;
  KOVSettingRepository::GetRepository("PLMInstallation")->ReadAttr("Cloud", &cloud);
  return cloud != 0;
}

HRESULT KOVDibPLMComponentsToolbox::FindInDatabase(const KOVIAdpPLMIdentificator_var& identifier) {
  if (!identifier) return E_INVALIDARG;
  const KOVPLMComponent_var component = KOVPLMStore::Find(identifier);
  // S_FALSE covers both an unknown identifier and a component that exists but has not been stored.
  return component && component->IsStored() ? S_OK : S_FALSE;
}

KOVIPLMComponent_var KOVDibPLMComponentsToolbox::FindOrOpen(
    KOVOmbLifeCycleRootsBag& bag, const KOVIAdpPLMIdentificator_var& identifier) {
  const KOVPLMComponent_var component = KOVPLMStore::Find(identifier);
  // Only a component that is not loaded goes into the bag. An unknown identifier gives null and
  // leaves the bag as it was.
  if (component && !component->IsLoaded()) bag.InsertRoot(component);
  return component;
}

KOVIPLMComponent_var KOVDibPLMComponentsToolbox::CreateSimplePLMComponent(
    const KOVIAdpPLMIdentificator_var& identifier) {
  return KOVPLMStore::Find(identifier);
}

KOVIPLMComponent_var KOVDibPLMComponentsToolbox::GetSessionFather(
    const KOVIPLMComponent_var& instance) {
  const KOVProductInstance_var child = instance;
  // The father is looked up again by its identifier, so a father that is not loaded gives null
  // even though the child knows it.
  return child ? FindInSession(GetAdpId(child->Father())) : nullptr;
}

KOVIAdpPLMIdentificator_var KOVDibPLMComponentsToolbox::GetDatabaseFather(
    const KOVIAdpPLMIdentificator_var& instance) {
  const KOVProductInstance_var child = KOVPLMStore::Find(instance);
  const KOVProductReference_var father = child ? child->Father() : nullptr;
  // A father that was never stored has no place in the database and counts as none.
  return father && father->IsStored() ? father->GetAdpID() : nullptr;
}

HRESULT KOVDibPLMComponentsToolbox::GetDirectPLMRelationFromAttribut(
    const KOVISpecAttrAccess_var& access, const KOVISpecAttrKey_var& key,
    KOVList<KOVIAdpPLMIdentificator_var>& relations) {
  const KOVFeature_var feature = access;
  if (!feature || !key) return E_INVALIDARG;
  // Results are added to the caller's list, which is not cleared. Values that are neither a link
  // nor a component are passed over.
  for (const KOVValue& value : feature->Values(key)) {
    if (const KOVIOmbUniversalLink_var link = value.Object()) {
      // One link can stand for several relations, while a component referenced directly gives just
      // one.
      relations.AppendAll(link->ListRelations());
    } else if (const auto* component = dynamic_cast<KOVIPLMComponent*>(value.Object())) {
      relations.Append(component->GetAdpID());  // A deleted component would answer no query.
    }
  }
  return S_OK;
}

#include "KOVPLMObjectServices.h"

#include "KOVPLMStore.h"

KOVIPLMComponent_var KOVAdpComponentData::GetComponent(
    const KOVIAdpPLMIdentificator_var& identifier) const {
  for (const KOVIPLMComponent_var& component : components_) {
    if (component->GetAdpID() == identifier) return component;
  }
  return nullptr;
}

HRESULT KOVAdpProtectedOpener::CompleteAndOpen(KOVAdpComponentData& data,
                                               KOVOmbLifeCycleRootsBag& bag) const {
  HRESULT result = S_OK;
  for (const KOVIAdpPLMIdentificator_var& identifier : wanted_) {
    const KOVPLMComponent_var component = KOVPLMStore::Find(identifier);
    if (SUCCEEDED(bag.InsertRoot(component))) {
      data.components_.Append(component);
    } else {
      result = E_FAIL;
    }
  }
  return result;
}

HRESULT KOVAdpProtectedSaver::Save() const { return KOVPLMStore::SaveAll(); }

HRESULT KOVPLMMngtSaveServices::CheckInputSaveStatus(
    const KOVList<KOVIPLMComponent_var>& components, bool& unsaved) {
  if (!std::ranges::all_of(components, &KOVIPLMComponent_var::operator bool)) return E_INVALIDARG;
  unsaved = std::ranges::any_of(components, [](const KOVIPLMComponent_var& component) {
    return component->GetSaveStatus() != KOVPLMSaveStatus::Saved;
  });
  return S_OK;
}

HRESULT KOVQntPLMNavServices::InitializeAttributesWithBusinessLogic(const KOVIType_var& type,
                                                                    KOVIInstance_var& proxy) {
  static int named = 0;
  proxy = KOVQntPLMNavPublicServices::CreateProxy(type);
  if (!proxy) return E_INVALIDARG;
  const KOVUnicodeString name = type->Name() + std::to_string(++named);
  return proxy->SetValue(KOVPLMComponent::kName,
                         KOVQntGlobalFunctions::GetVolatileFactory()->CreateString({}, name));
}

HRESULT KOVQntObjectAttrReadUIServices::AddDynamicAttributeOnProxy(const KOVIInstance_var& proxy,
                                                                   const KOVUnicodeString& name,
                                                                   const KOVIType_var& type,
                                                                   const KOVIValue_var& value) {
  return proxy && value && value->Type() == type ? proxy->SetValue(name, value) : E_INVALIDARG;
}

HRESULT KOVQntPLMObjectOperationsServices::NewPLMObject(const KOVIType_var& type,
                                                        const KOVIInstance_var& proxy,
                                                        KOVBaseUnknown_var& object) {
  const KOVIInstanceAttributes_var attributes = proxy;
  if (!type || !attributes) return E_INVALIDARG;
  const auto created = KOVNew<KOVPLMComponent>(type->Name());
  for (const KOVUnicodeString& name : attributes->ListAttributes()) {
    if (const KOVIValue_var value = proxy->GetValue(name)) {
      created->SetAttribute(name, value->AsString());
    }
  }
  object = created;
  return S_OK;
}

// The component by which templates name their standard.
#include "KOVDbiLibraryOperations.h"
#include "KOVDbiLibraryToolbox.h"
#include "KOVDifTemplateFactories.h"
#include "KOVPLMObjectServices.h"

namespace {

KOVBaseUnknown_var NewStandardRep(const KOVUnicodeString& name) {
  KOVIType_var type;
  KOVIInstance_var proxy;
  if (!Succeeded(KOVQntPLMNavPublicServices::RetrieveKnowledgeType("DIFStandardRep", type)) ||
      !Succeeded(KOVQntPLMNavServices::InitializeAttributesWithBusinessLogic(type, proxy)) ||
      !Present(proxy)) {
    return nullptr;
  }
  const KOVIParmDictionary_var dictionary = KOVQntGlobalFunctions::GetParmDictionary();
  const KOVIQntParmFactory_var factory = KOVQntGlobalFunctions::GetVolatileFactory();
  if (!Present(dictionary) || !Present(factory)) return nullptr;

  const KOVIValue_var value = factory->CreateString("", name);
  const KOVIType_var textType = dictionary->GetStringType();
  if (!Present(value) || !Present(textType)) return nullptr;

  KOVBaseUnknown_var rep;
  const bool created = Succeeded(KOVQntObjectAttrReadUIServices::AddDynamicAttributeOnProxy(
                           proxy, KOVDibKBENewAttributes::DIB_STANDARD, textType, value)) &&
                       Succeeded(KOVQntPLMObjectOperationsServices::NewPLMObject(type, proxy, rep));
  return created ? rep : nullptr;
}

}  // namespace

HRESULT KOVDbiLibraryToolbox::CreateStandardRep(const KOVBaseUnknown_var& object,
                                                KOVBaseUnknown_var& rep) {
  // A standard may be an element with a standard too, so it is asked for its own name first.
  const KOVIDrwStandard_var standard = object;
  const std::optional<KOVUnicodeString> name =
      standard ? standard->GetStandardName() : library::StandardNameOf(object);
  const KOVBaseUnknown_var created = name ? NewStandardRep(*name) : nullptr;
  if (!Present(created)) return E_UNEXPECTED;
  rep = created;
  return S_OK;
}

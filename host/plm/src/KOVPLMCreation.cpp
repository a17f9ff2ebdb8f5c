#include "KOVPLMCreation.h"

#include "KOVPLMFirstContent.h"
#include "KOVPLMStore.h"
#include "KOVProductStructure.h"
#include "ties/KOVIInstanceAttributes.h"
#include "ties/KOVIQntObject.h"
#include "ties/PLMIAggregatedRepresentations.h"
#include "ties/PLMIRepInstance.h"
#include "ties/PLMIRepInstances.h"

namespace {

KOVIValue_var TextValue(std::string_view name, std::string_view text) {
  return KOVQntGlobalFunctions::GetVolatileFactory()->CreateString(name, text);
}

class KOVPLMProxy : public KOVIInstance {
  KOV_CLASS(KOVPLMProxy, KOVIInstance, Component);

 public:
  explicit KOVPLMProxy(KOVIType_var type) : type_(std::move(type)) {}

  KOVIType_var Type() override { return type_; }
  KOVListValKOVUnicodeString ListAttributes() { return names_; }

  KOVIValue_var GetValue(const KOVUnicodeString& attribute) override {
    const auto found = texts_.find(attribute);
    return found != texts_.end() ? TextValue(attribute, found->second) : nullptr;
  }

  HRESULT SetValue(const KOVUnicodeString& attribute, const KOVIValue_var& value) override {
    if (!value) return E_INVALIDARG;
    if (texts_.insert_or_assign(attribute, value->AsString()).second) names_.Append(attribute);
    return S_OK;
  }

 private:
  KOVIType_var type_;
  KOVListValKOVUnicodeString names_;
  std::map<KOVUnicodeString, KOVUnicodeString> texts_;
};

class KOVPLMComponentInstance : public KOVIInstance {
  KOV_CLASS(KOVPLMComponentInstance, KOVIInstance, CachedExtension, "KOVPLMComponent");

 public:
  KOVIType_var Type() override {
    return KOVGlobalFunctions::GetTypeDictionary()->AddType(Self().GetAdpType()->GetName());
  }
  KOVListValKOVUnicodeString ListAttributes() { return Self().ListAttributes(); }

  KOVIValue_var GetValue(const KOVUnicodeString& attribute) override {
    if (ListAttributes().Locate(attribute) == 0) return nullptr;
    return TextValue(attribute, Self().GetAttribute(attribute));
  }

  HRESULT SetValue(const KOVUnicodeString& attribute, const KOVIValue_var& value) override {
    if (!value) return E_INVALIDARG;
    Self().SetAttribute(attribute, value->AsString());
    return S_OK;
  }

 private:
  KOVPLMComponent& Self() const { return *static_cast<KOVPLMComponent*>(GetImpl()); }
};

/// Null when the type is no document's, or the document cannot be given its first content.
KOVDocument_var NewDocument(std::string_view type) {
  KOVDocument_var document = type.empty() ? nullptr : KOVDocument::New(type);
  const KOVIPLMFirstContent_var content = document;
  return content && FAILED(content->CreateFirstContent()) ? nullptr : document;
}

KOVUnicodeString NextName(const KOVIType& type, const KOVBRExtraParameters* parameters) {
  static int named = 0;
  const bool hasPrefix = parameters != nullptr && !parameters->namePrefix.empty();
  return (hasPrefix ? parameters->namePrefix : type.Name()) + std::to_string(++named);
}

/// The attributes of a proxy as parameters.
KOVListValKOVIQntParm_var AttributesOf(const KOVIInstance_var& proxy) {
  KOVListValKOVIQntParm_var attributes;
  if (const KOVIInstanceAttributes_var names = proxy) {
    for (const KOVUnicodeString& name : names->ListAttributes()) {
      if (const KOVIValue_var value = proxy->GetValue(name)) {
        attributes.Append(TextValue(name, value->AsString()));
      }
    }
  }
  return attributes;
}

class KOVRepReferenceFactory : public PLMIRepresentationReferenceFactory {
  KOV_CLASS(KOVRepReferenceFactory, PLMIRepresentationReferenceFactory, Component);

 public:
  HRESULT CreateFromType(const KOVIAdpEnvironment_var& /*environment*/, const KOVIType_var& type,
                         const KOVListValKOVIQntParm_var& attributes, std::string_view documentType,
                         KOVIQntObject_var& representation,
                         const KOVBRExtraParameters* extraParameters) override {
    representation = nullptr;
    const auto hasValue = [](const KOVIQntParm_var& each) { return each && each->Value(); };
    if (!type || !std::ranges::all_of(attributes, hasValue)) return E_INVALIDARG;
    const KOVDocument_var document = NewDocument(documentType);
    if (!document) return E_INVALIDARG;

    const auto created = KOVNew<PCCMemRPXRepReference>(type->Name(), document, Kind());
    created->SetAttribute(KOVPLMComponent::kName, NextName(*type, extraParameters));
    for (const KOVIQntParm_var& attribute : attributes) {
      created->SetAttribute(attribute->Name(), attribute->Value()->AsString());
    }
    if (!Attach(created)) return E_FAIL;
    representation = created;
    return S_OK;
  }

  HRESULT CreateFromProxy(const KOVIAdpEnvironment_var& environment, const KOVIInstance_var& proxy,
                          const KOVListValKOVIQntParm_var& attributes,
                          std::string_view documentType,
                          KOVIQntObject_var& representation) override {
    KOVListValKOVIQntParm_var all = AttributesOf(proxy);
    all.AppendAll(attributes);
    return CreateFromType(environment, proxy ? proxy->Type() : nullptr, all, documentType,
                          representation, nullptr);
  }

 private:
  virtual PLMRepReferenceKind Kind() const { return PLMRepReferenceKind::Shared; }
  virtual bool Attach(const KOVIPLMComponent_var& /*representation*/) { return true; }
};

/// The representations under a product reference.
class KOVProductRepresentations : public KOVRepReferenceFactory {
  KOV_CLASS(KOVProductRepresentations, KOVBaseUnknown, CachedExtension, "KOVPLMComponent");

 public:
  HRESULT CreateRepInstance(std::string_view name, const PLMIRepReference_var& reference,
                            PLMIRepInstance_var& instance) {
    const bool isShared = reference && reference->GetKind() == PLMRepReferenceKind::Shared;
    instance = isShared ? Instantiate(reference, name) : nullptr;
    return instance ? S_OK : E_INVALIDARG;
  }

 private:
  PLMRepReferenceKind Kind() const override { return PLMRepReferenceKind::Aggregated; }
  bool Attach(const KOVIPLMComponent_var& representation) override {
    return static_cast<bool>(Instantiate(representation, {}));
  }

  KOVIPLMComponent_var Instantiate(const KOVBaseUnknown_var& reference, std::string_view name) {
    return KOVProductStructure::AddRepInstance(
        GetImpl(), reference, name.empty() ? KOVAliasOf(reference) : KOVUnicodeString(name));
  }
};

bool IsProductReference(const KOVBaseUnknown& component) {
  return Is<KOVIPLMNavReference>(&component);
}
bool IsRepInstance(const KOVBaseUnknown& component) { return Is<KOVIPrdRepInstance>(&component); }

}  // namespace

KOV_REGISTER_TIE(KOVIQntObject, KOVPLMProxy);
KOV_REGISTER_TIE(KOVIInstanceAttributes, KOVPLMProxy);
KOV_REGISTER_BOA(KOVIInstance, KOVPLMComponentInstance);
KOV_REGISTER_TIE(KOVIQntObject, KOVPLMComponentInstance);
KOV_REGISTER_TIE(KOVIInstanceAttributes, KOVPLMComponentInstance);
KOV_REGISTER_TIE(PLMIRepInstance, KOVPLMComponentInstance, IsRepInstance);
KOV_REGISTER_TIE(PLMIAggregatedRepresentations, KOVProductRepresentations, IsProductReference);
KOV_REGISTER_TIE(PLMIRepInstances, KOVProductRepresentations, IsProductReference);

HRESULT KOVQntPLMNavPublicServices::RetrieveKnowledgeType(std::string_view name,
                                                          KOVIType_var& type) {
  type = KOVGlobalFunctions::GetTypeDictionary()->FindType(name);
  return type ? S_OK : E_FAIL;
}

KOVIQntObject_var KOVQntPLMNavPublicServices::CreateProxy(const KOVIType_var& type) {
  return type ? KOVNew<KOVPLMProxy>(type) : nullptr;
}

HRESULT GetRepresentationReferenceFactory(std::string_view modeler,
                                          PLMIRepresentationReferenceFactory_var& factory) {
  factory = modeler == "Product" ? KOVNew<KOVRepReferenceFactory>() : nullptr;
  return factory ? S_OK : E_FAIL;
}

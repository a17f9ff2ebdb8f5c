// The parameters that are features of a document.
#include "KOVQntEngine.h"
#include "KOVQntParameter.h"
#include "KOVQntTypes.h"
#include "ties/KOVIParmEvents.h"
#include "ties/KOVIReplayObserver.h"
#include "ties/KOVIValue.h"
#include "ties/LifeCycleObject.h"

namespace {

constexpr const char* kCatalog = "Knowledge.feat";

const KOVStartup kLiteral{"Literal", kCatalog, kFeatureType};
const KOVStartup kReal{"RealLiteral", kCatalog, "Literal", {attr::Real("Value")}};
const KOVStartup kAngle{"AngleLiteral", kCatalog, "RealLiteral"};
const KOVStartup kBoolean{"BooleanLiteral", kCatalog, "RealLiteral"};
const KOVStartup kString{
    "StringLiteral", kCatalog, "Literal", {attr::String("Value"), attr::String("Enumeration")}};
const KOVStartup kSet{
    "ParameterSet", kCatalog, kFeatureType, {attr::List(attr::Component("Parameters"))}};

class KOVQntLiteral : public KOVQntParameter {
  KOV_CLASS(KOVQntLiteral, KOVIQntParm, DataExtension, "Literal");

 public:
  KOVUnicodeString Name() const override { return Self().GetString(KOVFeature::kName); }

  KOVIType_var Type() const override {
    if (Self().HasValue("Enumeration")) {
      return KOVGlobalFunctions::GetTypeDictionary()->FindType(Self().GetString("Enumeration"));
    }
    const KOVIParmDictionary_var types = KOVQntGlobalFunctions::GetParmDictionary();
    if (IsOf(kAngle)) return types->GetAngleType();
    if (IsOf(kBoolean)) return types->GetBooleanType();
    return HoldsText() ? types->GetStringType() : types->GetRealType();
  }

  void OnReplayed() { KOVQntParameter::Changed(); }

  void remove(int closing) {
    // A parameter that a relation holds, such as the gap of a view relation, is part of it: it
    // goes with its relation, never on its own. When it goes, so do the relations that read it.
    const KOVFeature* father = Self().Father();
    if (closing == 0 && father != nullptr && father->IsAKindOf("Relation") &&
        !father->IsBeingErased()) {
      return;
    }
    KOVQntEngine::ParameterGoes(Self());
    Self().Erase();
  }

 private:
  KOVFeature& Self() const { return KOVFeature::Of(this); }
  bool IsOf(const KOVStartup& startup) const { return &Self().GetMetaObject() == &startup.Type(); }
  bool HoldsText() const override { return IsOf(kString); }

  Content Load() const override {
    const std::span<const KOVValue> value = Self().Values("Value");
    if (value.empty()) return {};
    if (value[0].GetTag() == KOVValue::Tag::Real) return value[0].Real();
    return KOVUnicodeString(value[0].Text());
  }

  HRESULT Store(const Content& content) override {
    if (const double* number = std::get_if<double>(&content)) {
      return Self().SetDouble("Value", *number);
    }
    return Self().SetString("Value", std::get<KOVUnicodeString>(content));
  }

  void Changed() override {
    KOVQntParameter::Changed();
    KOVQntEngine::ParameterChanged(Self());
  }
};

class KOVQntLiteralSet : public KOVQntParameterSet {
  KOV_CLASS(KOVQntLiteralSet, KOVIQntParameterSet, CodeExtension, "ParameterSet");

 public:
  HRESULT AddParameter(int position, const KOVIQntParm_var& parameter) override {
    if (!parameter) return E_INVALIDARG;
    return KOVFeature::Of(this).SetSpecObject("Parameters", parameter, position);
  }
  KOVListValKOVIQntParm_var Parameters() const override {
    return ListOf<KOVIQntParm>(KOVFeature::Of(this).GetSpecObjects("Parameters"));
  }
};

class KOVQntLiteralFactory : public KOVIQntParmFactory {
  KOV_CLASS(KOVQntLiteralFactory, KOVIQntParmFactory, CodeExtension, kContainerType);

 public:
  KOVIQntParm_var CreateReal(std::string_view name, double value) override {
    return CreateNumber(kReal, name, value);
  }
  KOVIQntParm_var CreateAngle(std::string_view name, double radians) override {
    return CreateNumber(kAngle, name, radians);
  }
  KOVIQntParm_var CreateBoolean(std::string_view name, bool value) override {
    return CreateNumber(kBoolean, name, value ? 1 : 0);
  }
  KOVIQntParm_var CreateString(std::string_view name, std::string_view value) override {
    const KOVFeature_var literal = Create(kString, name);
    if (literal) literal->SetString("Value", value);
    return literal;
  }
  KOVIQntParm_var CreateEnumerated(std::string_view name, const KOVIType_var& type,
                                   std::string_view value) override {
    if (!KOVQntParameter::Admits(type, value)) return nullptr;
    const KOVFeature_var literal = CreateString(name, value);
    if (literal) literal->SetString("Enumeration", type->Name());
    return literal;
  }
  KOVIQntParameterSet_var CreateParameterSet(std::string_view name) override {
    return Create(kSet, name);
  }

 private:
  KOVFeature_var Create(const KOVStartup& startup, std::string_view name) {
    KOVFeature_var feature = KOVFeature::Create(startup, GetImpl());
    if (feature && !name.empty()) feature->SetString(KOVFeature::kName, name);
    return feature;
  }
  KOVFeature_var CreateNumber(const KOVStartup& startup, std::string_view name, double value) {
    KOVFeature_var literal = Create(startup, name);
    if (literal) literal->SetDouble("Value", value);
    return literal;
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVIQntParm, KOVQntLiteral);
KOV_REGISTER_TIE(KOVIValue, KOVQntLiteral);
KOV_REGISTER_TIE(KOVIParmEvents, KOVQntLiteral);
KOV_REGISTER_TIE(KOVIReplayObserver, KOVQntLiteral);
KOV_REGISTER_TIE(LifeCycleObject, KOVQntLiteral);
KOV_REGISTER_BOA(KOVIQntParameterSet, KOVQntLiteralSet);
KOV_REGISTER_TIE(KOVIValue, KOVQntLiteralSet);
KOV_REGISTER_BOA(KOVIQntParmFactory, KOVQntLiteralFactory);

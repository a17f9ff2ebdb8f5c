// The parameters that belong to no document.
#include "KOVQntParameter.h"
#include "ties/KOVIAlias.h"
#include "ties/KOVIParmEvents.h"
#include "ties/KOVIValue.h"

namespace {

class KOVQntVolatileParm : public KOVQntParameter {
  KOV_CLASS(KOVQntVolatileParm, KOVIQntParm, Component);

 public:
  KOVQntVolatileParm(std::string_view name, KOVIType_var type, Content content)
      : name_(name), type_(std::move(type)), content_(std::move(content)) {}

  KOVUnicodeString Name() const override { return name_; }
  KOVIType_var Type() const override { return type_; }

 private:
  bool HoldsText() const override { return std::holds_alternative<KOVUnicodeString>(content_); }
  Content Load() const override { return content_; }
  HRESULT Store(const Content& content) override {
    content_ = content;
    return S_OK;
  }

  KOVUnicodeString name_;
  KOVIType_var type_;
  Content content_;
};

class KOVQntVolatileSet : public KOVQntParameterSet {
  KOV_CLASS(KOVQntVolatileSet, KOVIQntParameterSet, Component);

 public:
  explicit KOVQntVolatileSet(std::string_view name) : name_(name) {}

  HRESULT AddParameter(int position, const KOVIQntParm_var& parameter) override {
    const int end = parameters_.Size() + 1;
    if (!parameter || position < 0 || position > end) return E_INVALIDARG;
    parameters_.InsertAt(position == 0 ? end : position, parameter);
    return S_OK;
  }
  KOVListValKOVIQntParm_var Parameters() const override { return parameters_; }

  void SetAlias(const KOVUnicodeString& alias) { name_ = alias; }
  KOVUnicodeString GetAlias() const { return name_; }

 private:
  KOVUnicodeString name_;
  KOVListValKOVIQntParm_var parameters_;
};

class KOVQntVolatileFactory : public KOVIQntParmFactory {
  KOV_CLASS(KOVQntVolatileFactory, KOVIQntParmFactory, Component);

 public:
  KOVIQntParm_var CreateReal(std::string_view name, double value) override {
    return KOVNew<KOVQntVolatileParm>(name, types_->GetRealType(), value);
  }
  KOVIQntParm_var CreateAngle(std::string_view name, double radians) override {
    return KOVNew<KOVQntVolatileParm>(name, types_->GetAngleType(), radians);
  }
  KOVIQntParm_var CreateBoolean(std::string_view name, bool value) override {
    return KOVNew<KOVQntVolatileParm>(name, types_->GetBooleanType(), value ? 1.0 : 0.0);
  }
  KOVIQntParm_var CreateString(std::string_view name, std::string_view value) override {
    return CreateEnumerated(name, types_->GetStringType(), value);
  }
  KOVIQntParm_var CreateEnumerated(std::string_view name, const KOVIType_var& type,
                                   std::string_view value) override {
    if (!KOVQntParameter::Admits(type, value)) return nullptr;
    return KOVNew<KOVQntVolatileParm>(name, type, KOVUnicodeString(value));
  }
  KOVIQntParameterSet_var CreateParameterSet(std::string_view name) override {
    return KOVNew<KOVQntVolatileSet>(name);
  }

 private:
  KOVIParmDictionary_var types_ = KOVQntGlobalFunctions::GetParmDictionary();
};

}  // namespace

KOV_REGISTER_TIE(KOVIValue, KOVQntVolatileParm);
KOV_REGISTER_TIE(KOVIParmEvents, KOVQntVolatileParm);
KOV_REGISTER_TIE(KOVIValue, KOVQntVolatileSet);
KOV_REGISTER_TIE(KOVIAlias, KOVQntVolatileSet);

KOVIQntParmFactory_var KOVQntGlobalFunctions::GetVolatileFactory() {
  return KOVNew<KOVQntVolatileFactory>();
}

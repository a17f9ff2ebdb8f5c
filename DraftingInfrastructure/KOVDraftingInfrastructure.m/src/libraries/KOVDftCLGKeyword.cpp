#include "KOVDftCLGKeyword.h"

#include "KOVPLMCatalogs.h"
#include "KOVPLMLibraries.h"
#include "KOVPLMObjectServices.h"

class KOVDftClgKeywordBase {
 public:
  KOVDftClgKeywordBase(KOVUnicodeString name, KOVUnicodeString qualifiedName)
      : name_(std::move(name)), qualifiedName_(std::move(qualifiedName)) {
    Holds(!name_.empty(), "precondition failed");
    Holds(!qualifiedName_.empty(), "precondition failed");
  }
  virtual ~KOVDftClgKeywordBase() = default;

  virtual HRESULT ApplyOnInstance(const KOVIInstance_var& component,
                                  const KOVUnicodeString& parameterName) const = 0;
  virtual HRESULT ApplyOnDescription(const PLMICLGDescription_var& description,
                                     const KOVUnicodeString& name) const = 0;
  virtual std::unique_ptr<KOVDftClgKeywordBase> Clone() const = 0;
  virtual bool IsSameType(const KOVDftClgKeywordBase& other) const = 0;
  /// `other` is of the same type.
  virtual bool IsEqual(const KOVDftClgKeywordBase& other) const {
    return name_ == other.name_ && qualifiedName_ == other.qualifiedName_;
  }

  const KOVUnicodeString& Name() const { return name_; }
  const KOVUnicodeString& QualifiedName() const { return qualifiedName_; }

 private:
  KOVUnicodeString name_;
  KOVUnicodeString qualifiedName_;
};

namespace {

KOVIValue_var NewParameter(KOVIQntParmFactory& factory, std::string_view name, double value) {
  return factory.CreateReal(name, value);
}

KOVIValue_var NewParameter(KOVIQntParmFactory& factory, std::string_view name,
                           std::string_view value) {
  return factory.CreateString(name, value);
}

template <class T>
class KeywordValue final : public KOVDftClgKeywordBase {
 public:
  KeywordValue(const KOVUnicodeString& name, const KOVUnicodeString& qualifiedName, T value)
      : KOVDftClgKeywordBase(name, qualifiedName), value_(std::move(value)) {}

  HRESULT ApplyOnInstance(const KOVIInstance_var& component,
                          const KOVUnicodeString& parameterName) const override {
    const KOVIQntParmFactory_var factory = KOVQntGlobalFunctions::GetVolatileFactory();
    if (!Present(component) || !Present(factory)) return E_UNEXPECTED;
    const KOVIValue_var value = NewParameter(*factory, parameterName, value_);
    const bool applied = Present(value) && Succeeded(component->SetValue("name", value)) &&
                         Succeeded(component->SetValue("qualifiedName", value));
    return applied ? S_OK : E_UNEXPECTED;
  }

  HRESULT ApplyOnDescription(const PLMICLGDescription_var& description,
                             const KOVUnicodeString& name) const override {
    return Present(description) ? description->SetKeywordValue(name, value_) : E_UNEXPECTED;
  }

  std::unique_ptr<KOVDftClgKeywordBase> Clone() const override {
    return std::make_unique<KeywordValue>(*this);
  }
  bool IsSameType(const KOVDftClgKeywordBase& other) const override {
    return dynamic_cast<const KeywordValue*>(&other) != nullptr;
  }
  bool IsEqual(const KOVDftClgKeywordBase& other) const override {
    return value_ == static_cast<const KeywordValue&>(other).value_ &&
           KOVDftClgKeywordBase::IsEqual(other);
  }

 private:
  T value_;
};

using KOVDftCLGDoubleKWValue = KeywordValue<double>;
using KOVDftCLGUnicodeStringKWValue = KeywordValue<KOVUnicodeString>;

}  // namespace

KOVDftCLGKeyword::KOVDftCLGKeyword(const KOVUnicodeString& name,
                                   const KOVUnicodeString& qualifiedName,
                                   const KOVUnicodeString& value)
    : value_(std::make_unique<KOVDftCLGUnicodeStringKWValue>(name, qualifiedName, value)) {}

KOVDftCLGKeyword::KOVDftCLGKeyword(const KOVUnicodeString& name,
                                   const KOVUnicodeString& qualifiedName, double value)
    : value_(std::make_unique<KOVDftCLGDoubleKWValue>(name, qualifiedName, value)) {}

KOVDftCLGKeyword::KOVDftCLGKeyword(const KOVDftCLGKeyword& other) : value_(other.value_->Clone()) {}

KOVDftCLGKeyword& KOVDftCLGKeyword::operator=(const KOVDftCLGKeyword& other) {
  if (this != &other) value_ = other.value_->Clone();
  return *this;
}

KOVDftCLGKeyword::~KOVDftCLGKeyword() = default;

bool KOVDftCLGKeyword::operator==(const KOVDftCLGKeyword& other) const {
  return this == &other || (value_->IsSameType(*other.value_) && value_->IsEqual(*other.value_));
}

HRESULT KOVDftCLGKeyword::ApplyKeyword(const KOVIAdpPLMIdentificator_var& identifier) const {
  if (!Present(identifier)) return E_UNEXPECTED;
  KOVAdpProtectedOpener opener(KOVAdpProtectedCompletionParametersFactory::Integrity());
  opener.AddElement(identifier);
  KOVAdpComponentData data;
  KOVOmbLifeCycleRootsBag bag;
  if (!Succeeded(opener.CompleteAndOpen(data, bag))) return E_UNEXPECTED;
  const KOVIInstance_var component = data.GetComponent(identifier);
  return component ? value_->ApplyOnInstance(component, value_->Name()) : S_OK;
}

HRESULT KOVDftCLGKeyword::ApplyKeyword(const PLMICLGChapter_var& chapter) const {
  if (!Present(chapter)) return E_UNEXPECTED;
  const HRESULT status = chapter->AddKeyword(value_->Name(), value_->QualifiedName(), "");
  return status == PLMICLGChapter::kKeywordExists ? S_FALSE : status;
}

HRESULT KOVDftCLGKeyword::ApplyKeyword(const PLMICLGDescription_var& description) const {
  return value_->ApplyOnDescription(description, value_->Name());
}

HRESULT KOVDftCLGKeyword::ApplyKeyword(const PLMIClass_var& libraryClass) const {
  return Present(libraryClass) ? E_NOTIMPL : E_UNEXPECTED;
}

int KOVListValKOVDftCLGKeyword::Compare(const KOVListValKOVDftCLGKeyword& first,
                                        const KOVListValKOVDftCLGKeyword& second,
                                        Comparison compare) {
  int order = first.Size() - second.Size();
  for (int at = 1; order == 0 && at <= first.Size(); ++at) order = compare(first[at], second[at]);
  return order;
}

int KOVListValKOVDftCLGKeyword::Locate(const KOVDftCLGKeyword& keyword, int start) const {
  for (int at = std::max(start, 1); at <= Size(); ++at) {
    if ((*this)[at] == keyword) return at;
  }
  return 0;
}

void KOVListValKOVDftCLGKeyword::Size(int size, const KOVDftCLGKeyword& filler) {
  while (Size() > std::max(size, 0)) RemovePosition(Size());
  if (Size() < size) AppendAll(std::vector(static_cast<std::size_t>(size - Size()), filler));
}

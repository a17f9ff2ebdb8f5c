// The one dictionary of types, packages and functions.
#include <map>

#include "KOVQntTypes.h"
#include "ties/KOVIFunctionDictionary.h"
#include "ties/KOVIParmDictionary.h"

namespace {

// The transparent std::less<> lets find take a string_view without building a KOVString first.
template <class T>
using ByName = std::map<KOVString, T, std::less<>>;

// Name and values are set only at construction, so the references handed out hold as long as the
// type lives.
class KOVQntType : public KOVIType {
  KOV_CLASS(KOVQntType, KOVIType, Component);

 public:
  KOVQntType(std::string_view name, KOVListValKOVUnicodeString values)
      : name_(name), values_(std::move(values)) {}

  const KOVUnicodeString& Name() const override { return name_; }
  const KOVListValKOVUnicodeString& EnumeratedValues() const override { return values_; }

 private:
  KOVUnicodeString name_;
  KOVListValKOVUnicodeString values_;
};

class KOVQntFunction : public KOVIFunction {
  KOV_CLASS(KOVQntFunction, KOVIFunction, Component);

 public:
  explicit KOVQntFunction(Body body) : body_(std::move(body)) {}

  KOVIValue_var Call(const KOVIInstance_var& instance,
                     const KOVListValKOVBaseUnknown_var& arguments) override {
    return body_(instance, arguments);
  }

 private:
  Body body_;
};

class KOVQntDictionary : public KOVITypeDictionary {
  KOV_CLASS(KOVQntDictionary, KOVITypeDictionary, Component);

 public:
  // Built on the first call, so that package constants of other files can declare themselves
  // during static initialization, in whatever order that runs.
  static KOVQntDictionary& Get() {
    static const auto dictionary = KOVNew<KOVQntDictionary>();
    return *dictionary;
  }

  // Declaring a name again adds to its types. This must come before the package is loaded, because
  // LoadPackage enters the types only once.
  void DeclarePackage(const char* name, std::initializer_list<const char*> types) {
    packages_[name].types.AppendAll(types);
  }

  HRESULT LoadPackage(std::string_view name) override {
    const auto found = packages_.find(name);
    if (found == packages_.end()) return E_FAIL;
    // The flag is set before the types are entered; a second load finds it true and succeeds
    // without doing anything.
    if (std::exchange(found->second.loaded, true)) return S_OK;
    for (const KOVUnicodeString& type : found->second.types) Enter(type);
    return S_OK;
  }

  KOVIType_var FindType(std::string_view name) const override {
    const auto found = types_.find(name);
    return found != types_.end() ? found->second : nullptr;
  }

  // The values count only for a new name: AddType("Real", {"A"}) returns the built-in type, whose
  // enumeration stays empty.
  KOVIType_var AddType(std::string_view name, const KOVListValKOVUnicodeString& values) override {
    const KOVIType_var known = FindType(name);
    return known ? known : Enter(name, values);
  }

  // Goes through the packages in the order of their names and takes the first loaded one with a
  // function for exactly this type name. A null entry, left by an empty body, lets the search go
  // on to the next package.
  KOVIFunction_var FindFunction(const KOVIInstance_var& instance, std::string_view name) const {
    for (const auto& [packageName, package] : packages_) {
      const auto overloads = package.functions.find(name);
      if (!package.loaded || overloads == package.functions.end()) continue;
      const KOVIType_var type = instance ? instance->Type() : nullptr;
      if (!type) return nullptr;
      const auto found = overloads->second.find(type->Name());
      if (found != overloads->second.end() && found->second) return found->second;
    }
    return nullptr;
  }

  void DefineFunction(std::string_view package, std::string_view type, std::string_view name,
                      KOVIFunction::Body body) {
    // Creates the package if it is unknown, but not loaded, so FindFunction passes over the
    // function until LoadPackage is called.
    packages_[KOVString(package)].functions[KOVString(name)][KOVString(type)] =
        body ? KOVNew<KOVQntFunction>(std::move(body)) : nullptr;
  }

  KOVIType_var GetRealType() const { return real_; }
  KOVIType_var GetAngleType() const { return angle_; }
  KOVIType_var GetStringType() const { return string_; }
  KOVIType_var GetBooleanType() const { return boolean_; }
  KOVIType_var GetParameterSetType() const { return set_; }

 private:
  struct Package {
    KOVListValKOVUnicodeString types;
    ByName<ByName<KOVIFunction_var>> functions;  // by their name, then by that of the type
    bool loaded = false;
  };

  KOVIType_var Enter(std::string_view name, const KOVListValKOVUnicodeString& values = {}) {
    // emplace keeps an entry that exists, so a package that lists "Real" gets the built-in type
    // and the new object is dropped.
    return types_.emplace(name, KOVNew<KOVQntType>(name, values)).first->second;
  }

  ByName<Package> packages_;
  // Must stay above the five built-in types, whose initializers already insert into this map
  // through Enter.
  ByName<KOVIType_var> types_;
  KOVIType_var real_ = Enter("Real");
  KOVIType_var angle_ = Enter("ANGLE");
  KOVIType_var string_ = Enter("String");
  KOVIType_var boolean_ = Enter("Boolean");
  KOVIType_var set_ = Enter("ParameterSet");
};

}  // namespace

KOV_REGISTER_TIE(KOVIFunctionDictionary, KOVQntDictionary);
KOV_REGISTER_TIE(KOVIParmDictionary, KOVQntDictionary);

KOVITypeDictionary_var KOVGlobalFunctions::GetTypeDictionary() { return &KOVQntDictionary::Get(); }

KOVIParmDictionary_var KOVQntGlobalFunctions::GetParmDictionary() {
  return &KOVQntDictionary::Get();
}

KOVQntPackage::KOVQntPackage(const char* name, std::initializer_list<const char*> types) {
  KOVQntDictionary::Get().DeclarePackage(name, types);
}

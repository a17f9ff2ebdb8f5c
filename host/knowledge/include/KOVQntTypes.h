// Types, their instances, and the packages that bring types and functions.
#pragma once

#include <functional>

#include "KOVQntParameters.h"

KOV_HANDLES(KOVIInstance, KOVIInstanceAttributes, KOVITypeDictionary, KOVIFunction,
            KOVIFunctionDictionary);

/// An object as rules and functions see it: a type, and attributes by name. Every feature is one.
class KOVIInstance : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIInstance, KOVBaseUnknown);

 public:
  virtual KOVIType_var Type() = 0;
  /// Null when there is no such attribute, or it has no value.
  virtual KOVIValue_var GetValue(const KOVUnicodeString& attribute) = 0;
  virtual HRESULT SetValue(const KOVUnicodeString& attribute, const KOVIValue_var& value) = 0;
};

class KOVIInstanceAttributes : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIInstanceAttributes, KOVBaseUnknown);

 public:
  /// The names of the attributes that the instance stores.
  virtual KOVListValKOVUnicodeString ListAttributes() = 0;
};

/// The base of the extensions that answer KOVIInstance. Its attributes are those of the feature
/// that hold a number, a text or a parameter, and the parameters that the feature owns.
class KOVQntInstanceAdapter : public KOVQntBasicAdapter {
 public:
  virtual KOVIType_var Type();
  virtual KOVListValKOVUnicodeString ListAttributes();
  virtual HRESULT SetValue(const KOVUnicodeString& attribute, const KOVIValue_var& value);
  virtual KOVIValue_var GetValue(const KOVUnicodeString& attribute);

  virtual KOVUnicodeString GetTypeName() = 0;
  virtual KOVUnicodeString GetPackageName() = 0;
};

class KOVITypeDictionary : public KOVBaseUnknown {
  KOV_INTERFACE(KOVITypeDictionary, KOVBaseUnknown);

 public:
  /// Makes the types and functions of a package known. E_FAIL when there is no such package.
  virtual HRESULT LoadPackage(std::string_view package) = 0;
  /// Null when there is no such type.
  virtual KOVIType_var FindType(std::string_view name) const = 0;
  /// The type of that name, made if need be. With values it is an enumeration.
  virtual KOVIType_var AddType(std::string_view name,
                               const KOVListValKOVUnicodeString& values = {}) = 0;
};

class KOVIFunction : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIFunction, KOVBaseUnknown);

 public:
  using Body = std::function<KOVIValue_var(const KOVIInstance_var& instance,
                                           const KOVListValKOVBaseUnknown_var& arguments)>;

  virtual KOVIValue_var Call(const KOVIInstance_var& instance,
                             const KOVListValKOVBaseUnknown_var& arguments) = 0;
};

class KOVIFunctionDictionary : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIFunctionDictionary, KOVBaseUnknown);

 public:
  /// The function of that name for the instance's type, in a package that is loaded; or null.
  virtual KOVIFunction_var FindFunction(const KOVIInstance_var& instance,
                                        std::string_view name) const = 0;
  /// Puts a function for one type into a package. An empty body takes it out again.
  virtual void DefineFunction(std::string_view package, std::string_view type,
                              std::string_view name, KOVIFunction::Body body) = 0;
};

class KOVGlobalFunctions {
 public:
  /// It also answers KOVIFunctionDictionary.
  static KOVITypeDictionary_var GetTypeDictionary();
};

/// Declares a package and its types, as a constant of the file that owns them.
class KOVQntPackage {
 public:
  KOVQntPackage(const char* name, std::initializer_list<const char*> types);
};

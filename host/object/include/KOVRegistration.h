// How a class tells the dictionary what it answers.
#pragma once

#include <string_view>
#include <type_traits>

#include "KOVHandle.h"

/// The extension of class `C` on `object`, made on first need. Empty for a deleted object.
template <class C>
KOVHandle<C> KOVExtensionOf(const KOVBaseUnknown* object) {
  if (object == nullptr || object->IsNull()) return nullptr;
  KOVBaseUnknown* impl = object->GetImpl();
  if constexpr (C::kClassKind == ENUMTypeOfClass::Component) {
    return impl;
  } else {
    KOVBaseUnknown* extension = impl->FindBound(&C::MetaObject());
    if (extension == nullptr) {
      extension = new C;
      impl->Bind(&C::MetaObject(), extension, impl);
    }
    return KOVHandle<C>::Adopt(static_cast<C*>(extension));
  }
}

class KOVFillDictionary {
 public:
  using Condition = bool (*)(const KOVBaseUnknown&);

  /// Enters the registration on each late type that its class extends, or on a component's class.
  static bool Add(const KOVMetaClass& interface, const KOVMetaClass::Registration& registration);

  static bool RegisterFunctionCreation(const char* className, KOVBaseUnknown* (*create)());

  /// A new object of a class that is offered by name; empty for any other name.
  static KOVBaseUnknown_var CreateByName(std::string_view className);

  template <class Tie, class C>
  static KOVBaseUnknown* CreateTie(KOVBaseUnknown* object, const void* key) {
    KOVHandle<C> target = KOVExtensionOf<C>(object);
    if (!target) return nullptr;
    KOVBaseUnknown* tie = target.Impl()->FindBound(key);
    if (tie == nullptr) {
      tie = new Tie;
      target.Impl()->Bind(key, tie, target.Base());
    }
    return tie;
  }
};

/// `Class` answers `Interface` through a forwarding adapter, which passes each operation to the
/// member of that name. The build generates it from the interface: include "ties/<Interface>.h".
/// An optional third argument, a KOVFillDictionary::Condition, picks the objects that answer.
#define KOV_REGISTER_TIE(Interface, Class, ...)                                                    \
  static const char kTieKey##Interface##Class = 0;                                                 \
  extern "C" KOV_EXPORT KOVBaseUnknown* CreateTIE##Interface##Class(KOVBaseUnknown* object) {      \
    return KOVFillDictionary::CreateTie<TIE##Interface<Class>, Class>(object,                      \
                                                                      &kTieKey##Interface##Class); \
  }                                                                                                \
  KOV_ADD_ROW(CreateTIE, Interface, Class, &kTieKey##Interface##Class, __VA_ARGS__)

/// `Class` answers `Interface` by deriving from it. The optional condition is as above.
#define KOV_REGISTER_BOA(Interface, Class, ...)                                               \
  static_assert(std::is_base_of_v<Interface, Class>);                                         \
  extern "C" KOV_EXPORT KOVBaseUnknown* CreateBOA##Interface##Class(KOVBaseUnknown* object) { \
    return KOVExtensionOf<Class>(object).Detach();                                            \
  }                                                                                           \
  KOV_ADD_ROW(CreateBOA, Interface, Class, &Class::MetaObject(), __VA_ARGS__)

#define KOV_ADD_ROW(Create, Interface, Class, key, ...)                            \
  static_assert(std::is_same_v<Class::KOVSelf, Class>, #Class " lacks KOV_CLASS"); \
  [[maybe_unused]] static const bool kRow##Interface##Class =                      \
      KOVFillDictionary::Add(Interface::MetaObject(),                              \
                             {Create##Interface##Class, key, &Class::MetaObject(), {__VA_ARGS__}})

/// The host may create `Class` from its name alone.
#define KOV_REGISTER_BY_NAME(Class)                                                                \
  [[maybe_unused]] static const bool kByName##Class = KOVFillDictionary::RegisterFunctionCreation( \
      #Class, []() -> KOVBaseUnknown* { return new Class; })

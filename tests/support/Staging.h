// Staging a failure of the host: hide or replace one interface on one object or late type.
#pragma once

#include <optional>

#include "KOVObjectModel.h"

/// Restores the former answer when it goes out of scope.
class [[nodiscard]] Staged {
 public:
  /// `answer` is a new object that becomes an extension of `object`, or null to hide the interface.
  Staged(const KOVBaseUnknown_var& object, const KOVMetaClass& interface,
         const KOVBaseUnknown_var& answer)
      : object_(object.Impl()), interface_(interface) {
    object_->Override(interface, answer.Get());
  }
  Staged(const KOVMetaClass& lateType, const KOVMetaClass& interface,
         const KOVMetaClass::Registration& answer)
      : lateType_(&lateType),
        interface_(interface),
        former_(lateType.Register(interface, answer)) {}
  Staged(const Staged&) = delete;
  Staged& operator=(const Staged&) = delete;

  ~Staged() {
    if (lateType_ != nullptr) {
      lateType_->Register(interface_, former_);
    } else {
      object_.Get()->RemoveOverride(interface_);
    }
  }

 private:
  KOVBaseUnknown_var object_;
  const KOVMetaClass* lateType_ = nullptr;
  const KOVMetaClass& interface_;
  std::optional<KOVMetaClass::Registration> former_;
};

template <class I>
Staged Hide(const KOVBaseUnknown_var& object) {
  return {object, I::MetaObject(), nullptr};
}

template <class I, std::derived_from<I> Fake>
Staged Replace(const KOVBaseUnknown_var& object, const KOVHandle<Fake>& fake) {
  return {object, I::MetaObject(), fake};
}

template <class I>
Staged HideOnType(std::string_view lateType) {
  return {KOVMetaClass::LateType(lateType), I::MetaObject(), {}};
}

/// `Fake` is an extension class, with a KOV_CLASS line.
template <class I, std::derived_from<I> Fake>
Staged ReplaceOnType(std::string_view lateType) {
  auto create = [](KOVBaseUnknown* object) -> KOVBaseUnknown* {
    return KOVExtensionOf<Fake>(object).Detach();
  };
  return {KOVMetaClass::LateType(lateType),
          I::MetaObject(),
          {create, &Fake::MetaObject(), &Fake::MetaObject()}};
}

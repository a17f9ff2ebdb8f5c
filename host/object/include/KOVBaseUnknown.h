// The root of all host objects, and the macros that give a class or interface its metaclass.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "KOVMetaClass.h"
#include "KOVStatus.h"

#define KOV_EXPORT __attribute__((visibility("default")))

struct KOVSysChangeComponentStateContext;

/// A counted object that can be asked for interfaces.
///
/// An object owns its extensions and forwarding adapters, and makes each on the first query. Each
/// of those has a count of its own, and holds the object while that count is above zero.
class KOVBaseUnknown {
 public:
  enum class ComponentState { Active = 0, Suspended = 1, Unbound = 2 };

  /// A new object has one reference, its creator's. A copy is a new object too.
  KOVBaseUnknown() = default;
  KOVBaseUnknown(const KOVBaseUnknown& /*other*/) {}
  KOVBaseUnknown& operator=(const KOVBaseUnknown& /*other*/) { return *this; }  // NOLINT(cert-*)
  virtual ~KOVBaseUnknown();

  static const KOVMetaClass& MetaObject();
  static const char* ClassName() { return MetaObject().Name(); }
  static const IID& ClassId() { return MetaObject().Identity(); }
  virtual const KOVMetaClass& GetMetaObject() const { return MetaObject(); }
  const char* IsA() const { return GetMetaObject().Name(); }
  bool IsAKindOf(std::string_view name) const { return GetMetaObject().IsAKindOf(name); }

  void AddRef() const {
    if (count_++ == 0) owner_->AddRef();
  }
  void Release() const {
    if (--count_ == 0) const_cast<KOVBaseUnknown*>(this)->Expire();
  }

  /// The object behind an extension or adapter; any other object is its own implementation.
  KOVBaseUnknown* GetImpl() const {
    auto* object = const_cast<KOVBaseUnknown*>(this);
    while (object->isExtension_) object = object->owner_;
    return object;
  }

  /// Where the subscriptions to this object's events are counted (see KOVEvents.h); an object
  /// that belongs to a document answers it.
  virtual const void* SubscriptionScope() const { return nullptr; }

  /// True while the object is deleted. It then answers no query.
  bool IsNull() const { return GetImpl()->deleted_; }
  /// Identity, unless the implementation stands for a value and overrides this.
  virtual bool IsEqual(const KOVBaseUnknown* other) const {
    if (isExtension_) return GetImpl()->IsEqual(other);
    return other != nullptr && this == other->GetImpl();
  }

  /// The answer to `interface` with a reference for the caller, or null. Converting a handle is the
  /// usual way to call this.
  KOVBaseUnknown* Query(const KOVMetaClass& interface) const;
  HRESULT QueryInterface(const IID& identity, void** out) const;

  /// Whether a query would succeed. Unlike the query, this makes no extension.
  bool Answers(const KOVMetaClass& interface) const;
  bool Answers(std::string_view interfaceName) const;

  /// Tells an extension that its object changes state. Unbinding sends `Unbound`.
  virtual HRESULT ChangeComponentState(ComponentState from, ComponentState to,
                                       const KOVSysChangeComponentStateContext* context);

  /// Makes this one object answer `interface` with a new extension, or with null not at all.
  void Override(const KOVMetaClass& interface, KOVBaseUnknown* extension);
  void RemoveOverride(const KOVMetaClass& interface);
  bool IsOverridden() const { return GetImpl()->overridden_; }
  /// Differs after each override made or ended on any object. While it stays the same, an object
  /// that was not overridden still is not, and answers as its type has it, and an overridden one
  /// answers each interface by the same override or by its type as it did.
  static std::uint64_t Overrides();

  /// What is filed under `key`, with a reference for the caller, or null.
  KOVBaseUnknown* FindBound(const void* key) const;
  /// Files a new extension or adapter under `key`. While referenced it holds `target`, which is
  /// this object or one of its extensions.
  void Bind(const void* key, KOVBaseUnknown* extension, KOVBaseUnknown* target);

  /// A cell that points at this very object until it is destroyed, and is null afterwards.
  std::shared_ptr<KOVBaseUnknown*> Watch() const;

 protected:
  /// Deleting unbinds the extensions: idle ones go at once, busy ones with their last reference.
  void MarkDeleted(bool deleted) { deleted_ = deleted; }
  void Unbind();

  bool IsShared() const { return count_ > 1; }
  std::uint32_t References() const { return count_; }
  KOVBaseUnknown* Owner() const { return owner_; }

 private:
  struct Binding {
    const void* key;
    KOVBaseUnknown* extension;
  };

  void Expire();
  void EndWatch();
  Binding* FindBinding(const void* key) const;

  mutable std::uint32_t count_ = 1;
  std::uint16_t bindingCount_ = 0;
  bool isExtension_ : 1 = false;
  bool unbound_ : 1 = false;
  bool deleted_ : 1 = false;
  bool overridden_ : 1 = false;
  mutable bool watched_ : 1 = false;
  union {  // Every line of a drawing pays for several of these objects.
    Binding* bindings_ = nullptr;
    KOVBaseUnknown* owner_;
  };
};

using IUnknown = KOVBaseUnknown;

/// First line of an implementation class: its name, base and kind, then the late types it extends.
#define KOV_CLASS(Class, Base, Kind, ...) KOV_META_OBJECT(Class, Base, Kind, {__VA_ARGS__})

/// First line of an interface: its name and base, then its identity if it has a fixed one.
#define KOV_INTERFACE(Class, Base, ...) \
  KOV_META_OBJECT(Class, Base, Interface __VA_OPT__(, {}, ) __VA_ARGS__)

#define KOV_META_OBJECT(Class, Base, Kind, ...)                                        \
 public:                                                                               \
  using KOVSelf = Class;                                                               \
  static constexpr ENUMTypeOfClass kClassKind = ENUMTypeOfClass::Kind;                 \
  static const KOVMetaClass& MetaObject() {                                            \
    static const KOVMetaClass& meta = KOVMetaClass::Define(                            \
        #Class, kClassKind, &Base::MetaObject(), __FILE__ __VA_OPT__(, ) __VA_ARGS__); \
    return meta;                                                                       \
  }                                                                                    \
  static const char* ClassName() { return #Class; }                                    \
  static const IID& ClassId() { return MetaObject().Identity(); }                      \
  const KOVMetaClass& GetMetaObject() const override { return MetaObject(); }          \
                                                                                       \
 private:                                                                              \
  static_assert(true)

// Handles: the owners of all references.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "KOVBaseUnknown.h"

[[noreturn]] void KOVRaiseNullHandle();

/// Holds one reference to an `I`. Making a handle from a pointer or handle of another type is the
/// interface query, and leaves it empty when the object does not answer.
///
/// A handle is false when empty and while its object is deleted. Calling through an empty one
/// raises a KOVError. Two handles are equal when the same implementation stands behind them.
template <class I>
class KOVHandle {
 public:
  KOVHandle() = default;
  KOVHandle(std::nullptr_t) {}
  KOVHandle(const KOVHandle& other) : pointer_(Share(other.Base())) {}
  KOVHandle(KOVHandle&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}

  template <std::derived_from<KOVBaseUnknown> J>
  KOVHandle(const J* object) {
    if constexpr (std::is_base_of_v<I, J>) {
      pointer_ = Share(object);
    } else {
      pointer_ = Convert(object);
    }
  }

  template <class J>
  KOVHandle(const KOVHandle<J>& other) : pointer_(Convert(other.Base())) {}

  ~KOVHandle() {
    if (pointer_ != nullptr) Base()->Release();
  }

  KOVHandle& operator=(KOVHandle other) noexcept {
    std::swap(pointer_, other.pointer_);
    return *this;
  }

  /// Takes over the reference that comes with `object`.
  static KOVHandle Adopt(I* object) {
    KOVHandle handle;
    handle.pointer_ = static_cast<KOVBaseUnknown*>(object);
    return handle;
  }

  /// Hands the reference to the caller.
  [[nodiscard]] I* Detach() {
    I* object = Get();
    pointer_ = nullptr;
    return object;
  }

  explicit operator bool() const { return pointer_ != nullptr && !Base()->IsNull(); }

  I* Get() const { return static_cast<I*>(Base()); }
  I& operator*() const { return *operator->(); }
  I* operator->() const {
    if (pointer_ == nullptr) KOVRaiseNullHandle();
    return Get();
  }

  KOVBaseUnknown* Base() const { return static_cast<KOVBaseUnknown*>(pointer_); }
  KOVBaseUnknown* Impl() const { return pointer_ != nullptr ? Base()->GetImpl() : nullptr; }

  /// An output argument, typed or not, that fills this handle.
  class Output {
   public:
    explicit Output(void** slot) : slot_(slot) {}
    operator void**() const { return slot_; }
    operator I**() const { return reinterpret_cast<I**>(slot_); }

   private:
    void** slot_;
  };

  /// For `sheet->GetMainView(view.Out())` and `view->GetHLRView(hlr.Id(), hlr.Out())`.
  Output Out() {
    *this = nullptr;
    return Output(&pointer_);
  }
  const IID& Id() const { return I::ClassId(); }

  template <class J>
  bool operator==(const KOVHandle<J>& other) const {
    return Impl() == other.Impl();
  }
  bool operator==(const KOVBaseUnknown* other) const {
    return other != nullptr ? Impl() == other->GetImpl() : !*this;
  }

 private:
  static KOVBaseUnknown* Share(const KOVBaseUnknown* object) {
    if (object != nullptr) object->AddRef();
    return const_cast<KOVBaseUnknown*>(object);
  }

  static KOVBaseUnknown* Convert(const KOVBaseUnknown* object) {
    if constexpr (std::is_same_v<I, KOVBaseUnknown>) {
      return Share(object);
    } else {
      return object != nullptr ? object->Query(I::MetaObject()) : nullptr;
    }
  }

  void* pointer_ = nullptr;  // a KOVBaseUnknown; untyped, so that it can stand as an output
};

using KOVBaseUnknown_var = KOVHandle<KOVBaseUnknown>;

/// Declares each named class and its `_var` handle.
#define KOV_HANDLES(...) KOV_RESCAN(KOV_EACH_HANDLE(__VA_ARGS__)) static_assert(true)
#define KOV_EACH_HANDLE(Class, ...)     \
  class Class;                          \
  using Class##_var = KOVHandle<Class>; \
  __VA_OPT__(KOV_NEXT_HANDLE KOV_PARENS(__VA_ARGS__))
#define KOV_NEXT_HANDLE() KOV_EACH_HANDLE
#define KOV_PARENS ()
#define KOV_RESCAN(...) KOV_RESCAN8(KOV_RESCAN8(KOV_RESCAN8(KOV_RESCAN8(__VA_ARGS__))))
#define KOV_RESCAN8(...) KOV_RESCAN2(KOV_RESCAN2(KOV_RESCAN2(KOV_RESCAN2(__VA_ARGS__))))
#define KOV_RESCAN2(...) KOV_RESCAN1(KOV_RESCAN1(__VA_ARGS__))
#define KOV_RESCAN1(...) __VA_ARGS__

template <class T, class... Args>
KOVHandle<T> KOVNew(Args&&... args) {
  return KOVHandle<T>::Adopt(new T(std::forward<Args>(args)...));
}

namespace KOV {

/// Whether there is an object and it answers `I`. Cheaper than a query, since it binds nothing.
template <class I>
bool Is(const KOVBaseUnknown* object) {
  return object != nullptr && object->Answers(I::MetaObject());
}
template <class I, class J>
bool Is(const KOVHandle<J>& object) {
  return Is<I>(object.Base());
}

/// Whether there is an object and its implementation is of that late type or class.
inline bool IsKindOf(const KOVBaseUnknown_var& object, std::string_view type) {
  return object && object.Impl()->IsAKindOf(type);
}

/// Queries `object` into an output argument, with a reference for the caller. Answers
/// E_NOINTERFACE and null when there is no such object, and E_INVALIDARG when there is no output.
HRESULT HandOut(const KOVBaseUnknown_var& object, const IID& identity, void** out);

template <class I>
HRESULT HandOut(const KOVBaseUnknown_var& object, I** out) {
  if (out == nullptr) return E_INVALIDARG;
  *out = object ? KOVHandle<I>(object).Detach() : nullptr;
  return *out != nullptr ? S_OK : E_NOINTERFACE;
}

}  // namespace KOV

/// Refers to an implementation object without keeping it alive.
class KOVBaseUnknown_WR {
 public:
  KOVBaseUnknown_WR() = default;
  explicit KOVBaseUnknown_WR(const KOVBaseUnknown_var& object) { *this = object; }

  KOVBaseUnknown_WR& operator=(const KOVBaseUnknown_var& object) {
    cell_ = object ? object.Impl()->Watch() : nullptr;
    return *this;
  }

  /// The object; empty once it is gone, and while it is deleted.
  KOVBaseUnknown_var Lock() const {
    return cell_ && *cell_ != nullptr && !(*cell_)->IsNull() ? *cell_ : nullptr;
  }

 private:
  std::shared_ptr<KOVBaseUnknown*> cell_;
};

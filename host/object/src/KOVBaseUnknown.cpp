/*
 * Objects answer queries for interfaces here, own the extensions bound to them and tell their
 * watchers when they end. A query goes to the implementation object, which looks at its overrides
 * first, then at the row that its metaclass resolves, and creates an answer only when nothing is
 * bound under that row's key. Expire ends the watch and unbinds the extensions before it deletes
 * the object. Until then a bound extension holds its owner through owner_.
 */
#include "KOVBaseUnknown.h"

#include <algorithm>
#include <span>
#include <unordered_map>

#include "KOVHandle.h"

namespace {

// The count of an object under destruction: handles made meanwhile cannot bring it to zero again.
constexpr std::uint32_t kExpiring = 1U << 30U;

constexpr int kBindingsPerBlock = 4;

// Never destroyed, so that objects which end during exit still reach their cells.
auto& WatchedObjects() {
  static auto* cells =
      new std::unordered_map<const KOVBaseUnknown*, std::shared_ptr<KOVBaseUnknown*>>;
  return *cells;
}

// Goes up when an override is set or removed. Replacing one adds two, since Override first calls
// RemoveOverride.
std::uint64_t overrides = 0;

}  // namespace

std::uint64_t KOVBaseUnknown::Overrides() { return overrides; }

const KOVMetaClass& KOVBaseUnknown::MetaObject() {
  static const KOVMetaClass& meta =
      KOVMetaClass::Define("KOVBaseUnknown", ENUMTypeOfClass::Interface, nullptr, __FILE__);
  return meta;
}

KOVBaseUnknown::~KOVBaseUnknown() {
  // Only an object that lives on the stack or inside another still has these.
  EndWatch();
  Unbind();
}

// A bound extension is not deleted here; it only gives back the reference on its owner. Once
// Unbind has set unbound_, the extension is deleted first and its owner released after.
void KOVBaseUnknown::Expire() {
  // Read now, because no member may be touched after the deletion.
  KOVBaseUnknown* held = isExtension_ ? owner_ : nullptr;
  if (!isExtension_ || unbound_) {
    count_ = kExpiring;
    deleted_ = true;
    EndWatch();
    Unbind();
    delete this;
  }
  if (held != nullptr) held->Release();
}

KOVBaseUnknown::Binding* KOVBaseUnknown::FindBinding(const void* key) const {
  for (Binding& binding : std::span(bindings_, bindingCount_)) {
    if (binding.key == key) return &binding;
  }
  return nullptr;
}

// Adds a reference for the caller. Null means either no binding or a binding without an extension.
KOVBaseUnknown* KOVBaseUnknown::FindBound(const void* key) const {
  const Binding* binding = FindBinding(key);
  if (binding == nullptr || binding->extension == nullptr) return nullptr;
  binding->extension->AddRef();
  return binding->extension;
}

void KOVBaseUnknown::Bind(const void* key, KOVBaseUnknown* extension, KOVBaseUnknown* target) {
  // The count alone tells when the block is full: at 0 this makes room for 4, at 4 for 8, and at 5
  // to 7 the entry goes into the block as it is.
  if (bindingCount_ % kBindingsPerBlock == 0) {
    auto* grown = new Binding[bindingCount_ + kBindingsPerBlock];
    std::copy_n(bindings_, bindingCount_, grown);
    delete[] std::exchange(bindings_, grown);
  }
  bindings_[bindingCount_++] = {key, extension};
  if (extension == nullptr) return;
  // Must come before isExtension_ is set: Unbind returns at once for an extension, which would
  // then keep bindings of its own.
  extension->Unbind();
  extension->isExtension_ = true;
  extension->owner_ = target;
  target->AddRef();
}

void KOVBaseUnknown::Unbind() {
  if (isExtension_ || bindings_ == nullptr) return;
  // Taken out of the object first, so that a lookup or a second Unbind during the notices below
  // finds nothing bound.
  std::unique_ptr<Binding[]> block(std::exchange(bindings_, nullptr));
  std::span bindings(block.get(), std::exchange(bindingCount_, 0));
  overridden_ = false;
  auto forEach = [&](auto action) {
    for (const Binding& binding : bindings) {
      if (binding.extension != nullptr) action(*binding.extension);
    }
  };
  // Extensions may hold each other, so none goes before all have been told.
  forEach([](KOVBaseUnknown& extension) {
    extension.AddRef();
    extension.unbound_ = true;
  });
  forEach([](KOVBaseUnknown& extension) {
    extension.ChangeComponentState(ComponentState::Active, ComponentState::Unbound, nullptr);
  });
  forEach([](KOVBaseUnknown& extension) { extension.Release(); });
}

HRESULT KOVBaseUnknown::ChangeComponentState(ComponentState /*from*/, ComponentState /*to*/,
                                             const KOVSysChangeComponentStateContext* /*context*/) {
  return S_OK;
}

// A null extension makes the object refuse the interface. The old binding must lose its key first,
// because FindBinding returns the earliest match.
void KOVBaseUnknown::Override(const KOVMetaClass& interface, KOVBaseUnknown* extension) {
  RemoveOverride(interface);
  KOVBaseUnknown* impl = GetImpl();
  impl->Bind(&interface, extension, impl);
  impl->overridden_ = true;
  ++overrides;
}

void KOVBaseUnknown::RemoveOverride(const KOVMetaClass& interface) {
  // The extension stays the object's own, under a key that no query looks for.
  if (Binding* binding = GetImpl()->FindBinding(&interface)) {
    binding->key = binding;
    ++overrides;
  }
}

KOVBaseUnknown* KOVBaseUnknown::Query(const KOVMetaClass& interface) const {
  KOVBaseUnknown* impl = GetImpl();
  if (impl->deleted_) return nullptr;
  // An override decides alone: when it refuses, no row of the metaclass is tried.
  if (impl->overridden_ && impl->FindBinding(&interface) != nullptr) {
    return impl->FindBound(&interface);
  }
  const KOVMetaClass::Registration* row = impl->GetMetaObject().Resolve(interface);
  // The condition is asked at each query, since it depends on the object and not only on its
  // class.
  if (row == nullptr || (row->condition != nullptr && !row->condition(*impl))) return nullptr;
  KOVBaseUnknown* bound = row->key != nullptr ? impl->FindBound(row->key) : nullptr;
  return bound != nullptr ? bound : row->create(impl);
}

HRESULT KOVBaseUnknown::QueryInterface(const IID& identity, void** out) const {
  if (out == nullptr) return E_INVALIDARG;
  GetImpl()->GetMetaObject();  // makes the interfaces that the class derives from known
  const KOVMetaClass* interface = KOVMetaClass::Find(identity);
  *out = interface != nullptr ? Query(*interface) : nullptr;
  return *out != nullptr ? S_OK : E_NOINTERFACE;
}

// Decides in the same order as Query, but creates nothing and adds no reference.
bool KOVBaseUnknown::Answers(const KOVMetaClass& interface) const {
  const KOVBaseUnknown* impl = GetImpl();
  if (impl->deleted_) return false;
  if (impl->overridden_) {
    if (const Binding* binding = impl->FindBinding(&interface)) {
      return binding->extension != nullptr;
    }
  }
  const KOVMetaClass::Registration* row = impl->GetMetaObject().Resolve(interface);
  return row != nullptr && (row->condition == nullptr || row->condition(*impl));
}

bool KOVBaseUnknown::Answers(std::string_view interfaceName) const {
  GetImpl()->GetMetaObject();
  const KOVMetaClass* interface = KOVMetaClass::Find(interfaceName);
  return interface != nullptr && Answers(*interface);
}

// All watchers of an object share one cell, which holds its address without a reference until
// EndWatch sets it to null.
std::shared_ptr<KOVBaseUnknown*> KOVBaseUnknown::Watch() const {
  auto& cell = WatchedObjects()[this];
  if (!cell) cell = std::make_shared<KOVBaseUnknown*>(const_cast<KOVBaseUnknown*>(this));
  watched_ = true;
  return cell;
}

void KOVBaseUnknown::EndWatch() {
  // The flag must agree with the map: extracting an absent key gives an empty node, which has no
  // mapped value to write to.
  if (!watched_) return;
  watched_ = false;
  *WatchedObjects().extract(this).mapped() = nullptr;
}

HRESULT KOV::HandOut(const KOVBaseUnknown_var& object, const IID& identity, void** out) {
  if (out == nullptr) return E_INVALIDARG;
  *out = nullptr;
  return object ? object->QueryInterface(identity, out) : E_NOINTERFACE;
}

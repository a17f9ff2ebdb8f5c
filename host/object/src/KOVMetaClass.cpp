/*
 * A dictionary shared by the process describes classes and finds which registration answers an
 * interface for a class. Named makes an entry for a name, Define fills it in, and Register
 * attaches rows of interfaces to it. Search climbs the bases to choose a row, and each class
 * remembers the result by the interface's index. These memories point into the rows, so a change
 * to rows or bases must first go through ForgetResolutions.
 */
#include "KOVMetaClass.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <unordered_map>

#include "KOVRegistration.h"

namespace {

struct HashOfIID {
  std::size_t operator()(const IID& id) const { return id.high ^ id.low; }
};

struct Dictionary {
  std::unordered_map<std::string_view, KOVMetaClass*> byName;
  std::unordered_map<IID, const KOVMetaClass*, HashOfIID> byIdentity;
  std::vector<const KOVMetaClass*> withResolutions;
  std::map<std::string, KOVBaseUnknown* (*)(), std::less<>> creators;
};

// Never destroyed: objects released during exit still ask for their metaclasses.
Dictionary& TheDictionary() {
  static auto* dictionary = new Dictionary;
  return *dictionary;
}

IID IdentityFromName(std::string_view name) {
  IID id{0xCBF29CE484222325, 0x9E3779B97F4A7C15};
  // As unsigned char, a byte above 127 counts the same whether or not plain char is signed.
  for (unsigned char letter : name) {
    id.high = (id.high ^ letter) * 0x100000001B3;
    id.low = (id.low + letter) * 0xBF58476D1CE4E5B9;
  }
  return id;
}

std::string_view FileName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

KOVBaseUnknown* AnswerWithItself(KOVBaseUnknown* object) {
  object->AddRef();
  return object;
}

constexpr KOVMetaClass::Registration kByDerivation{AnswerWithItself};
// Remembered for a failed search. Its address tells "searched, no answer" from a null slot, which
// has not been searched.
constexpr KOVMetaClass::Registration kNoAnswer;

std::uint64_t changes = 0;  // of definitions, registrations and bases

}  // namespace

KOVMetaClass& KOVMetaClass::Named(std::string_view name) {
  auto& byName = TheDictionary().byName;
  if (auto found = byName.find(name); found != byName.end()) return *found->second;
  // The index is the number of names so far: 0 for the first, then 1. It never changes, so it can
  // serve as a position in resolved_.
  auto* meta = new KOVMetaClass(name, byName.size());
  // The key views the name inside the entry, since the caller's text may not last.
  byName.emplace(meta->name_, meta);
  return *meta;
}

const KOVMetaClass& KOVMetaClass::Define(const char* name, ENUMTypeOfClass kind,
                                         const KOVMetaClass* base, const char* file,
                                         std::initializer_list<const char*> lateTypes,
                                         const IID& identity) {
  KOVMetaClass& meta = Named(name);
  // An empty file means that the name was only mentioned, as by LateType. Defining it fills in the
  // same entry, so pointers taken earlier stay good.
  if (!meta.file_.empty()) {
    // Each library that includes a class's header comes here once.
    if (FileName(meta.file_) == FileName(file)) return meta;
    std::fprintf(stderr, "Two classes are named %s: in %s and %s\n", name, meta.file_.c_str(),
                 file);
    std::abort();
  }
  ++changes;
  meta.file_ = file;
  meta.kind_ = kind;
  meta.base_ = base;
  meta.identity_ = identity == IID{} ? IdentityFromName(name) : identity;
  for (const char* type : lateTypes) meta.extended_.push_back(&LateType(type));
  // If two classes share an identity, emplace keeps the first.
  TheDictionary().byIdentity.emplace(meta.identity_, &meta);
  return meta;
}

const KOVMetaClass& KOVMetaClass::LateType(std::string_view name) { return Named(name); }

std::uint64_t KOVMetaClass::Changes() { return changes; }

// May find a class that has been named but not yet defined.
const KOVMetaClass* KOVMetaClass::Find(std::string_view name) {
  const auto& byName = TheDictionary().byName;
  auto found = byName.find(name);
  return found != byName.end() ? found->second : nullptr;
}

const KOVMetaClass* KOVMetaClass::Find(const IID& identity) {
  const auto& byIdentity = TheDictionary().byIdentity;
  auto found = byIdentity.find(identity);
  return found != byIdentity.end() ? found->second : nullptr;
}

// The first part of the path: "host/object/x.h" gives "host". A path without a slash is returned
// whole.
std::string_view KOVMetaClass::Framework() const {
  return std::string_view(file_).substr(0, file_.find('/'));
}

// A class counts as derived from itself.
bool KOVMetaClass::DerivesFrom(const KOVMetaClass& other) const {
  const KOVMetaClass* meta = this;
  while (meta != nullptr && meta != &other) meta = meta->base_;
  return meta != nullptr;
}

// Unlike DerivesFrom, this also accepts the types that the class or one of its bases extends. It
// does not climb from an extended type to that type's own bases.
bool KOVMetaClass::IsAKindOf(const KOVMetaClass& other) const {
  for (const KOVMetaClass* meta = this; meta != nullptr; meta = meta->base_) {
    if (meta == &other || std::ranges::count(meta->extended_, &other) > 0) return true;
  }
  return false;
}

bool KOVMetaClass::IsAKindOf(std::string_view name) const {
  const KOVMetaClass* other = Find(name);
  return other != nullptr && IsAKindOf(*other);
}

void KOVMetaClass::Inherit(const KOVMetaClass& base) const {
  // Refuses a base that derives from this class, or is this class, because the climbs along base_
  // would never end.
  if (base_ == &base || base.DerivesFrom(*this)) return;
  base_ = &base;
  ForgetResolutions();
}

void KOVMetaClass::ForgetResolutions() {
  ++changes;
  auto& types = TheDictionary().withResolutions;
  // Only classes listed here hold memories, so the others need no visit.
  for (const KOVMetaClass* type : types) type->resolved_.clear();
  types.clear();
}

const KOVMetaClass::Registration* KOVMetaClass::Search(const KOVMetaClass& interface) const {
  for (const KOVMetaClass* type = this; type != nullptr; type = type->base_) {
    const Registration* ofDerivedInterface = nullptr;
    for (const Row& row : type->rows_) {
      if (row.interface == &interface) return &row.registration;
      if (row.registration.create != nullptr && row.interface->DerivesFrom(interface)) {
        ofDerivedInterface = &row.registration;
      }
    }
    if (type == &interface) return &kByDerivation;
    if (ofDerivedInterface != nullptr && !DerivesFrom(interface)) return ofDerivedInterface;
  }
  return &kNoAnswer;
}

const KOVMetaClass::Registration* KOVMetaClass::ResolveAndRemember(
    const KOVMetaClass& interface) const {
  // An empty vector means that this class is not yet in the list, so it is entered there once
  // between two calls of ForgetResolutions.
  if (resolved_.empty()) TheDictionary().withResolutions.push_back(this);
  // An interface with index 7 needs 8 slots; the new ones start as null.
  if (resolved_.size() <= interface.index_) resolved_.resize(interface.index_ + 1);
  resolved_[interface.index_] = Search(interface);
  return Resolve(interface);
}

// Sets the row of an interface, or removes it when no registration is given. Returns the former
// registration, with which a caller can restore it.
std::optional<KOVMetaClass::Registration> KOVMetaClass::Register(
    const KOVMetaClass& interface, const std::optional<Registration>& registration) const {
  // Comes first, because adding or erasing can move the rows that remembered pointers lead to.
  ForgetResolutions();
  auto row = std::ranges::find(rows_, &interface, &Row::interface);
  if (row == rows_.end()) {
    if (registration) rows_.push_back({&interface, *registration});
    return std::nullopt;
  }
  Registration replaced = row->registration;
  if (registration) {
    row->registration = *registration;
  } else {
    rows_.erase(row);
  }
  return replaced;
}

std::vector<const KOVMetaClass*> KOVMetaClass::ListInterfaces() const {
  std::vector<const KOVMetaClass*> interfaces;
  for (const KOVMetaClass* type = this; type != nullptr; type = type->base_) {
    for (const Row& row : type->rows_) {
      // Skips a row that a nearer class hides with its own, so an interface is listed at most
      // once.
      if (Resolve(*row.interface) == &row.registration) interfaces.push_back(row.interface);
    }
  }
  return interfaces;
}

// A component registers for itself, any other kind for each type that it extends. The registration
// must name its implementation.
bool KOVFillDictionary::Add(const KOVMetaClass& interface,
                            const KOVMetaClass::Registration& registration) {
  const KOVMetaClass& implementation = *registration.implementation;
  if (implementation.Kind() == ENUMTypeOfClass::Component) {
    implementation.Register(interface, registration);
    return true;
  }
  for (const KOVMetaClass* type : implementation.ExtendedTypes()) {
    type->Register(interface, registration);
  }
  return true;
}

bool KOVFillDictionary::RegisterFunctionCreation(const char* className,
                                                 KOVBaseUnknown* (*create)()) {
  // The first function for a name stays; a second gives false and changes nothing.
  return TheDictionary().creators.emplace(className, create).second;
}

KOVBaseUnknown_var KOVFillDictionary::CreateByName(std::string_view className) {
  const auto& creators = TheDictionary().creators;
  auto found = creators.find(className);
  // The handle takes over the reference that the function returns. An unknown name gives an empty
  // handle.
  return found != creators.end() ? KOVBaseUnknown_var::Adopt(found->second()) : nullptr;
}

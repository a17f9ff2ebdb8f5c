/*
 * Works out which attributes a feature has and shares one layout among features with the same type
 * and keys. Startup objects register types and attributes in a common catalog, and Of later joins
 * a type's keys to those of its base. Layouts are interned by type and key list, so comparing two
 * pointers is enough to compare two layouts. With and Without derive a neighbouring layout in the
 * same way and leave the current one untouched. Attributes must be registered before the first Of
 * for their type, since its result is cached.
 */
#include "KOVLayout.h"

#include <deque>
#include <stdexcept>
#include <unordered_map>

namespace {

// An entry can exist before its type is declared, when added attributes are registered first.
// Until catalog is set, Of treats the type as unknown.
struct Declared {
  std::optional<KOVString> catalog;  // set by the declaration proper, not by added attributes
  std::vector<const KOVAttrKey*> keys;
  const KOVLayout* layout = nullptr;
  KOVFeature_var startup;
};

// Keys live in a deque because layouts point at them, and appending to a deque leaves its elements
// where they are. The layouts are looked up by ordered key lists, so the same keys in another
// order make a different layout.
struct Catalogs {
  std::unordered_map<const KOVMetaClass*, Declared> types;
  std::deque<KOVAttrKey> keys;
  std::map<std::tuple<KOVString, KOVAttrKind, bool>, const KOVAttrKey*> addedKeys;
  std::map<std::pair<const KOVMetaClass*, std::vector<const KOVAttrKey*>>, const KOVLayout*>
      layouts;
};

// Never destroyed: features released during exit still point at their layouts.
Catalogs& TheCatalogs() {
  static auto* catalogs = new Catalogs;
  return *catalogs;
}

KOVValue::Tag TagOf(KOVAttrKind kind) {
  switch (kind) {
    case KOVAttrKind::Real:
      return KOVValue::Tag::Real;
    case KOVAttrKind::String:
      return KOVValue::Tag::Text;
    case KOVAttrKind::Component:
      return KOVValue::Tag::Component;
    case KOVAttrKind::Link:
      return KOVValue::Tag::Link;
    case KOVAttrKind::External:
      return KOVValue::Tag::External;
    default:
      return KOVValue::Tag::Integer;
  }
}

// An integer given for a real attribute is converted, so 1 becomes 1.0 and matches the key's tag.
// A declaration without an initial value gives a value with a key but no content, which the layout
// leaves out of its initial values.
KOVValue InitialValue(const KOVAttrDeclaration& declaration) {
  KOVValue value;
  if (const int* integer = std::get_if<int>(&declaration.initial)) {
    const bool isReal = declaration.kind == KOVAttrKind::Real;
    value = isReal ? KOVValue(static_cast<double>(*integer)) : KOVValue(*integer);
  } else if (const double* real = std::get_if<double>(&declaration.initial)) {
    value = KOVValue(*real);
  } else if (const auto* text = std::get_if<const char*>(&declaration.initial)) {
    value = KOVValue(std::string_view(*text));
  }
  // Set last, because the assignments above replace the whole value.
  value.key = KOVAttr::Named(declaration.name);
  return value;
}

void Declare(const KOVMetaClass& type, std::string_view catalog, const KOVMetaClass& base) {
  TheCatalogs().types[&type].catalog = catalog;
  type.Inherit(base);
}

// Declares the two root types during static initialization. Their base is the plain feature class,
// which is where the recursion in Of ends.
const bool kRoots = [] {
  Declare(KOVMetaClass::LateType(kFeatureType), "", KOVFeature::MetaObject());
  Declare(KOVMetaClass::LateType(kContainerType), "", KOVFeature::MetaObject());
  return true;
}();

}  // namespace

// The cast relies on KOVAttrKey being the class behind each key passed in.
KOVAttr::KOVAttr(const KOVISpecAttrKey* key)
    : KOVAttr(key != nullptr ? static_cast<const KOVAttrKey*>(key)->id : KOVAttr("")) {}

// The id is computed from name and the tag from kind, so the class must go on declaring those
// members first.
KOVAttrKey::KOVAttrKey(const KOVAttrDeclaration& declaration)
    : name(declaration.name),
      id(KOVAttr::Named(name)),
      kind(declaration.kind),
      tag(TagOf(kind)),
      isList(declaration.isList),
      isInput(declaration.isInput),
      initial(InitialValue(declaration)) {}

KOVStartup::KOVStartup(const char* lateType, const char* catalog, const char* base,
                       Attributes attributes)
    : KOVStartup(lateType, attributes) {
  Declare(type_, catalog, KOVMetaClass::LateType(base));
}

// Only adds keys and sets no catalog, so it can extend a type whose declaration proper has yet to
// run.
KOVStartup::KOVStartup(const char* lateType, Attributes attributes)
    : type_(KOVMetaClass::LateType(lateType)) {
  Catalogs& catalogs = TheCatalogs();
  for (const KOVAttrDeclaration& attribute : attributes) {
    catalogs.types[&type_].keys.push_back(&catalogs.keys.emplace_back(attribute));
  }
}

KOVLayout::KOVLayout(const KOVMetaClass& type, std::vector<const KOVAttrKey*> keys)
    : type_(&type),
      isContainer_(type.IsAKindOf(kContainerType)),
      keys_(std::move(keys)),
      inputs_{KOVFeature::kReference} {
  // At least half of the slots stay empty, which guarantees that a search in SlotOf ends. Five
  // keys, for example, double 4 to 8 and then to 16, as 8 is less than 10.
  std::size_t slots = 4;
  while (slots < 2 * keys_.size()) slots *= 2;
  byId_.assign(slots, nullptr);
  mask_ = slots - 1;
  for (const KOVAttrKey* key : keys_) {
    const KOVAttrKey*& slot = byId_[SlotOf(key->id)];
    if (slot != nullptr) {
      throw std::logic_error(std::string(type.Name()) + " has the attribute " + key->name +
                             " twice");
    }
    slot = key;
    if (key->isInput) inputs_.push_back(key->id);
    if (key->initial.GetTag() != KOVValue::Tag::None) initialValues_.push_back(key->initial);
  }
}

// If the constructor throws over a duplicate attribute, the map keeps a null entry, and the next
// call with these keys tries again.
const KOVLayout* KOVLayout::Shared(const KOVMetaClass& type, std::vector<const KOVAttrKey*> keys) {
  const KOVLayout*& layout = TheCatalogs().layouts[{&type, keys}];
  if (layout == nullptr) layout = new KOVLayout(type, std::move(keys));
  return layout;
}

const KOVLayout* KOVLayout::Of(const KOVMetaClass& lateType) {
  auto found = TheCatalogs().types.find(&lateType);
  if (found == TheCatalogs().types.end() || !found->second.catalog) return nullptr;
  Declared& declared = found->second;
  if (declared.layout != nullptr) return declared.layout;

  std::vector<const KOVAttrKey*> keys;
  if (lateType.Base() != &KOVFeature::MetaObject()) {
    // Inherited keys come first and the type's own follow. When the base is not declared, nothing
    // is cached, so a later call can still succeed.
    const KOVLayout* base = Of(*lateType.Base());
    if (base == nullptr) return nullptr;
    keys = base->keys_;
  }
  keys.insert(keys.end(), declared.keys.begin(), declared.keys.end());
  return declared.layout = Shared(lateType, std::move(keys));
}

const KOVLayout* KOVLayout::OfContainer(std::string_view lateType, std::string_view base) {
  const KOVMetaClass& type = KOVMetaClass::LateType(lateType);
  if (type.Base() == nullptr && type.Kind() == ENUMTypeOfClass::LateType) {
    // An unknown base is declared too, directly under the root container type. Asking for a new A
    // with a new B as base declares B first and then A. If the base turns out to be no container,
    // the type stays undeclared.
    const KOVLayout* inherited = OfContainer(base.empty() ? kContainerType : base, {});
    if (inherited != nullptr) Declare(type, "", inherited->Type());
  }
  const KOVLayout* layout = Of(type);
  return layout != nullptr && layout->IsContainer() ? layout : nullptr;
}

// Looks the type up without creating it. The startup's feature is made on the first successful
// request, outside any container, and reused from then on.
KOVFeature* KOVLayout::FindStartup(std::string_view lateType, std::string_view catalog) {
  const KOVMetaClass* type = KOVMetaClass::Find(lateType);
  const KOVLayout* layout = type != nullptr ? Of(*type) : nullptr;
  if (layout == nullptr || layout->IsContainer()) return nullptr;
  Declared& declared = TheCatalogs().types[type];
  if (declared.catalog != catalog) return nullptr;
  if (!declared.startup) declared.startup = KOVNew<KOVPlainFeature>(*layout, nullptr);
  return declared.startup.Get();
}

const KOVAttrKey* KOVLayout::Find(KOVAttr id) const {
  if (id == KOVFeature::kName || id == KOVFeature::kReference) {
    static const auto* name = &TheCatalogs().keys.emplace_back(attr::String("$name"));
    static const auto* reference = &TheCatalogs().keys.emplace_back(attr::Link("$reference"));
    return id == KOVFeature::kName ? name : reference;
  }
  return byId_[SlotOf(id)];
}

// Steps past slots taken by other ids and wraps at the end: with 8 slots, a hash of 15 starts at
// slot 7 and goes on to slot 0.
std::size_t KOVLayout::SlotOf(KOVAttr id) const {
  const std::size_t hash = std::hash<KOVAttr>{}(id);
  std::size_t at = hash & mask_;
  while (byId_[at] != nullptr && byId_[at]->id != id) at = (at + 1) & mask_;
  return at;
}

// Reusing the key for an equal name, kind and list flag lets two features that gain the same
// attribute share a layout. The other properties come from the first such declaration. A name that
// the layout already has makes the constructor throw.
const KOVLayout* KOVLayout::With(const KOVAttrDeclaration& declaration) const {
  Catalogs& catalogs = TheCatalogs();
  const KOVAttrKey*& key =
      catalogs.addedKeys[{KOVString(declaration.name), declaration.kind, declaration.isList}];
  if (key == nullptr) key = &catalogs.keys.emplace_back(declaration);
  std::vector<const KOVAttrKey*> keys = keys_;
  keys.push_back(key);
  return Shared(*type_, std::move(keys));
}

// An id that is not among the keys removes nothing and yields this same layout. Removing the key
// that With has just added leads back to the layout before it.
const KOVLayout* KOVLayout::Without(KOVAttr id) const {
  std::vector<const KOVAttrKey*> keys = keys_;
  std::erase(keys, Find(id));
  return Shared(*type_, std::move(keys));
}

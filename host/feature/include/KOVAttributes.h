// The attributes of features, which hold all the state of a document.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "KOVObjectModel.h"

KOV_HANDLES(KOVISpecAttrKey, KOVISpecAttrAccess, KOVISpecAttribute, KOVIResolvableLink);

enum class KOVAttrKind {
  Boolean = 1,
  Byte = 2,
  Integer = 3,
  Real = 4,
  String = 5,
  /// Points at a feature. Within a document the target knows it, and deleting the target unsets it.
  /// A target in another document is only held, and reads as null while it is deleted.
  Link = 6,
  /// Holds any object, usually of another document. It is never unset behind its owner's back.
  External = 7,
  List = 25,
  /// Owns a feature, which has one father and is deleted with it.
  Component = 26,
};

/// Describes one attribute of a feature.
class KOVISpecAttrKey : public KOVBaseUnknown {
  KOV_INTERFACE(KOVISpecAttrKey, KOVBaseUnknown);

 public:
  virtual const KOVUnicodeString& GetName() const = 0;
  virtual KOVAttrKind GetType() const = 0;
  /// The kind of a list's members; for any other attribute, its own kind.
  virtual KOVAttrKind GetListType() const = 0;
};

/// Names an attribute, by a literal (at no cost at run time) or by its key. A null key names none.
class KOVAttr {
 public:
  consteval KOVAttr(const char* name) : id_(Hash(name)) {}
  KOVAttr(const KOVISpecAttrKey* key);
  KOVAttr(const KOVISpecAttrKey_var& key) : KOVAttr(key.Get()) {}
  static constexpr KOVAttr Named(std::string_view name) { return KOVAttr(Hash(name)); }

  bool operator==(const KOVAttr&) const = default;

 private:
  friend struct std::hash<KOVAttr>;

  constexpr explicit KOVAttr(std::uint32_t id) : id_(id) {}
  static constexpr std::uint32_t Hash(std::string_view name) {
    std::uint32_t hash = 0x811C9DC5;
    for (unsigned char letter : name) hash = (hash ^ letter) * 0x01000193;
    return hash;
  }

  std::uint32_t id_;
};

/// The id is a hash of the name already.
template <>
struct std::hash<KOVAttr> {
  std::size_t operator()(KOVAttr attr) const noexcept { return attr.id_; }
};

/// How far a read goes to reach the target of an external link: only `Load` loads it.
enum class KOVFlavorParam { Load = 0, Loaded = 2, Described = 3 };

/// The target of a link exists, but must be loaded before it can be read.
constexpr auto KOV_E_TARGET_UNLOADED = static_cast<HRESULT>(0x80040204);

/// The stored form of an external link whose target may be out of memory.
class KOVIResolvableLink : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIResolvableLink, KOVBaseUnknown);

 public:
  virtual HRESULT Resolve(bool load, KOVBaseUnknown_var& target) = 0;
};

/// Reads and writes attributes.
///
/// Reading what is not there gives 0, false, an empty text or null. A write answers E_INVALIDARG
/// for an unknown attribute, the wrong kind or a bad index, E_FAIL on a deleted feature, and then
/// changes nothing. Lists count from 1. Index 0 reads a list's first member and appends to it;
/// another index inserts a feature there, and replaces any other value.
class KOVISpecAttrAccess : public KOVBaseUnknown {
  KOV_INTERFACE(KOVISpecAttrAccess, KOVBaseUnknown);

 public:
  virtual KOVISpecAttrKey_var FindKey(std::string_view name) const = 0;
  virtual KOVList<KOVISpecAttrKey_var> ListKeys() const = 0;
  virtual bool HasKey(KOVAttr key) const = 0;
  /// An empty list holds no value.
  virtual bool HasValue(KOVAttr key) const = 0;
  /// A single value counts as a list of one.
  virtual int GetListSize(KOVAttr key) const = 0;

  /// Gives this one feature a further attribute; null when the name is taken.
  virtual KOVISpecAttrKey_var AddKey(std::string_view name, KOVAttrKind kind,
                                     KOVAttrKind memberKind = {}) = 0;
  virtual HRESULT RemoveKey(KOVAttr key) = 0;

  /// Booleans and bytes are integers too.
  virtual int GetInteger(KOVAttr key, int index = 0) const = 0;
  virtual HRESULT SetInteger(KOVAttr key, int value, int index = 0) = 0;
  bool GetBoolean(KOVAttr key) const { return GetInteger(key) != 0; }
  HRESULT SetBoolean(KOVAttr key, bool value) { return SetInteger(key, value ? 1 : 0); }

  virtual double GetDouble(KOVAttr key, int index = 0) const = 0;
  virtual HRESULT SetDouble(KOVAttr key, double value, int index = 0) = 0;
  virtual std::vector<double> GetDoubles(KOVAttr key) const = 0;
  /// Replaces the whole list.
  virtual HRESULT SetDoubles(KOVAttr key, std::span<const double> values) = 0;

  virtual KOVUnicodeString GetString(KOVAttr key, int index = 0) const = 0;
  virtual HRESULT SetString(KOVAttr key, std::string_view value, int index = 0) = 0;

  /// The feature under a component or link, ready to be converted to any interface.
  virtual KOVBaseUnknown_var GetSpecObject(KOVAttr key, int index = 0) const = 0;
  /// All of them, without those that are deleted.
  virtual KOVListValKOVBaseUnknown_var GetSpecObjects(KOVAttr key) const = 0;
  /// A component must be of the same document, and is refused with E_FAIL while it has a father.
  virtual HRESULT SetSpecObject(KOVAttr key, const KOVBaseUnknown_var& feature, int index = 0) = 0;
  /// A position of the feature in the list, or 0.
  virtual int GetPosition(KOVAttr key, const KOVBaseUnknown_var& feature) const = 0;
  virtual HRESULT SetListPosition(KOVAttr key, const KOVBaseUnknown_var& feature, int position) = 0;

  /// A stored KOVIResolvableLink gives its target. E_FAIL when nothing or a deleted object is
  /// stored.
  virtual HRESULT GetExternalObject(KOVAttr key, KOVFlavorParam flavour, KOVBaseUnknown_var& object,
                                    int index = 0) const = 0;
  /// A feature of a closed document may be stored too: it still names what it was.
  virtual HRESULT SetExternalObject(KOVAttr key, const KOVBaseUnknown_var& object,
                                    int index = 0) = 0;

  /// These three delete nothing: a component that is let go, or replaced, lives on without a
  /// father.
  virtual HRESULT Unset(KOVAttr key) = 0;
  virtual HRESULT UnsetAt(KOVAttr key, int index) = 0;
  virtual HRESULT UnsetSpecObject(KOVAttr key, const KOVBaseUnknown_var& feature) = 0;

  /// The father, then each feature of the document once per link to this one, where they answer.
  virtual KOVListValKOVBaseUnknown_var ListPointingObjects(const IID& interface) const = 0;
};

/// One attribute of one feature.
class KOVISpecAttribute : public KOVBaseUnknown {
  KOV_INTERFACE(KOVISpecAttribute, KOVBaseUnknown);

 public:
  KOVISpecAttribute(KOVISpecAttrAccess_var feature, KOVAttr key)
      : feature_(std::move(feature)), key_(key) {}

  int GetInteger() const { return feature_->GetInteger(key_); }
  HRESULT SetInteger(int value) { return feature_->SetInteger(key_, value); }

  int GetSize() const { return feature_->GetListSize(key_); }
  KOVBaseUnknown_var GetSpecObject(int index = 0) const {
    return feature_->GetSpecObject(key_, index);
  }
  KOVListValKOVBaseUnknown_var GetSpecObjects() const { return feature_->GetSpecObjects(key_); }
  HRESULT SetSpecObject(const KOVBaseUnknown_var& feature, int index = 0) {
    return feature_->SetSpecObject(key_, feature, index);
  }
  HRESULT UnsetAt(int index) { return feature_->UnsetAt(key_, index); }

 private:
  KOVISpecAttrAccess_var feature_;
  KOVAttr key_;
};

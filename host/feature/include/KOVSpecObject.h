// Features: their place in a document, their update, their instances and their removal.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>

#include "KOVAttributes.h"
#include "KOVObjectModel.h"

KOV_HANDLES(KOVISpecObject, LifeCycleObject, KOVIContainer, KOVIAlias, KOVIDescendants,
            KOVIFeatureBuild, KOVIReplayObserver);

using KOVListValKOVISpecObject_var = KOVList<KOVISpecObject_var>;

namespace KOV {
/// What `Update` and `Build` answer. Any value but 0 is a failure.
constexpr int kUpdateSucceeded = 0;
constexpr int kUpdateFailed = 1;
}  // namespace KOV

class KOVISpecObject : public KOVBaseUnknown {
  KOV_INTERFACE(KOVISpecObject, KOVBaseUnknown);

 public:
  /// A new feature of this one's type, without a father. Its reference is this feature, unless this
  /// is a startup; it takes none of the reference's values.
  virtual KOVISpecObject_var Instanciate(const KOVUnicodeString& name,
                                         const KOVIContainer_var& container, int option = 0) = 0;
  virtual KOVISpecObject_var GetReference() const = 0;

  virtual KOVUnicodeString GetName() const = 0;
  virtual HRESULT SetName(const KOVUnicodeString& name) = 0;
  /// The name, or for a feature without one its type and number.
  virtual KOVUnicodeString GetDisplayName() const = 0;
  virtual bool IsSubTypeOf(std::string_view lateType) const = 0;

  virtual KOVISpecObject_var GetFather() const = 0;
  virtual KOVIContainer_var GetFeatContainer() const = 0;

  virtual KOVISpecAttribute_var GetAttribute(std::string_view name) const = 0;
  virtual KOVISpecAttribute_var AddAttribute(std::string_view name, KOVAttrKind kind,
                                             KOVAttrKind memberKind = {}) = 0;

  /// Deletes `component` through its LifeCycleObject. `closing` is 0 unless the document is
  /// closing.
  virtual void Remove(const KOVBaseUnknown_var& component, int closing = 0) = 0;

  /// Updates the components, builds this feature if it is out of date, and marks it up to date.
  virtual int Update(const KOVBaseUnknown_var& domain = {}) = 0;
  virtual int Build() = 0;
  /// False once the feature, one of its components or one of its own inputs has changed.
  virtual bool IsUpToDate() const = 0;
  /// Marking a feature out of date marks its fathers too.
  virtual void SetUpToDate(bool upToDate) = 0;
  /// Whether `other` changed after this feature was last changed or updated.
  virtual bool IsOlderThan(const KOVBaseUnknown_var& other) const = 0;
};

class LifeCycleObject : public KOVBaseUnknown {
  KOV_INTERFACE(LifeCycleObject, KOVBaseUnknown);

 public:
  /// Deletes the feature with its components, and unsets the links to them.
  virtual void remove(int closing = 0) = 0;
};

/// Answered by the features that compute something when they are built.
class KOVIFeatureBuild : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIFeatureBuild, KOVBaseUnknown);

 public:
  virtual HRESULT Build() = 0;
};

/// Answered by the features that want to know that an undo, redo or abort has changed their values.
class KOVIReplayObserver : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIReplayObserver, KOVBaseUnknown);

 public:
  virtual void OnReplayed() = 0;
};

/// The name under which the user sees an object.
class KOVIAlias : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIAlias, KOVBaseUnknown);

 public:
  virtual void SetAlias(const KOVUnicodeString& alias) = 0;
  virtual KOVUnicodeString GetAlias() = 0;
};

/// The ordered children of a feature. A type is the name of an interface; listings append.
class KOVIDescendants : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDescendants, KOVBaseUnknown);

 public:
  virtual void Append(const KOVISpecObject_var& child) = 0;
  virtual void Prepend(const KOVISpecObject_var& child) = 0;
  virtual void AddChild(const KOVISpecObject_var& child, int position) = 0;
  virtual void RemoveChild(const KOVISpecObject_var& child) = 0;
  virtual int GetPosition(const KOVISpecObject_var& child) = 0;
  virtual void ChangePosition(const KOVISpecObject_var& child, int position) = 0;
  virtual KOVISpecObject_var GetChildAtPosition(int position) = 0;
  virtual int GetNumberOfChildren() = 0;
  virtual void GetDirectChildren(const char* type, KOVListValKOVISpecObject_var& children) = 0;
  virtual void GetAllChildren(const char* type, KOVListValKOVISpecObject_var& children) = 0;
};

/// How every feature answers KOVISpecObject and LifeCycleObject, and the base of the extensions
/// that answer them differently.
class KOVSpecObjectExt : public KOVISpecObject {
  KOV_CLASS(KOVSpecObjectExt, KOVISpecObject, DataExtension, "KOVSpec");

 public:
  KOVISpecObject_var Instanciate(const KOVUnicodeString& name, const KOVIContainer_var& container,
                                 int option = 0) override;
  KOVISpecObject_var GetReference() const override;
  KOVUnicodeString GetName() const override;
  HRESULT SetName(const KOVUnicodeString& name) override;
  KOVUnicodeString GetDisplayName() const override;
  bool IsSubTypeOf(std::string_view lateType) const override;
  KOVISpecObject_var GetFather() const override;
  KOVIContainer_var GetFeatContainer() const override;
  KOVISpecAttribute_var GetAttribute(std::string_view name) const override;
  KOVISpecAttribute_var AddAttribute(std::string_view name, KOVAttrKind kind,
                                     KOVAttrKind memberKind = {}) override;
  void Remove(const KOVBaseUnknown_var& component, int closing = 0) override;
  int Update(const KOVBaseUnknown_var& domain = {}) override;
  int Build() override;
  bool IsUpToDate() const override;
  void SetUpToDate(bool upToDate) override;
  bool IsOlderThan(const KOVBaseUnknown_var& other) const override;

  virtual void remove(int closing = 0);

 protected:
  /// Erases the feature, as the last step of a removal: where a deletion of what holds it asked for
  /// that removal, the deletion goes on with the feature in its own walk, in the same order.
  void EraseAsLastStep();
};

/// Tells the update that the answers of `implementation`, a class that answers KOVISpecObject,
/// update as every feature does: their stale components first, then their own Build.
void KOVNoteStandardUpdate(const KOVMetaClass& implementation);

/// Declares so for C, which must then keep the Update of every feature. An update walks the
/// components of such features itself, without a call for each level of their nesting.
template <class C>
  requires std::same_as<decltype(&C::Update), decltype(&KOVSpecObjectExt::Update)>
bool KOVUpdatesAsEveryFeature() {
  KOVNoteStandardUpdate(C::MetaObject());
  return true;
}

/// Adds the operations of KOVIDescendants, over one list of components.
class KOVSpecDescendantsExt : public KOVSpecObjectExt {
 public:
  virtual void Append(const KOVISpecObject_var& child) { AddChild(child, 0); }
  virtual void Prepend(const KOVISpecObject_var& child) { AddChild(child, 1); }
  virtual void AddChild(const KOVISpecObject_var& child, int position);
  virtual void RemoveChild(const KOVISpecObject_var& child);
  virtual int GetPosition(const KOVISpecObject_var& child);
  virtual void ChangePosition(const KOVISpecObject_var& child, int position);
  virtual KOVISpecObject_var GetChildAtPosition(int position);
  virtual int GetNumberOfChildren();
  virtual void GetDirectChildren(const char* type, KOVListValKOVISpecObject_var& children);
  virtual void GetAllChildren(const char* type, KOVListValKOVISpecObject_var& children);

 protected:
  virtual KOVAttr ChildListKey() const = 0;
};

/// The alias of every feature: its name, which shows as its display name.
class KOVEOsmAlias : public KOVIAlias {
  KOV_CLASS(KOVEOsmAlias, KOVIAlias, CachedExtension, "KOVSpec");

 public:
  void SetAlias(const KOVUnicodeString& alias) override;
  KOVUnicodeString GetAlias() override;
};

class KOVSpecObjServices {
 public:
  /// The instances within the reference's own document, oldest first.
  static KOVListValKOVISpecObject_var ListInstances(const KOVBaseUnknown_var& reference);
  static int CountInstances(const KOVBaseUnknown_var& reference);
  /// A null reference makes the instance a plain feature.
  static HRESULT PlugInstanceToReference(const KOVBaseUnknown_var& instance,
                                         const KOVBaseUnknown_var& reference);
  /// Whether the feature is in the middle of its removal.
  static bool WillBeRemoved(const KOVBaseUnknown_var& feature);
  /// Differs after any edit of any feature's state but an update, and after each state that an
  /// undo, redo, abort or close puts back: what was read from features holds while it stays.
  static std::uint64_t Edits();
};

/// Deletes a feature the way a user would: its father, if it has one, is asked to remove it.
/// E_FAIL when the feature is still there afterwards.
HRESULT KOVFEDelete(const KOVBaseUnknown_var& feature);

/// S_OK for a startup, E_FAIL for anything else.
HRESULT KOVSpecIsAStartUp(const KOVBaseUnknown_var& feature);

/// Finds a startup in its catalog.
class KOVOsmSUHandler {
 public:
  KOVOsmSUHandler(std::string_view startup, std::string_view client, std::string_view catalog);
  /// From a reference of the form "`Sheet`#10@`DraftCatalog.feat`".
  KOVOsmSUHandler(std::string_view reference, std::string_view client);

  HRESULT RetrieveSU(KOVISpecObject_var& startup) const;
  HRESULT Instanciate(KOVISpecObject_var& feature, const KOVIContainer_var& container,
                      const KOVUnicodeString& name = {}) const;

 private:
  KOVString startup_;
  KOVString catalog_;
};

/// Appends every feature below the feature of `extension` that answers `type`, each before its own
/// components, as GetAllChildren lists them. A feature that `enters` refuses is left out, and all
/// below it.
void KOVAppendAllBelow(const KOVBaseUnknown* extension, std::string_view type,
                       KOVListValKOVISpecObject_var& list,
                       const std::function<bool(const KOVBaseUnknown_var&)>& enters = {});

/// An object's alias as an argument of a trace, which looks it up only when it prints.
KOVUnicodeString KOVAliasOf(const KOVBaseUnknown_var& object);
inline auto __KOVDbiAliasName(const KOVBaseUnknown_var& object) {
  return [object = object.Get()] { return KOVAliasOf(object); };
}

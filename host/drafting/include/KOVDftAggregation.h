// Families of objects, such as dittos, that a view, detail or sub-sketch keeps among its children.
#pragma once

#include "KOVSpecObject.h"

KOV_HANDLES(KOVIDftAggregatedObject, KOVIDftFamilyOwner, KOVIDittoOwner, KOVIFixTogetherOwner,
            KOVI2DFixTogether);

class KOVIDftAggregatedObject : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftAggregatedObject, KOVBaseUnknown);

 public:
  /// Moves the object under `owner`. E_INVALIDARG when that is no owner of its family.
  virtual HRESULT AddToOwner(const KOVBaseUnknown_var& owner) = 0;
};

/// What the owners of all families have in common. Ask for the interface of one family.
class KOVIDftFamilyOwner : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftFamilyOwner, KOVBaseUnknown);

 public:
  /// Takes the object from its present father, if it has one. S_FALSE when it is here already, and
  /// E_INVALIDARG when it is not of the family, is of another document or holds this owner.
  virtual HRESULT Append(const KOVBaseUnknown_var& object) = 0;
  /// Lets the object go, without deleting it.
  virtual HRESULT Remove(const KOVBaseUnknown_var& object) = 0;
  virtual KOVListValKOVBaseUnknown_var GetListAggregatedObject() = 0;
};

class KOVIDittoOwner : public KOVIDftFamilyOwner {
  KOV_INTERFACE(KOVIDittoOwner, KOVIDftFamilyOwner);
};

class KOVIFixTogetherOwner : public KOVIDftFamilyOwner {
  KOV_INTERFACE(KOVIFixTogetherOwner, KOVIDftFamilyOwner);
};

/// A group of 2D elements that are fixed together ("2DFixTogether").
class KOVI2DFixTogether : public KOVBaseUnknown {
  KOV_INTERFACE(KOVI2DFixTogether, KOVBaseUnknown);

 public:
  virtual HRESULT AddElement(const KOVBaseUnknown_var& element) = 0;
  virtual KOVListValKOVBaseUnknown_var ListElements() = 0;
};

/// Base of the extensions that answer KOVIDftAggregatedObject.
class KOVEDftAggrObjectAdapter : public KOVBaseUnknown {
 public:
  virtual HRESULT AddToOwner(const KOVBaseUnknown_var& owner);
  /// An interface derived from KOVIDftFamilyOwner.
  virtual const IID& GetOwnerInterfaceID() const = 0;
};

/// Base of the extensions that answer the owner interface of a family.
class KOVEDftFamilyOwnerAdapter : public KOVBaseUnknown {
 public:
  virtual HRESULT Append(const KOVBaseUnknown_var& object);
  virtual HRESULT Remove(const KOVBaseUnknown_var& object);
  virtual KOVListValKOVBaseUnknown_var GetListAggregatedObject();

  virtual const IID& GetOwnerInterfaceID() const = 0;
  /// The interface that the members of the family answer.
  virtual const char* GetAggregatedObjectInterfaceName() const = 0;

 protected:
  /// Tells the viewers that an object has come, or is about to go.
  virtual void ManageRedrawGraph(const KOVBaseUnknown_var& object, bool added);
  /// Whether `object` may come under this owner.
  virtual bool CheckValidityOwner(const KOVBaseUnknown_var& object) const;
  /// Where a new member goes in the list; 0 is the end.
  virtual int GetInsertionIndex() const { return 0; }
  /// The list of components that holds the family, perhaps among other features.
  virtual KOVAttr GetListKey() const = 0;

 private:
  bool IsOfFamily(const KOVBaseUnknown& object) const;

  mutable const KOVMetaClass* family_ = nullptr;  // the interface, once it is known by its name
};

/// An owner that keeps the family in the list of its children.
class KOVEViewFamilyOwnerAdapter : public KOVEDftFamilyOwnerAdapter {
 protected:
  KOVAttr GetListKey() const override { return "_FtrList"; }
};

// The ways to name the target of a link in a product structure.
//
// All of them say the same three things: a path of instances from a root, an instance of a
// representation at the end of that path, and a leaf. Any of the three may be missing.
#pragma once

#include "KOVDocument.h"
#include "KOVProductStructure.h"

KOV_HANDLES(PLMIOmbVirtualObjectDescriptorFactory, KOVIOmbVirtualObject, KOVOmbObjectInContext,
            KOVIPrdLinkableObjectMediator, KOVIPrdLinkableObjectFactory, KOVIPLOInfo,
            KOVIPLOInfoFactory, PLMI3DPositionServices, KOVIPLMLinkable, KOVIConnection);

enum class KOVPLOType {
  None = 0,
  Instance = 1,
  Representation = 2,
  /// Something inside a representation.
  Element = 3,
  /// A leaf outside any representation, such as a root.
  Object = 4,
};

class PLMIOmbVirtualObjectDescriptor : public KOVBaseUnknown {
  KOV_INTERFACE(PLMIOmbVirtualObjectDescriptor, KOVBaseUnknown);

 public:
  struct Composition {
    bool path;
    bool repInstance;
    bool leaf;
  };

  virtual HRESULT SetPath(const KOVListValKOVIPLMComponent_var& path) = 0;
  virtual HRESULT SetRepInstance(const KOVIPLMComponent_var& instance) = 0;
  /// An occurrence is no leaf: it stands for its own path and representation.
  virtual HRESULT SetLeaf(const KOVBaseUnknown_var& leaf) = 0;
  /// Lets go of path, representation and leaf.
  virtual HRESULT Reset() = 0;

  /// S_FALSE for an empty path.
  virtual HRESULT GetPath(KOVListValKOVIPLMComponent_var& path) const = 0;
  virtual KOVIPLMComponent_var GetRepInstance() const = 0;
  virtual KOVBaseUnknown_var GetLeaf() const = 0;
  virtual KOVIPLMComponent_var GetRoot() const = 0;
  virtual Composition GetComposition() const = 0;
  virtual HRESULT GetObjectInContext(KOVOmbObjectInContext** out) const = 0;
};

/// The component "PLMOmbVirtualObjectDescriptorFactory". Descriptors compare by value.
class PLMIOmbVirtualObjectDescriptorFactory : public KOVBaseUnknown {
  KOV_INTERFACE(PLMIOmbVirtualObjectDescriptorFactory, KOVBaseUnknown);

 public:
  virtual PLMIOmbVirtualObjectDescriptor_var CreateDescriptor() const = 0;
};

/// What a stored link to a place in a structure reads back as.
class KOVIOmbVirtualObject : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIOmbVirtualObject, KOVBaseUnknown);

 public:
  virtual HRESULT GetPathComponents(KOVListValKOVIPLMComponent_var& path) const = 0;
  virtual KOVIPLMComponent_var GetRepComponent() const = 0;
};

class KOVOmbObjectInContext : public KOVIOmbVirtualObject {
  KOV_INTERFACE(KOVOmbObjectInContext, KOVIOmbVirtualObject);

 public:
  virtual KOVBaseUnknown_var GetLeaf() const = 0;
};

/// A product linkable object (PLO): a target that has been checked against the structure.
class KOVIPrdLinkableObjectMediator : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIPrdLinkableObjectMediator, KOVBaseUnknown);

 public:
  /// E_FAIL for an empty path.
  virtual HRESULT GetPath(KOVListValKOVIPrdObject_var& path) const = 0;
  virtual KOVIPrdRepInstance_var GetRepInstance() const = 0;
  virtual KOVBaseUnknown_var GetTarget() const = 0;
  /// The last instance of the path.
  virtual KOVIPrdObject_var GetProductInstance() const = 0;
  virtual KOVIPrdObject_var GetRootReference() const = 0;
  virtual KOVPLOType GetType() const = 0;
  /// From the target's own coordinates to the root's.
  virtual HRESULT GetTransformation(KOVMathTransformation& transformation) const = 0;
};

/// The component "KOVPrdLOFactory".
class KOVIPLOInfoFactory : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIPLOInfoFactory, KOVBaseUnknown);

 public:
  /// Which changes of the target the owner of a link wants to follow. This host reports them all.
  enum class UpdateContract { Default = 0 };

  virtual KOVIPLOInfo_var CreatePLOInfo() const = 0;
  /// A validated info; null when the object is no valid target.
  virtual KOVIPLOInfo_var CreatePLOInfo(const KOVOmbObjectInContext_var& object) const = 0;
};

/// A PLO in the making.
class KOVIPLOInfo : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIPLOInfo, KOVBaseUnknown);

 public:
  /// E_INVALIDARG for a path with a null member.
  virtual HRESULT SetPath(const KOVListValKOVIPrdObject_var& path) = 0;
  virtual HRESULT SetRepInstance(const KOVILinkableObject_var& instance) = 0;
  virtual HRESULT SetLeaf(const KOVBaseUnknown_var& leaf) = 0;
  virtual void SetUpdateContract(KOVIPLOInfoFactory::UpdateContract contract) = 0;

  /// Checks that each part lies in the one before it. A failure leaves a last error.
  virtual HRESULT Validate() = 0;

  virtual KOVPLOType GetType() const = 0;
  /// These two need a valid info.
  virtual KOVIPrdLinkableObjectMediator_var GetPLO() const = 0;
  virtual HRESULT GetObjectInContext(KOVOmbObjectInContext** out) const = 0;
};

class KOVIPrdLinkableObjectFactory : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIPrdLinkableObjectFactory, KOVBaseUnknown);

 public:
  /// Null unless the parts name something in `root`. The leaf of a root's own PLO is that root.
  virtual KOVIPrdLinkableObjectMediator_var CreatePLO(
      const KOVIPrdObject_var& root, const KOVListValKOVIPrdObject_var& path,
      const KOVIPrdRepInstance_var& repInstance, const KOVBaseUnknown_var& leaf,
      KOVIPLOInfoFactory::UpdateContract contract) const = 0;
  /// The instances from the object's root down to it.
  virtual KOVListValKOVIPrdObject_var GetPath(const KOVIPrdObject_var& object) const = 0;
};

KOVIPrdLinkableObjectFactory_var KOVGetPLOFactory();

/// The component "PLM3DPositionServices".
class PLMI3DPositionServices : public KOVBaseUnknown {
  KOV_INTERFACE(PLMI3DPositionServices, KOVBaseUnknown);

 public:
  /// Composes the positions along a path of instances.
  virtual HRESULT ComputePosition(const KOVListValKOVIPLMComponent_var& path,
                                  KOVMathTransformation& position) const = 0;
};

/// The component "KOVPLMLinkable".
class KOVIPLMLinkable : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIPLMLinkable, KOVBaseUnknown);

 public:
  /// A component itself, the instance or root of an occurrence, the representation of a feature.
  virtual KOVIPLMComponent_var GetComponent(const KOVILinkableObject_var& object) const = 0;
};

/// Marks a component that relates others, and lies in no representation.
class KOVIConnection : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIConnection, KOVBaseUnknown);
};

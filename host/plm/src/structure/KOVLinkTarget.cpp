#include "KOVLinkTarget.h"

#include "KOVError.h"
#include "KOVFeature.h"
#include "ties/KOVIOmbVirtualObject.h"
#include "ties/KOVIPLOInfo.h"
#include "ties/KOVIPrdLinkableObjectMediator.h"
#include "ties/KOVOmbObjectInContext.h"
#include "ties/PLMIOmbVirtualObjectDescriptor.h"

namespace {

using UpdateContract = KOVIPLOInfoFactory::UpdateContract;

const KOVMsgCatalog kLinkErrors{
    "KOVLinkError", {{"InvalidTarget", "The link names nothing in the product structure."}}};

HRESULT ComposePositions(const KOVListValKOVIPLMComponent_var& path,
                         KOVMathTransformation& position) {
  KOVMathTransformation composed;
  for (const KOVIPLMComponent_var& component : path) {
    const KOVProductInstance_var instance = component;
    if (!instance) return E_FAIL;
    composed = composed * instance->Position();
  }
  position = composed;
  return S_OK;
}

/// The base of the four forms of a target. Two of one form are equal when their targets are.
class KOVTargetHolder : public KOVBaseUnknown {
  KOV_CLASS(KOVTargetHolder, KOVBaseUnknown, Component);

 public:
  explicit KOVTargetHolder(KOVLinkTarget target = {}) : target_(std::move(target)) {}
  const KOVLinkTarget& Target() const { return target_; }

  bool IsEqual(const KOVBaseUnknown* other) const override {
    const KOVHandle<KOVTargetHolder> holder = other;
    return holder && &holder->GetMetaObject() == &GetMetaObject() && holder->target_ == target_;
  }

  HRESULT GetPathComponents(KOVListValKOVIPLMComponent_var& path) const {
    path = target_.path;
    return path.IsEmpty() ? S_FALSE : S_OK;
  }
  KOVIPLMComponent_var GetRepComponent() const { return target_.repInstance; }
  KOVBaseUnknown_var GetRepInstance() const { return target_.repInstance; }
  KOVBaseUnknown_var GetLeaf() const { return target_.leaf; }
  KOVPLOType GetType() const { return target_.Type(); }
  HRESULT GetObjectInContext(KOVOmbObjectInContext** out) const;

  HRESULT SetRepInstance(const KOVIPLMComponent_var& instance) {
    if (!instance) return E_INVALIDARG;
    target_.repInstance = instance;
    return S_OK;
  }
  HRESULT SetLeaf(const KOVBaseUnknown_var& leaf) {
    if (!leaf) return E_INVALIDARG;
    target_.SetLeaf(leaf);
    return S_OK;
  }
  template <class Path>
  HRESULT SetPath(const Path& path) {
    KOVListValKOVIPLMComponent_var components = ListOf<KOVIPLMComponent>(path);
    if (components.Size() != path.Size()) return E_INVALIDARG;
    target_.path = std::move(components);
    return S_OK;
  }

 protected:
  KOVLinkTarget target_;
};

class KOVObjectInContext : public KOVTargetHolder {
  KOV_CLASS(KOVObjectInContext, KOVTargetHolder, Component);

 public:
  using KOVTargetHolder::KOVTargetHolder;
};

HRESULT KOVTargetHolder::GetObjectInContext(KOVOmbObjectInContext** out) const {
  return target_.IsConnected() ? HandOut(KOVNew<KOVObjectInContext>(target_), out) : E_FAIL;
}

class KOVTargetDescriptor : public KOVTargetHolder {
  KOV_CLASS(KOVTargetDescriptor, KOVTargetHolder, Component);

 public:
  using KOVTargetHolder::KOVTargetHolder;

  HRESULT Reset() {
    target_ = {};
    return S_OK;
  }
  HRESULT GetPath(KOVListValKOVIPLMComponent_var& path) const { return GetPathComponents(path); }
  KOVIPLMComponent_var GetRoot() const { return target_.Root(); }
  PLMIOmbVirtualObjectDescriptor::Composition GetComposition() const {
    return {!target_.path.IsEmpty(), target_.HasRepInstance(), target_.HasLeaf()};
  }
};

class KOVProductLinkObject : public KOVTargetHolder {
  KOV_CLASS(KOVProductLinkObject, KOVTargetHolder, Component);

 public:
  using KOVTargetHolder::KOVTargetHolder;

  HRESULT GetPath(KOVListValKOVIPrdObject_var& path) const {
    path = ListOf<KOVIPrdObject>(target_.path);
    return !path.IsEmpty() && path.Size() == target_.path.Size() ? S_OK : E_FAIL;
  }
  KOVBaseUnknown_var GetTarget() const { return target_.leaf; }
  KOVIPrdObject_var GetProductInstance() const {
    return target_.path.IsEmpty() ? nullptr : target_.path[target_.path.Size()];
  }
  KOVIPrdObject_var GetRootReference() const { return target_.Root(); }
  HRESULT GetTransformation(KOVMathTransformation& transformation) const {
    return ComposePositions(target_.path, transformation);
  }
};

class KOVPLOInfo : public KOVTargetHolder {
  KOV_CLASS(KOVPLOInfo, KOVTargetHolder, Component);

 public:
  using KOVTargetHolder::KOVTargetHolder;

  void SetUpdateContract(UpdateContract /*contract*/) {}
  HRESULT Validate() const {
    if (target_.IsValid()) return S_OK;
    return KOVError("InvalidTarget", "KOVLinkError").KOVSetLastError(E_FAIL);
  }
  KOVIPrdLinkableObjectMediator_var GetPLO() const {
    return target_.IsValid() ? target_.NewPLO() : nullptr;
  }
};

class PLMOmbVirtualObjectDescriptorFactory : public PLMIOmbVirtualObjectDescriptorFactory {
  KOV_CLASS(PLMOmbVirtualObjectDescriptorFactory, PLMIOmbVirtualObjectDescriptorFactory, Component);

 public:
  PLMIOmbVirtualObjectDescriptor_var CreateDescriptor() const override {
    return KOVLinkTarget().NewDescriptor();
  }
};

class KOVPrdLOFactory : public KOVIPLOInfoFactory {
  KOV_CLASS(KOVPrdLOFactory, KOVIPLOInfoFactory, Component);

 public:
  KOVIPLOInfo_var CreatePLOInfo() const override { return KOVNew<KOVPLOInfo>(); }
  KOVIPLOInfo_var CreatePLOInfo(const KOVOmbObjectInContext_var& object) const override {
    const std::optional<KOVLinkTarget> target = KOVLinkTarget::Of(object);
    return target && target->IsValid() ? KOVNew<KOVPLOInfo>(*target) : nullptr;
  }
};

class KOVPLOFactory : public KOVIPrdLinkableObjectFactory {
  KOV_CLASS(KOVPLOFactory, KOVIPrdLinkableObjectFactory, Component);

 public:
  KOVIPrdLinkableObjectMediator_var CreatePLO(const KOVIPrdObject_var& root,
                                              const KOVListValKOVIPrdObject_var& path,
                                              const KOVIPrdRepInstance_var& repInstance,
                                              const KOVBaseUnknown_var& leaf,
                                              UpdateContract /*contract*/) const override {
    KOVLinkTarget target{.repInstance = repInstance};
    target.path.AppendAll(path);
    target.SetLeaf(leaf);
    return root && target.IsValid() && target.Root() == root ? target.NewPLO() : nullptr;
  }

  KOVListValKOVIPrdObject_var GetPath(const KOVIPrdObject_var& object) const override {
    return KOVGetOccurrenceServices()->GetPathOfInstances(object);
  }
};

class PLM3DPositionServices : public PLMI3DPositionServices {
  KOV_CLASS(PLM3DPositionServices, PLMI3DPositionServices, Component);

 public:
  HRESULT ComputePosition(const KOVListValKOVIPLMComponent_var& path,
                          KOVMathTransformation& position) const override {
    return ComposePositions(path, position);
  }
};

class KOVPLMLinkable : public KOVIPLMLinkable {
  KOV_CLASS(KOVPLMLinkable, KOVIPLMLinkable, Component);

 public:
  KOVIPLMComponent_var GetComponent(const KOVILinkableObject_var& object) const override {
    if (const KOVProductOccurrence_var occurrence = object) {
      if (occurrence->IsTop()) return occurrence->RootReference();
      return occurrence->GetRelatedInstance();
    }
    KOVIPLMComponent_var component;
    KOVPLMComponentInterfacesServices::GetPLMComponentOf(object, component);
    return component;
  }
};

}  // namespace

KOV_REGISTER_TIE(KOVOmbObjectInContext, KOVObjectInContext);
KOV_REGISTER_TIE(PLMIOmbVirtualObjectDescriptor, KOVTargetDescriptor);
KOV_REGISTER_TIE(KOVIPrdLinkableObjectMediator, KOVProductLinkObject);
KOV_REGISTER_TIE(KOVIOmbVirtualObject, KOVProductLinkObject);
KOV_REGISTER_TIE(KOVIPLOInfo, KOVPLOInfo);
KOV_REGISTER_BY_NAME(PLMOmbVirtualObjectDescriptorFactory);
KOV_REGISTER_BY_NAME(KOVPrdLOFactory);
KOV_REGISTER_BY_NAME(PLM3DPositionServices);
KOV_REGISTER_BY_NAME(KOVPLMLinkable);

KOVIPrdLinkableObjectFactory_var KOVGetPLOFactory() { return KOVNew<KOVPLOFactory>(); }

std::optional<KOVLinkTarget> KOVLinkTarget::Of(const KOVBaseUnknown_var& description) {
  if (const KOVHandle<KOVTargetHolder> holder = description) return holder->Target();
  return std::nullopt;
}

void KOVLinkTarget::SetLeaf(const KOVBaseUnknown_var& object) {
  const KOVProductOccurrence_var occurrence = object;
  if (!occurrence) {
    leaf = object.Impl();
    return;
  }
  *this = {.repInstance = occurrence->GetRelatedRepInstance()};
  path.AppendAll(occurrence->Path());
  if (occurrence->IsTop()) leaf = occurrence->RootReference();
}

KOVPLOType KOVLinkTarget::Type() const {
  if (HasRepInstance()) return HasLeaf() ? KOVPLOType::Element : KOVPLOType::Representation;
  if (HasLeaf()) return KOVPLOType::Object;
  return path.IsEmpty() ? KOVPLOType::None : KOVPLOType::Instance;
}

KOVProductReference_var KOVLinkTarget::Root() const {
  if (path.IsEmpty() && !HasRepInstance()) return leaf;
  const KOVProductInstance_var first = path.IsEmpty() ? repInstance : path[1];
  return first ? first->Father() : nullptr;
}

bool KOVLinkTarget::IsConnected() const {
  if (Type() == KOVPLOType::None || (HasLeaf() && !leaf)) return false;
  KOVPLMComponent_var above = Root();
  const auto follow = [&](const KOVProductInstance_var& instance, bool ofRepresentation) {
    if (!above || !instance || instance->Father() != above) return false;
    above = instance->Reference();
    return above && instance->IsOfRepresentation() == ofRepresentation;
  };
  for (const KOVIPLMComponent_var& instance : path) {
    if (!follow(instance, false)) return false;
  }
  return !HasRepInstance() || follow(repInstance, true);
}

bool KOVLinkTarget::IsValid() const {
  if (!IsConnected()) return false;
  const KOVProductInstance_var instance = repInstance;
  return !instance || !Is<KOVFeature>(leaf) ||
         PCCMemRPXRepReference::Of(leaf) == instance->Reference();
}

KOVIPrdLinkableObjectMediator_var KOVLinkTarget::NewPLO() const {
  return KOVNew<KOVProductLinkObject>(*this);
}

PLMIOmbVirtualObjectDescriptor_var KOVLinkTarget::NewDescriptor() const {
  return KOVNew<KOVTargetDescriptor>(*this);
}

// The links of drafting features to 3D data.
#pragma once

#include "KOVLinkTargets.h"

KOV_HANDLES(KOVIDftLinkableObject, KOVIDftBRepModeLink, KOVIDrwGenerativeToolBox, KOVIView);

/// One target in a product structure, in whichever form the caller needs it. A form that does not
/// exist for the target is null, or E_FAIL.
class KOVIDftLinkableObject : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftLinkableObject, KOVBaseUnknown);

 public:
  /// With `fallback`, a link to no element answers the product or representation that it names.
  virtual KOVILinkableObject_var GetPointedElement(bool fallback) = 0;
  virtual KOVIPrdLinkableObjectMediator_var GetPLO(
      const KOVIPLOInfoFactory::UpdateContract* contract) = 0;
  /// From the target's own coordinates to the root's.
  virtual HRESULT GetTransfoMatrix(KOVMathTransformation& transformation) = 0;
  virtual KOVPLOType GetType() = 0;
  virtual KOVIPrdRepInstance_var GetRepInstance() = 0;
  virtual KOVIProduct_var GetLinkContext() = 0;
  virtual KOVIPrdObject_var GetProductOccurence(const KOVIPLMNavOccurrence_var& root) = 0;
  virtual KOVIPrdObject_var GetRoot() = 0;
  /// Appends the instances from the root down to the target.
  virtual HRESULT GetPathOfFirstInstances(KOVListValKOVIPrdObject_var& path) = 0;
  /// S_OK for the same target, E_FAIL for another.
  virtual HRESULT IsTheSameAs(const KOVIDftLinkableObject_var& other) = 0;
  virtual KOVIPLOInfo_var GetPLOInfo(KOVIPLOInfoFactory::UpdateContract contract) = 0;
  virtual HRESULT GetOmbObjInCtx(KOVOmbObjectInContext** out) = 0;
  virtual KOVIPLMComponent_var GetPointedPLMComponent() = 0;
  virtual KOVIPLMNavRepOccurrence_var GetRepOccurrence(const KOVIPLMNavOccurrence_var& root) = 0;
  virtual HRESULT GetVODescriptor(PLMIOmbVirtualObjectDescriptor** out) = 0;
  virtual HRESULT GetOccurrenceWrapper(KOVPLMOccurrenceWrapper& wrapper) = 0;
  /// Unlike the two other queries for an occurrence, this one needs its root.
  virtual KOVIPLMNavOccurrence_var GetPrdOccurrence(const KOVIPLMNavOccurrence_var& root) = 0;
  /// A link to the representation that holds the target.
  virtual HRESULT GetDftRepOccurrence(KOVIDftLinkableObject** out) = 0;
};

/// A link into a part that is loaded without its features: a container and a feature's number.
class KOVIDftBRepModeLink : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftBRepModeLink, KOVBaseUnknown);

 public:
  virtual HRESULT SetContainer(const KOVILinkableObject_var& container) = 0;
  /// 0 stands for no feature.
  virtual HRESULT SetIdFeature(int id) = 0;
  virtual HRESULT GetContainer(const IID& identity, void** out) const = 0;
  virtual HRESULT GetIdFeature(int* id) const = 0;
};

class KOVIDrwGenerativeToolBox : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwGenerativeToolBox, KOVBaseUnknown);

 public:
  /// From the coordinates of the link's target to those of the view's plane. E_FAIL for a view
  /// without a plane in space.
  virtual HRESULT GetRelativeTransfo(const KOVIView_var& view,
                                     const KOVIDftLinkableObject_var& link,
                                     KOVMathTransformation& transformation) const = 0;
};

KOVIDrwGenerativeToolBox_var KOVCreateKOVIDrwGenerativeToolBox();

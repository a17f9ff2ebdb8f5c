#pragma once

#include <optional>

#include "KOVDftLinks.h"

/// One target in a product structure. Clients get it from KOVDfsLinksToolbox, and use it as a
/// KOVIDftLinkableObject.
///
/// Its canonical form is a descriptor, which the constructor makes. Every other form is worked out
/// on first request, and then kept.
class KOV_EXPORT KOVDftLinkableObject : public KOVBaseUnknown {
  KOV_CLASS(KOVDftLinkableObject, KOVBaseUnknown, Component, "KOVNull");

 public:
  using UpdateContract = KOVIPLOInfoFactory::UpdateContract;

  KOVDftLinkableObject(const KOVILinkableObject_var& element, const KOVIPrdObject_var& root,
                       const KOVListValKOVIPrdObject_var& path,
                       const KOVIPLMNavRepOccurrence_var& occurrence);
  KOVDftLinkableObject(const KOVILinkableObject_var& element, const KOVIPrdObject_var& root,
                       const KOVListValKOVIPrdObject_var& path,
                       const KOVIPrdRepInstance_var& instance);
  KOVDftLinkableObject(const KOVILinkableObject_var& element, const KOVIProduct_var& product,
                       const KOVIPLMNavRepOccurrence_var& occurrence);
  /// Without an instance, the product's representation that holds the element is looked for.
  KOVDftLinkableObject(const KOVILinkableObject_var& element, const KOVIProduct_var& product,
                       const KOVIPrdRepInstance_var& instance);
  explicit KOVDftLinkableObject(const KOVIPLOInfo_var& info);
  explicit KOVDftLinkableObject(const KOVIPrdLinkableObjectMediator_var& plo);
  explicit KOVDftLinkableObject(const KOVOmbObjectInContext_var& object);
  KOVDftLinkableObject(const KOVPLMOccurrenceWrapper& occurrence,
                       const KOVILinkableObject_var& element);
  KOVDftLinkableObject(const PLMIOmbVirtualObjectDescriptor_var& descriptor,
                       const KOVIPrdObject_var& root);

  /// A failure when the constructor's arguments name no target. Such an object answers no query.
  HRESULT GetBuildStatus() const { return buildStatus_; }

  /// Links are equal when their descriptors are or, where neither has one, their elements.
  bool IsEqual(const KOVBaseUnknown* other) const override;

  // The operations of KOVIDftLinkableObject.
  KOVILinkableObject_var GetPointedElement(bool fallback);
  KOVIPrdLinkableObjectMediator_var GetPLO(const UpdateContract* contract);
  HRESULT GetTransfoMatrix(KOVMathTransformation& transformation);
  KOVPLOType GetType();
  KOVIPrdRepInstance_var GetRepInstance();
  KOVIProduct_var GetLinkContext();
  KOVIPrdObject_var GetProductOccurence(const KOVIPLMNavOccurrence_var& root);
  KOVIPrdObject_var GetRoot();
  HRESULT GetPathOfFirstInstances(KOVListValKOVIPrdObject_var& path);
  HRESULT IsTheSameAs(const KOVIDftLinkableObject_var& other);
  KOVIPLOInfo_var GetPLOInfo(UpdateContract contract);
  HRESULT GetOmbObjInCtx(KOVOmbObjectInContext** out);
  KOVIPLMComponent_var GetPointedPLMComponent();
  KOVIPLMNavRepOccurrence_var GetRepOccurrence(const KOVIPLMNavOccurrence_var& root);
  HRESULT GetVODescriptor(PLMIOmbVirtualObjectDescriptor** out);
  HRESULT GetOccurrenceWrapper(KOVPLMOccurrenceWrapper& wrapper);
  KOVIPLMNavOccurrence_var GetPrdOccurrence(const KOVIPLMNavOccurrence_var& root);
  HRESULT GetDftRepOccurrence(KOVIDftLinkableObject** out);

 private:
  void ComputeVOD(const KOVILinkableObject_var& element, const KOVIPrdObject_var& root,
                  const KOVListValKOVIPrdObject_var& path,
                  const KOVBaseUnknown_var& representation);
  void DescribePLO();
  void Describe(const KOVListValKOVIPLMComponent_var& path, const KOVIPLMComponent_var& repInstance,
                const KOVBaseUnknown_var& leaf);
  static HRESULT GuessRepInstance(const KOVIPrdObject_var& product,
                                  const KOVILinkableObject_var& element,
                                  KOVIPrdRepInstance_var& instance);
  void ComputeRootAndPath(KOVIPrdObject_var& root, KOVListValKOVIPrdObject_var& path) const;
  KOVIPrdObject_var DescribedRoot() const;
  /// Whether some of what it describes is deleted. The rest would describe another target.
  bool HasLostAPart();

  KOVILinkableObject_var element_;
  /// The product that the caller gave, which places the target.
  KOVIProduct_var product_;
  /// The product that GetLinkContext found. It is a bare instance, and so cannot place the target.
  KOVIProduct_var context_;
  KOVIPrdLinkableObjectMediator_var plo_;
  KOVIPrdRepInstance_var repInstance_;
  KOVIPLMNavRepOccurrence_var repOccurrence_;
  KOVIPLOInfo_var info_;
  KOVListValKOVIPrdObject_var path_;
  KOVIPrdObject_var root_;
  KOVOmbObjectInContext_var objectInContext_;
  PLMIOmbVirtualObjectDescriptor_var descriptor_;
  std::optional<KOVPLMOccurrenceWrapper> wrapper_;
  HRESULT buildStatus_ = S_OK;
};

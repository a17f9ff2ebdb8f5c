#pragma once

#include "KOVDftLinks.h"
#include "KOVUniversalLink.h"

KOV_HANDLES(KOVIBRepModeCont);

/// Builds links to 3D targets, converts between their forms, and keeps them in attributes.
///
/// A missing argument is E_INVALIDARG. What the host cannot provide or compute is E_FAIL.
class KOV_EXPORT KOVDfsLinksToolbox {
 public:
  using UpdateContract = KOVIPLOInfoFactory::UpdateContract;
  using LinkResolutionStatus = KOVOmbLinkStatusServices::LinkResolutionStatus;

  // The builders. Those that describe one target give equal links. When the arguments name no
  // target, a builder fails and its output is null.

  /// Only the root is required.
  static HRESULT BuildDftLink(KOVIDftLinkableObject** link, const KOVILinkableObject_var& element,
                              const KOVIPrdObject_var& root,
                              const KOVListValKOVIPrdObject_var& path,
                              const KOVIPrdRepInstance_var& instance);
  /// Without an instance, the product's representation that holds the element is looked for.
  static HRESULT BuildDftLink(KOVIDftLinkableObject** link, const KOVILinkableObject_var& element,
                              const KOVIProduct_var& product,
                              const KOVIPrdRepInstance_var& instance);
  static HRESULT BuildDftLink(KOVIDftLinkableObject** link, const KOVIPLOInfo_var& info);
  static HRESULT BuildDftLink(KOVIDftLinkableObject** link,
                              const KOVIPrdLinkableObjectMediator_var& plo);
  static HRESULT BuildDftLink(KOVIDftLinkableObject** link,
                              const KOVOmbObjectInContext_var& object);
  static HRESULT BuildDftLink(KOVIDftLinkableObject** link,
                              const KOVPLMOccurrenceWrapper* occurrence,
                              const KOVILinkableObject_var& element);
  static HRESULT BuildDftLink(KOVIDftLinkableObject** link,
                              const PLMIOmbVirtualObjectDescriptor_var& descriptor,
                              const KOVIPrdObject_var& root);
  static HRESULT BuildDftLinkOcc(KOVIDftLinkableObject** link,
                                 const KOVILinkableObject_var& element,
                                 const KOVIPrdObject_var& root,
                                 const KOVListValKOVIPrdObject_var& path,
                                 const KOVIPLMNavRepOccurrence_var& occurrence);
  /// The product, where it is needed, must be an occurrence.
  static HRESULT BuildDftLinkOcc(KOVIDftLinkableObject** link,
                                 const KOVILinkableObject_var& element,
                                 const KOVIProduct_var& product,
                                 const KOVIPLMNavRepOccurrence_var& occurrence);
  static HRESULT BuildDftLinkOcc(KOVIDftLinkableObject** link,
                                 const KOVIPLMNavOccurrence_var& occurrence);
  /// The link to what the user has selected.
  static HRESULT PathElementToDftLinkable(KOVIDftLinkableObject** link,
                                          const KOVPathElement* selection);
  /// The link to the representation instance `target`. A failure is logged, and answers null.
  static KOVIDftLinkableObject_var CreateDftLinkFromContext(
      const KOVListValKOVIPLMComponent_var& path, const KOVIPLMComponent_var& target);

  // The host's own forms of a target.

  /// An element needs its representation, unless it is a connection.
  static HRESULT ComputePLO(KOVIPrdLinkableObjectMediator** plo,
                            const KOVILinkableObject_var& element, const KOVIPrdObject_var& product,
                            const KOVListValKOVIPrdObject_var& path,
                            const KOVIPrdRepInstance_var& instance, UpdateContract contract);
  static HRESULT ComputePLOInfo(KOVIPLOInfo** info, const KOVILinkableObject_var& element,
                                const KOVIPrdObject_var& product,
                                const KOVListValKOVIPrdObject_var& path,
                                const KOVIPrdRepInstance_var& instance, UpdateContract contract);
  static HRESULT GetObjInCtxFromPLOInfo(const KOVIPLOInfo_var& info,
                                        KOVOmbObjectInContext** object);
  static HRESULT GetPLOInfoFromOmbObjInCtx(const KOVOmbObjectInContext_var& object,
                                           KOVIPLOInfo** info);
  static HRESULT GetRootReference(KOVIPrdObject** root, const KOVIPrdObject_var& product);
  /// The occurrence that a path of instances, which must not be empty, leads to.
  static HRESULT FromPOFIToOccurrence(const KOVListValKOVIPrdObject_var& path,
                                      KOVIPrdObject_var& occurrence,
                                      const KOVIPLMNavOccurrence_var& root);
  /// From the coordinates of the link's target to those of the view.
  static HRESULT GetRelativeTransfo(const KOVIView_var& view, const KOVIDftLinkableObject_var& link,
                                    KOVMathTransformation& transformation);
  static bool IsAPLMConnection(const KOVBaseUnknown_var& object);
  /// Whether the object's document has its release set; `answered` says whether the host knew.
  static bool IsaT9kEntity(const KOVBaseUnknown_var& object, bool* answered = nullptr);

  // Links in external attributes.

  /// Stores the most durable form that the link has. E_FAIL when nothing was written.
  static HRESULT SetExternalObject(const KOVIDftLinkableObject_var& link,
                                   const KOVISpecAttrAccess_var& access,
                                   const KOVISpecAttrKey_var& key, int index,
                                   const UpdateContract* contract = nullptr);
  /// Loads the target where it has to, in every flavour. `status` says why a read has failed.
  static HRESULT GetExternalObject(KOVIDftLinkableObject** link,
                                   const KOVISpecAttrAccess_var& access,
                                   const KOVISpecAttrKey_var& key, int index,
                                   KOVFlavorParam flavour, bool load,
                                   LinkResolutionStatus* status = nullptr);
  /// Loads the target only when the flavour or `load` says so.
  static HRESULT GetExternalObject(KOVIPrdLinkableObjectMediator** plo,
                                   const KOVISpecAttrAccess_var& access,
                                   const KOVISpecAttrKey_var& key, int index,
                                   KOVFlavorParam flavour, bool load,
                                   LinkResolutionStatus* status = nullptr);

  // Links into parts that are loaded in B-rep mode.

  static HRESULT GetLinkableFromContainerAndId(const KOVIContainer_var& container, int id,
                                               KOVIDftBRepModeLink** link);
  /// A link to the part's feature container, without an id. E_FAIL in any other loading mode.
  static HRESULT GetBRepModeLinkableOnPrtContFromDocument(const KOVDocument_var& document,
                                                          const IID& identity, void** link);

 private:
  static HRESULT GetLinkableFromExternal(KOVILinkableObject** object,
                                         const KOVISpecAttrAccess_var& access,
                                         const KOVISpecAttrKey_var& key, KOVFlavorParam flavour,
                                         int index, bool load, LinkResolutionStatus* status);
  static HRESULT GetBRepModeCont(const KOVDocument_var& document, KOVIBRepModeCont** container);
};

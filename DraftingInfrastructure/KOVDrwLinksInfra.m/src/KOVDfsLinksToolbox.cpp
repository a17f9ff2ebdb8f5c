// Building links, and converting between the forms of a target.
#include "KOVDfsLinksToolbox.h"

#include "KOVDftLinkHelpers.h"
#include "KOVError.h"
#include "KOVPLMDocumentServices.h"
#include "KOVPathElement.h"

namespace {

// Common entry of the builders. `link` is cleared before the input is judged, so a caller that
// passes a valid pointer but lacks the required input gets null and E_INVALIDARG, not a stale
// pointer. Each caller decides what counts as required.
template <class... Arguments>
HRESULT Build(KOVIDftLinkableObject** link, bool hasRequiredInput, const Arguments&... arguments) {
  if (link == nullptr) return E_INVALIDARG;
  *link = nullptr;
  return hasRequiredInput ? HandOutNewLink(link, arguments...) : E_INVALIDARG;
}

// Null when the host refuses the target. The status says enough, so its error is dropped.
KOVIPLOInfo_var ValidInfo(const KOVListValKOVIPrdObject_var& path,
                          const KOVIPrdRepInstance_var& instance, const KOVBaseUnknown_var& leaf,
                          KOVIPLOInfoFactory::UpdateContract contract) {
  KOVIPLOInfo_var info = NewPLOInfo();
  if (!info || FAILED(info->SetPath(path))) return nullptr;
  info->SetUpdateContract(contract);
  // The instance and the leaf are optional and are set only when given. Both must be in place
  // before Validate, which judges the description as a whole.
  if (instance) info->SetRepInstance(instance);
  if (leaf) info->SetLeaf(leaf);
  const HRESULT status = info->Validate();
  if (SUCCEEDED(status)) return info;
  KOVError::KOVGetLastError(status);
  return nullptr;
}

}  // namespace

HRESULT KOVDfsLinksToolbox::BuildDftLink(KOVIDftLinkableObject** link,
                                         const KOVILinkableObject_var& element,
                                         const KOVIPrdObject_var& root,
                                         const KOVListValKOVIPrdObject_var& path,
                                         const KOVIPrdRepInstance_var& instance) {
  // Only the root is required here. A null element, an empty path or a null instance is passed on
  // as it is.
  return Build(link, bool(root), element, root, path, instance);
}

HRESULT KOVDfsLinksToolbox::BuildDftLink(KOVIDftLinkableObject** link,
                                         const KOVILinkableObject_var& element,
                                         const KOVIProduct_var& product,
                                         const KOVIPrdRepInstance_var& instance) {
  // Any one of the three inputs is enough: an instance alone is accepted, while three nulls give
  // E_INVALIDARG.
  return Build(link, element || product || instance, element, product, instance);
}

HRESULT KOVDfsLinksToolbox::BuildDftLink(KOVIDftLinkableObject** link,
                                         const KOVIPLOInfo_var& info) {
  return Build(link, bool(info), info);
}

HRESULT KOVDfsLinksToolbox::BuildDftLink(KOVIDftLinkableObject** link,
                                         const KOVIPrdLinkableObjectMediator_var& plo) {
  return Build(link, bool(plo), plo);
}

HRESULT KOVDfsLinksToolbox::BuildDftLink(KOVIDftLinkableObject** link,
                                         const KOVOmbObjectInContext_var& object) {
  return Build(link, bool(object), object);
}

HRESULT KOVDfsLinksToolbox::BuildDftLink(KOVIDftLinkableObject** link,
                                         const KOVPLMOccurrenceWrapper* occurrence,
                                         const KOVILinkableObject_var& element) {
  const bool given = occurrence != nullptr;
  // The arguments are evaluated before Build looks at `given`, so a null `occurrence` must not be
  // dereferenced here. An empty wrapper takes its place, and Build then returns without using it.
  return Build(link, given, given ? *occurrence : KOVPLMOccurrenceWrapper(), element);
}

HRESULT KOVDfsLinksToolbox::BuildDftLink(KOVIDftLinkableObject** link,
                                         const PLMIOmbVirtualObjectDescriptor_var& descriptor,
                                         const KOVIPrdObject_var& root) {
  return Build(link, bool(descriptor), descriptor, root);
}

HRESULT KOVDfsLinksToolbox::BuildDftLinkOcc(KOVIDftLinkableObject** link,
                                            const KOVILinkableObject_var& element,
                                            const KOVIPrdObject_var& root,
                                            const KOVListValKOVIPrdObject_var& path,
                                            const KOVIPLMNavRepOccurrence_var& occurrence) {
  // Same rule as the overload with a root and a path: the root must be given, while the occurrence
  // that stands where the rep instance was may be null.
  return Build(link, bool(root), element, root, path, occurrence);
}

HRESULT KOVDfsLinksToolbox::BuildDftLinkOcc(KOVIDftLinkableObject** link,
                                            const KOVILinkableObject_var& element,
                                            const KOVIProduct_var& product,
                                            const KOVIPLMNavRepOccurrence_var& occurrence) {
  return Build(link, element || product || occurrence, element, product, occurrence);
}

HRESULT KOVDfsLinksToolbox::BuildDftLinkOcc(KOVIDftLinkableObject** link,
                                            const KOVIPLMNavOccurrence_var& occurrence) {
  // The link is built from the occurrence alone, with a null element. The wrapper is created even
  // for a null occurrence, but Build rejects that case before passing it on.
  return Build(link, bool(occurrence), KOVPLMOccurrenceWrapper(occurrence),
               KOVILinkableObject_var());
}

HRESULT KOVDfsLinksToolbox::PathElementToDftLinkable(KOVIDftLinkableObject** link,
                                                     const KOVPathElement* selection) {
  // Unlike in the builders that go through Build, a null selection leaves `*link` as the caller
  // had it.
  if (link == nullptr || selection == nullptr) return E_INVALIDARG;
  const KOVPLMOccurrenceWrapper occurrence(*selection);
  KOVILinkableObject_var element;
  // The leaf is a separate target only when the selection lies in a rep occurrence and goes
  // further than it. If the leaf is the rep occurrence itself, the wrapper already says all, and
  // the element stays null.
  if (occurrence.IsRepOccurrence() && !Is<KOVIPLMNavRepOccurrence>(selection->GetLeaf())) {
    element = selection->GetLeaf();
  }
  return HandOutNewLink(link, occurrence, element);
}

// Builds a link to a representation from the components that lead to it. Each step must succeed,
// and the first that does not gives null. An empty path is not refused here but left to SetPath
// and Validate.
KOVIDftLinkableObject_var KOVDfsLinksToolbox::CreateDftLinkFromContext(
    const KOVListValKOVIPLMComponent_var& path, const KOVIPLMComponent_var& target) {
  if (!Present(target)) return nullptr;
  const KOVIPLOInfoFactory_var factory = PLOInfoFactory();
  if (!Present(factory)) return nullptr;
  const KOVIPLOInfo_var info = factory->CreatePLOInfo();
  if (!Holds(bool(info))) return nullptr;

  KOVListValKOVIPrdObject_var instances;
  instances.AppendAll(path);
  if (!Succeeded(info->SetPath(instances))) return nullptr;
  const KOVILinkableObject_var representation = target;
  // The target is set as the rep instance and no leaf is set, so the link denotes the
  // representation as a whole and not an element in it. A target that is not linkable gives null.
  if (!Present(representation) || !Succeeded(info->SetRepInstance(representation))) return nullptr;
  if (!Succeeded(info->Validate())) return nullptr;

  KOVIDftLinkableObject_var link = KOVNew<KOVDftLinkableObject>(info);
  Present(link);
  return link;
}

// Finds the PLO by one of three routes. Without an element, the factory builds it from root, path
// and instance. With an ordinary element, the factory also takes that element, and an instance is
// required. A connection goes through a validated PLO info instead, where the instance may be
// null. A route that finds nothing gives E_FAIL.
HRESULT KOVDfsLinksToolbox::ComputePLO(KOVIPrdLinkableObjectMediator** plo,
                                       const KOVILinkableObject_var& element,
                                       const KOVIPrdObject_var& product,
                                       const KOVListValKOVIPrdObject_var& path,
                                       const KOVIPrdRepInstance_var& instance,
                                       UpdateContract contract) {
  if (plo == nullptr || !product) return E_INVALIDARG;
  const KOVIPrdLinkableObjectFactory_var factory = KOVGetPLOFactory();
  KOVIPrdObject_var root;
  // Paths start from the root reference, so `product` may be an object below the root; it serves
  // only to find that root.
  if (!factory || FAILED(GetRootReference(root.Out(), product))) return E_FAIL;

  KOVIPrdLinkableObjectMediator_var found;
  if (!element) {
    // With no element, no instance and an empty path, the root itself is the target. With a path
    // of two instances and nothing else, `namesRoot` is false and the target is passed as null,
    // leaving the path to say what is meant.
    const bool namesRoot = !instance && path.IsEmpty();
    found = factory->CreatePLO(root, path, instance, namesRoot ? root : nullptr, contract);
  } else if (!IsAPLMConnection(element)) {
    if (!instance) return E_INVALIDARG;
    found = factory->CreatePLO(root, path, instance, element, contract);
  } else if (const KOVIPLOInfo_var info = ValidInfo(path, instance, element, contract)) {
    // This route does not pass `root`: the info is made from the path, instance, element and
    // contract alone.
    found = info->GetPLO();
  }
  return found ? HandOut(found, plo) : E_FAIL;
}

HRESULT KOVDfsLinksToolbox::ComputePLOInfo(KOVIPLOInfo** info,
                                           const KOVILinkableObject_var& element,
                                           const KOVIPrdObject_var& product,
                                           const KOVListValKOVIPrdObject_var& path,
                                           const KOVIPrdRepInstance_var& instance,
                                           UpdateContract contract) {
  if (info == nullptr || !product) return E_INVALIDARG;
  KOVILinkableObject_var leaf = element;
  // When nothing else names a target, the product becomes the leaf. It is used as given, whereas
  // ComputePLO first goes up to the root reference. In all other cases `product` is only checked
  // for null.
  if (!element && !instance && path.IsEmpty()) leaf = product;
  const KOVIPLOInfo_var valid = ValidInfo(path, instance, leaf, contract);
  return valid ? HandOut(valid, info) : E_FAIL;
}

HRESULT KOVDfsLinksToolbox::GetObjInCtxFromPLOInfo(const KOVIPLOInfo_var& info,
                                                   KOVOmbObjectInContext** object) {
  // Both the info and the place for the answer are needed; otherwise nothing is called and
  // `*object` is left as it was.
  return info && object != nullptr ? info->GetObjectInContext(object) : E_INVALIDARG;
}

HRESULT KOVDfsLinksToolbox::GetPLOInfoFromOmbObjInCtx(const KOVOmbObjectInContext_var& object,
                                                      KOVIPLOInfo** info) {
  if (!object || info == nullptr) return E_INVALIDARG;
  const KOVIPLOInfoFactory_var factory = PLOInfoFactory();
  // A missing factory and a refused object both end as a null `created`, hence the same E_FAIL.
  const KOVIPLOInfo_var created = factory ? factory->CreatePLOInfo(object) : nullptr;
  return created ? HandOut(created, info) : E_FAIL;
}

HRESULT KOVDfsLinksToolbox::GetRootReference(KOVIPrdObject** root,
                                             const KOVIPrdObject_var& product) {
  if (root == nullptr || !product) return E_INVALIDARG;
  // A root is its own answer; any other product is asked for its root object.
  KOVIPrdObject_var top = product->IsRoot() ? product : product->GetRootProductObject();
  // What comes back may be an occurrence that is not itself a root. Its related reference is then
  // taken, so that the caller gets a reference and not an occurrence of one.
  if (const KOVIPLMNavOccurrence_var occurrence = top; occurrence && !top->IsRoot()) {
    top = occurrence->GetRelatedReference();
  }
  return top ? HandOut(top, root) : E_FAIL;
}

HRESULT KOVDfsLinksToolbox::FromPOFIToOccurrence(const KOVListValKOVIPrdObject_var& path,
                                                 KOVIPrdObject_var& occurrence,
                                                 const KOVIPLMNavOccurrence_var& root) {
  // An empty path is refused rather than answered with the root, so a caller that may have one has
  // to handle it first.
  if (path.IsEmpty() || !root) return E_INVALIDARG;
  return KOVPLMOccurrenceWrapper(root, path)
      .GetPLMNavOccurrenceObject(occurrence.Id(), occurrence.Out());
}

HRESULT KOVDfsLinksToolbox::GetRelativeTransfo(const KOVIView_var& view,
                                               const KOVIDftLinkableObject_var& link,
                                               KOVMathTransformation& transformation) {
  if (!view || !link) return E_INVALIDARG;
  const KOVIDrwGenerativeToolBox_var toolbox = KOVCreateKOVIDrwGenerativeToolBox();
  // The view and link are checked here, and the generative toolbox computes the transformation.
  // Without a toolbox the result is E_FAIL and `transformation` is not written.
  return toolbox ? toolbox->GetRelativeTransfo(view, link, transformation) : E_FAIL;
}

// Decides the route in ComputePLO. Besides objects with the connection interface, three types are
// recognised by name, so an object of one of these counts even if it does not offer the interface.
bool KOVDfsLinksToolbox::IsAPLMConnection(const KOVBaseUnknown_var& object) {
  return Is<KOVIConnection>(object) || IsKindOf(object, "PLMWspSpecPVS") ||
         IsKindOf(object, "OSM_PLMWspSpecPVS") || IsKindOf(object, "PCCMemPLMWspSpecPVS");
}

// False means either that the document is not in the release set or that this could not be found
// out. `answered`, which may be null, tells the two apart: an object that is not linkable gives
// false with `*answered` false, a document outside the set gives false with `*answered` true.
bool KOVDfsLinksToolbox::IsaT9kEntity(const KOVBaseUnknown_var& object, bool* answered) {
  const KOVILinkableObject_var linkable = object;
  bool releaseSet = false;
  const bool known = linkable && SUCCEEDED(KOVOmbDocServices::KOVOmbGetDocumentReleaseSet(
                                     linkable->GetDocument(), releaseSet));
  if (answered != nullptr) *answered = known;
  return known && releaseSet;
}

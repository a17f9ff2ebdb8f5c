// Writing links into attributes, and reading them back.
#include "KOVDfsLinksServicesDbg.h"
#include "KOVDfsLinksToolbox.h"
#include "KOVDftLinkHelpers.h"
#include "KOVDrwTraces.h"
#include "KOVEnvironment.h"
#include "KOVError.h"
#include "KOVPLMOpen.h"

namespace {

using Status = KOVOmbLinkStatusServices::LinkResolutionStatus;

// The last resort: the element with whatever is known of its context, or else the bare element.
KOVBaseUnknown_var StoredFormOfElement(const KOVIDftLinkableObject_var& link,
                                       const KOVILinkableObject_var& element) {
  // Stays empty on two routes, a failing factory call and an occurrence without a representation
  // instance, and the bare element is then returned.
  KOVIOmbUniversalLink_var universal;
  const KOVIPrdObject_var occurrence = link->GetProductOccurence(nullptr);
  if (!occurrence) {
    KOVOmbUniversalLinkFactory::Create(element.Impl(), universal);
  } else if (const KOVIPLMComponent_var representation = link->GetRepInstance()) {
    // The path runs down to the occurrence, so the stored link keeps the place of the element in
    // the product and not just the element.
    const auto path = ListOf<KOVIPLMComponent>(KOVGetPLOFactory()->GetPath(occurrence));
    KOVOmbUniversalLinkFactory::Create(path, representation, element.Impl(), universal);
  }
  if (universal) return universal;
  return element;
}

// Picks what goes into the attribute by trying forms in a fixed order: a pointed KOVIWSPPVS as it
// is, a universal link made from the descriptor, the PLO, and last the element. The first one that
// can be built wins, so changing the order changes what gets stored for links that have several
// forms.
KOVBaseUnknown_var StoredFormOf(const KOVIDftLinkableObject_var& link,
                                const KOVIPLOInfoFactory::UpdateContract* contract) {
  if (KOVIWSPPVS_var filter = link->GetPointedElement(false)) return filter;

  PLMIOmbVirtualObjectDescriptor_var descriptor;
  KOVIOmbUniversalLink_var universal;
  // GetVODescriptor fails for a link without a descriptor, and the && then keeps CreateV2 from
  // running on an empty one.
  if (SUCCEEDED(link->GetVODescriptor(descriptor.Out())) &&
      SUCCEEDED(KOVOmbCuteUniversalLink::CreateV2(descriptor, universal))) {
    return universal;
  }
  if (KOVILinkableObject_var plo = link->GetPLO(contract)) return plo;

  if (KOVDevelopmentStage() && linkTrace.IsActive()) {
    KOVDfsLinksServicesDbg::DumpDftLinkableObject(link);
  }
  const KOVILinkableObject_var element = link->GetPointedElement(false);
  // Null here makes SetExternalObject return E_FAIL before it touches the attribute.
  return element ? StoredFormOfElement(link, element) : nullptr;
}

// Builds the link from the descriptor behind the attribute value, not from the stored object. If
// the descriptor cannot be had because the target is not loaded, the target is loaded and the
// descriptor is asked for a second time.
HRESULT ReadThroughDescriptor(KOVIDftLinkableObject** link, const KOVISpecAttrAccess_var& access,
                              const KOVISpecAttrKey_var& key, int index, Status* status) {
  // Callers let index 0 through, but here positions start at 1, so 0 and 1 both read the first
  // value.
  index = std::max(index, 1);
  PLMIOmbVirtualObjectDescriptor_var descriptor;
  const auto describe = [&] {
    return KOVSpecLinkServices::GetVODescriptor(access, key->GetName(), index, descriptor);
  };

  HRESULT result = describe();
  if (KOVOmbLinkStatusServices::GetLinkStatusFromRc(result) == Status::NotLoaded) {
    KOVBaseUnknown_var loaded;
    result = access->GetExternalObject(key, KOVFlavorParam::Load, loaded, index);
    // The second attempt is judged by whether it filled the descriptor, which is tested below;
    // result keeps the outcome of the load.
    if (SUCCEEDED(result)) describe();
  }
  if (status != nullptr) *status = KOVOmbLinkStatusServices::GetLinkStatusFromRc(result);
  if (FAILED(result) || !descriptor) return E_FAIL;
  // The root is passed as null, so the new link asks its descriptor for the root when it needs
  // one.
  return HandOutNewLink(link, descriptor, KOVIPrdObject_var());
}

// Does nothing when the root reference does not support KOVIDftGenRootOccurrenceMgt. Links ask
// that same interface for the root occurrence when they look for their place in the product.
void PrepareRootOf(const KOVIPrdLinkableObjectMediator_var& plo) {
  const KOVIPLMNavReference_var root = plo->GetRootReference();
  if (const KOVIDftGenRootOccurrenceMgt_var occurrences = root) {
    occurrences->PrepareRootOccurrence();
  }
}

}  // namespace

// Index 0 is accepted and passed on unchanged. Each failure after the argument check, whether no
// storable form or a refused write, comes back as E_FAIL.
HRESULT KOVDfsLinksToolbox::SetExternalObject(const KOVIDftLinkableObject_var& link,
                                              const KOVISpecAttrAccess_var& access,
                                              const KOVISpecAttrKey_var& key, int index,
                                              const UpdateContract* contract) {
  if (!link || !access || !key || index < 0) return E_INVALIDARG;
  const KOVBaseUnknown_var value = StoredFormOf(link, contract);
  return value && SUCCEEDED(access->SetExternalObject(key, value, index)) ? S_OK : E_FAIL;
}

// With the Load flavour the stored object is fetched first and the link is then built from the
// descriptor; with other flavours the descriptor alone is used. The output is null on each failure
// after the argument check.
HRESULT KOVDfsLinksToolbox::GetExternalObject(KOVIDftLinkableObject** link,
                                              const KOVISpecAttrAccess_var& access,
                                              const KOVISpecAttrKey_var& key, int index,
                                              KOVFlavorParam flavour, bool load,
                                              LinkResolutionStatus* status) {
  if (link == nullptr || !access || !key || index < 0) return E_INVALIDARG;
  *link = nullptr;
  if (!access->HasValue(key)) return E_FAIL;
  if (flavour != KOVFlavorParam::Load) {
    return ReadThroughDescriptor(link, access, key, index, status);
  }

  KOVILinkableObject_var stored;
  // This call has already filled status, which is why the descriptor read below gets a null
  // pointer and cannot overwrite it.
  if (FAILED(GetLinkableFromExternal(stored.Out(), access, key, flavour, index, load, status))) {
    return E_FAIL;
  }
  const KOVIPrdLinkableObjectMediator_var plo = stored;
  if (plo) PrepareRootOf(plo);
  const HRESULT described = ReadThroughDescriptor(link, access, key, index, nullptr);
  // A PLO must be describable, so its result is final. Another kind of object may have no
  // descriptor, and the link is then built around the object itself.
  if (plo || SUCCEEDED(described)) return described;
  return HandOutNewLink(link, stored, KOVIProduct_var(), KOVIPrdRepInstance_var());
}

// Returns the stored object itself as a PLO, without building a link, and fails if HandOut cannot
// deliver it as one.
HRESULT KOVDfsLinksToolbox::GetExternalObject(KOVIPrdLinkableObjectMediator** plo,
                                              const KOVISpecAttrAccess_var& access,
                                              const KOVISpecAttrKey_var& key, int index,
                                              KOVFlavorParam flavour, bool load,
                                              LinkResolutionStatus* status) {
  if (plo == nullptr || !access || !key || index < 0) return E_INVALIDARG;
  *plo = nullptr;
  KOVILinkableObject_var stored;
  if (FAILED(GetLinkableFromExternal(stored.Out(), access, key, flavour, index, load, status))) {
    return E_FAIL;
  }
  return HandOut(stored, plo);
}

// Shared by both GetExternalObject overloads. It reads the attribute with the wanted flavour and,
// if load is set and the target turns out not to be loaded, reads it once more with Load.
HRESULT KOVDfsLinksToolbox::GetLinkableFromExternal(KOVILinkableObject** object,
                                                    const KOVISpecAttrAccess_var& access,
                                                    const KOVISpecAttrKey_var& key,
                                                    KOVFlavorParam flavour, int index, bool load,
                                                    LinkResolutionStatus* status) {
  if (flavour == KOVFlavorParam::Described) flavour = KOVFlavorParam::Loaded;
  const bool validFlavour = flavour == KOVFlavorParam::Load || flavour == KOVFlavorParam::Loaded;
  if (object == nullptr || !access || !key || !validFlavour) return E_INVALIDARG;
  // Set before the first exit that follows, so an attribute without a value gives E_FAIL with
  // Unknown and not a leftover from the caller.
  if (status != nullptr) *status = Status::Unknown;

  try {
    if (!access->HasValue(key)) return E_FAIL;
    KOVBaseUnknown_var target;
    HRESULT result = access->GetExternalObject(key, flavour, target, index);
    if (FAILED(result) || !target || status != nullptr) {
      if (const KOVISpecObject_var feature = access) {
        linkTrace.Print("DRW_PLO_DEBUG: Link resolution error from %s\n",
                        [&] { return PlaceOf(feature, key); });
      }
      if (load && KOVOmbLinkStatusServices::GetLinkStatusFromRc(result) == Status::NotLoaded) {
        result = access->GetExternalObject(key, KOVFlavorParam::Load, target, index);
      }
      // Taken after the retry: a target that was not loaded at first but loads now is reported by
      // the second return code.
      if (status != nullptr) *status = KOVOmbLinkStatusServices::GetLinkStatusFromRc(result);
    }
    // A KOVError thrown while reading becomes E_FAIL below, so callers of this method have only
    // return codes to check for that error.
    return SUCCEEDED(result) && SUCCEEDED(HandOut(target, object)) ? S_OK : E_FAIL;
  } catch (const KOVError&) {
    return E_FAIL;
  }
}

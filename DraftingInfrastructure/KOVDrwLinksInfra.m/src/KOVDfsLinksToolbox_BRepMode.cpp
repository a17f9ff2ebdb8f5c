// Links into parts that are loaded in B-rep mode.
#include "KOVDfsLinksToolbox.h"
#include "KOVDftBRepModeLinkImpl.h"
#include "KOVDocumentProtocols.h"
#include "KOVPLMDocumentServices.h"

namespace {

// SetContainer refuses null, so no link leaves here without a container. The id is not checked,
// because 0 is used for a link to the container alone.
HRESULT HandOutBRepModeLink(const KOVILinkableObject_var& container, int id, const IID& identity,
                            void** out) {
  const auto link = KOVNew<KOVDftBRepModeLinkImpl>();
  if (FAILED(link->SetContainer(container))) return E_FAIL;
  link->SetIdFeature(id);
  return HandOut(link, identity, out);
}

}  // namespace

HRESULT KOVDfsLinksToolbox::GetLinkableFromContainerAndId(const KOVIContainer_var& container,
                                                          int id, KOVIDftBRepModeLink** link) {
  // Id 0 means that no feature is set, so it is refused where a feature is asked for.
  if (!container || id == 0) return E_INVALIDARG;
  return HandOutBRepModeLink(container, id, KOVIDftBRepModeLink::ClassId(),
                             reinterpret_cast<void**>(link));
}

HRESULT KOVDfsLinksToolbox::GetBRepModeLinkableOnPrtContFromDocument(
    const KOVDocument_var& document, const IID& identity, void** link) {
  if (!document || link == nullptr) return E_INVALIDARG;
  KOVIBRepModeCont_var geometry;
  // The geometry container is not used further; fetching it makes the call fail for documents that
  // are not in B-rep mode.
  if (FAILED(GetBRepModeCont(document, geometry.Out()))) return E_FAIL;
  const KOVIContainerOfDocument_var containers = document;
  KOVIContainer_var features;
  if (!containers || FAILED(containers->GetFeatureContainer(features.Out()))) return E_FAIL;
  // The link points at the feature container with id 0, so GetIdFeature on it returns E_FAIL while
  // GetContainer works.
  return HandOutBRepModeLink(features, 0, identity, link);
}

// Checks the loading mode of the representation first, and asks for the container only when the
// mode name is exactly PartBRep_Mode.
HRESULT KOVDfsLinksToolbox::GetBRepModeCont(const KOVDocument_var& document,
                                            KOVIBRepModeCont** container) {
  if (!document) return E_INVALIDARG;
  const KOVIOmbRepRefLoadingModeAccess_var loading =
      KOVOmbRepRefSessionService().GetRepReference(document);
  if (!loading || loading->GetLoadingModeName() != "PartBRep_Mode") return E_FAIL;
  return KOVBRepModeServices::GetKOVIBRepModeCont(document, container);
}

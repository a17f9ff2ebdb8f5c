#include "KOVPLMDocumentServices.h"

#include "KOVPLMStore.h"

namespace {

class KOVBRepModeCont : public KOVIBRepModeCont {
  KOV_CLASS(KOVBRepModeCont, KOVIBRepModeCont, CachedExtension, "KOVPrtCont");
};

bool IsInBRepMode(const KOVBaseUnknown& container) {
  const PCCMemRPXRepReference_var representation = PCCMemRPXRepReference::Of(&container);
  return representation && representation->GetLoadingModeName() == "PartBRep_Mode";
}

}  // namespace

KOV_REGISTER_BOA(KOVIBRepModeCont, KOVBRepModeCont, IsInBRepMode);

KOVIPLMComponent_var KOVOmbRepRefSessionService::GetRepReference(
    const KOVDocument_var& document) const {
  return PCCMemRPXRepReference::Of(document);
}

HRESULT KOVOmbDocServices::KOVOmbGetDocumentReleaseSet(const KOVDocument_var& document,
                                                       bool& releaseSet) {
  const PCCMemRPXRepReference_var representation = PCCMemRPXRepReference::Of(document);
  if (!representation) return E_FAIL;
  releaseSet = !representation->GetAttribute(kReleaseSet).empty();
  return S_OK;
}

HRESULT KOVBRepModeServices::GetKOVIBRepModeCont(const KOVDocument_var& document,
                                                 KOVIBRepModeCont** container) {
  return document ? HandOut(document->GetRootContainer(), container) : E_INVALIDARG;
}

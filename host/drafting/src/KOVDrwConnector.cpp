/*
 * Creates drawing connectors, finds the geometry they point to, and copes with keys for
 * synchronizable objects. A connector holds its targets as external links.
 */
#include "KOVDrwConnector.h"

#include "KOVFeature.h"
#include "KOVLinkTargets.h"

namespace {

const KOVStartup kConnector{"DrwConnector",
                            "DraftCatalog.feat",
                            kFeatureType,
                            {attr::External("CntrFeatLink"), attr::External("CntrGeomLink"),
                             attr::External("CntrToolLink")}};

class KOVDrwConnectorExt : public KOVIDrwConnector {
  KOV_CLASS(KOVDrwConnectorExt, KOVIDrwConnector, CachedExtension, "DrwConnector");

 public:
  KOVBaseUnknown_var GetGeometry() const override {
    KOVBaseUnknown_var geometry;
    KOVFeature::Of(this).GetExternalObject("CntrGeomLink", KOVFlavorParam::Loaded, geometry);
    // A link made in the context of a product leads to a mediator, which is replaced by its
    // target. Other geometry is returned as it is, and an unresolved link gives null.
    const KOVIPrdLinkableObjectMediator_var inContext = geometry;
    return inContext ? inContext->GetTarget() : geometry;
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVIDrwConnector, KOVDrwConnectorExt);

KOVIDrwConnector_var KOVCreateDrwConnector(const KOVIContainer_var& container) {
  return KOVFeature::Create(kConnector, container);
}

HRESULT KOVDbiExtISynchronizableObjectAdapter::SynchronizeAttributes() {
  HRESULT result = S_OK;
  for (const KOVISpecAttrKey_var& key : ListSynchronizableKeys()) {
    if (!KOVFeature::Of(this).HasValue(key)) continue;
    const HRESULT status = SynchronizeAttribute(key.Get());
    // A failure does not stop the remaining keys, and the first one is what the caller gets: S_OK,
    // E_FAIL, E_INVALIDARG gives E_FAIL.
    if (FAILED(status) && SUCCEEDED(result)) result = status;
  }
  return result;
}

HRESULT KOVDbiExtISynchronizableObjectAdapter::ExtractKey(
    std::string_view name, KOVListValKOVISpecAttrKey_var& keys) const {
  const KOVISpecAttrKey_var key = KOVFeature::Of(this).FindKey(name);
  if (!key) return E_FAIL;
  // Appends, so several names can be collected into one list by repeated calls.
  keys.Append(key);
  return S_OK;
}

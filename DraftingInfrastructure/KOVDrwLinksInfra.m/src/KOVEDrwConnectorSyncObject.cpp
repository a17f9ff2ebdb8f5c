/*
 * Lists the link attributes of a connector as synchronizable keys, and brings one such attribute
 * up to date on request. A request first notes how the link resolves, then synchronizes it. If
 * that fails because the target is lost, the connector is marked out of date and the call still
 * succeeds.
 */
#include "KOVDfsLinksToolbox.h"
#include "KOVDrwConnector.h"
#include "KOVOsmExternalServices.h"

/// Keeps a connector's three links in step with their 3D targets.
class KOVEDrwConnectorSyncObject : public KOVDbiExtISynchronizableObjectAdapter {
  KOV_CLASS(KOVEDrwConnectorSyncObject, KOVIDbiSynchronizableObject, CachedExtension,
            "DrwConnector");

 public:
  KOVListValKOVISpecAttrKey_var ListSynchronizableKeys() override {
    KOVListValKOVISpecAttrKey_var keys;
    if (!Present(KOVISpecAttrAccess_var(this))) return keys;
    for (const char* name : {"CntrFeatLink", "CntrGeomLink", "CntrToolLink"}) {
      // The result is dropped, so a key that cannot be extracted does not keep the others from
      // being listed.
      Succeeded(ExtractKey(name, keys), "Internal error");
    }
    return keys;
  }

  HRESULT SynchronizeAttribute(KOVISpecAttrKey* key) override {
    const KOVISpecAttrAccess_var attributes = this;
    if (!Present(key, "") || !Present(attributes)) return E_UNEXPECTED;

    // Consulted only when synchronizing fails, to tell a lost target from other errors.
    const Resolution resolution = Resolve(attributes, key);
    if (SUCCEEDED(Synchronize(attributes, key))) return S_OK;

    // A lost target is no failure here: the connector's next update deals with it.
    if (!Holds(resolution == Resolution::TargetDeleted || resolution == Resolution::PathBroken)) {
      return E_UNEXPECTED;
    }
    const KOVISpecObject_var connector = this;
    if (!Present(connector)) return E_UNEXPECTED;
    connector->SetUpToDate(false);
    return S_OK;
  }

 private:
  using Resolution = KOVOmbLinkStatusServices::LinkResolutionStatus;

  static Resolution Resolve(const KOVISpecAttrAccess_var& attributes,
                            const KOVISpecAttrKey_var& key) {
    // Stays Unknown if the call reports no status, and a failed synchronization then ends in
    // E_UNEXPECTED.
    Resolution resolution = Resolution::Unknown;
    KOVIDftLinkableObject_var link;
    KOVDfsLinksToolbox::GetExternalObject(link.Out(), attributes, key, 0, KOVFlavorParam::Described,
                                          false, &resolution);
    return resolution;
  }

  static HRESULT Synchronize(const KOVISpecAttrAccess_var& attributes,
                             const KOVISpecAttrKey_var& key) {
    int state = KOVOsmExternalServices::kSynchronized;
    const HRESULT asked = KOVOsmExternalServices::SynchronizeStatus(state, attributes, key, 0);
    // Only kNotSynchronized leads to real work; with any other state the successful query result
    // is the answer.
    if (FAILED(asked) || state != KOVOsmExternalServices::kNotSynchronized) return asked;
    return KOVOsmExternalServices::Synchronize(attributes, key, 0);
  }
};

KOV_REGISTER_BOA(KOVIDbiSynchronizableObject, KOVEDrwConnectorSyncObject);

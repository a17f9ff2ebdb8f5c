/*
 * Resolves a drafting feature to its drafting container and asks that container for the modeler
 * container behind it, under the interface that the client names.
 */
#include "KOVDftPLMServices.h"
#include "KOVDrwContainers.h"
#include "KOVSpecObject.h"
#include "ties/KOVIDftHVBContainerAccess.h"

/// Leads a client from any feature of a drawing to the container of its modeler geometry.
class KOVDftHVBContainerAccessImpl : public KOVBaseUnknown {
  KOV_CLASS(KOVDftHVBContainerAccessImpl, KOVBaseUnknown, Component, "KOVNull");

 public:
  HRESULT GetHVBContainer(const KOVISpecObject_var& feature, const IID& interface,
                          void** container) {
    if (!Present(feature)) return E_UNEXPECTED;
    const KOVIDrwAccessContainer_var drafting = feature->GetFeatContainer();
    // The second lookup runs only when the first gave a container; a failure at either step ends
    // in the same code, E_UNEXPECTED.
    const bool found =
        Present(drafting) && Succeeded(drafting->GetHVBContainer(interface, container));
    return found ? S_OK : E_UNEXPECTED;
  }
};

KOV_REGISTER_TIE(KOVIDftHVBContainerAccess, KOVDftHVBContainerAccessImpl);
KOV_REGISTER_BY_NAME(KOVDftHVBContainerAccessImpl);

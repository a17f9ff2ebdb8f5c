#include "ties/KOVIDftDetailServices.h"

/// What a client may ask of a detail.
class KOVDftDetailServicesExt : public KOVBaseUnknown {
  KOV_CLASS(KOVDftDetailServicesExt, KOVBaseUnknown, CodeExtension, "DrwDetail");

 public:
  HRESULT RefreshDittosVisu() {
    const KOVI2DDetail_var detail = GetImpl();
    return detail ? KOVDbiDittoServices::RefreshDittosVisu(detail, kDittoModified) : E_FAIL;
  }

  HRESULT BecomeModifiable(const KOVBaseUnknown_var& element, int mode) {
    if (!element) return E_INVALIDARG;
    const KOVISpecObject_var feature = element;
    if (!feature || feature->GetFather() != GetImpl()) return E_FAIL;
    return KOVDbiDittoServices::BecomeModifiable(element, mode);
  }
};

KOV_REGISTER_TIE(KOVIDftDetailServices, KOVDftDetailServicesExt);

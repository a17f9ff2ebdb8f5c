#include "KOVDrwElementProtocols.h"

/// Scripts know a ditto as a component, and a detail as a view.
class KOVDfsDetailBaseAccess : public KOVIBaseAccess {
  KOV_CLASS(KOVDfsDetailBaseAccess, KOVIBaseAccess, CachedExtension, "DrwDetail");

 public:
  HRESULT GetAutomationObject(KOVBaseUnknown** object) override {
    if (!Present(object, "")) return E_UNEXPECTED;
    *object = NORVADrawingComponent_var(GetImpl()).Detach();
    if (*object == nullptr) *object = NORVADrawingView_var(GetImpl()).Detach();
    if (*object != nullptr) return S_OK;
    Report("neither detail nor ditto");
    return E_FAIL;
  }
};

KOV_REGISTER_BOA(KOVIBaseAccess, KOVDfsDetailBaseAccess);

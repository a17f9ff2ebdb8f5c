/*
 * Decides whether a detail or a ditto may be placed in a given context, by testing first what the
 * object is and then whether the context suits it. The answers come back in the bool, and the
 * HRESULT is kept for failures.
 */
#include "KOVDetails.h"
#include "KOVDrawingModel.h"
#include "KOVDrwElementProtocols.h"

/// Where details and dittos may lie: the former in detail sheets, the latter in views.
class KOVDrwDetailExtIUseEntity : public KOVDibUseEntityAdapter {
  KOV_CLASS(KOVDrwDetailExtIUseEntity, KOVEUseEntityFeatureAdaptor, CachedExtension, "DrwDetail");

 public:
  HRESULT IsUsable(bool& usable) override {
    usable = true;
    return S_OK;
  }

  HRESULT IsReference(const KOVBaseUnknown_var& /*user*/, const KOVBaseUnknown_var& /*context*/,
                      bool& isReference) override {
    isReference = false;
    return S_OK;
  }

  HRESULT IsValidContext(const KOVBaseUnknown_var& /*user*/, const KOVBaseUnknown_var& context,
                         bool& valid) override {
    valid = false;
    if (Is<KOVI2DDetail>(this)) {
      const KOVISheet_var sheet = context;
      // A context that is no sheet leaves the answer at false and still returns S_OK.
      if (sheet && !Succeeded(sheet->IsDetail(&valid))) return E_UNEXPECTED;
    } else if (Is<KOVI2DDitto>(this)) {
      valid = Is<KOVIView>(context);
    } else {
      Report("Internal error");
    }
    return S_OK;
  }
};

KOV_REGISTER_BOA(KOVIUseEntity, KOVDrwDetailExtIUseEntity);

#include "KOVSheetAdapter.h"

/// Lists the views of a sheet, which has none beyond its view list.
class KOVESheetViews : public KOVSheetViewsAdapter {
  KOV_CLASS(KOVESheetViews, KOVIDftSheetViews, CachedExtension, "Sheet");

 public:
  HRESULT GetSheetViews(KOVListValKOVISpecObject_var& views) override {
    return Succeeded(GetViews(views)) ? S_OK : E_UNEXPECTED;
  }
  HRESULT GetAllSheetViews(KOVListValKOVISpecObject_var& views) override {
    return GetSheetViews(views);
  }

 private:
  HRESULT DoSpecificViews(KOVListValKOVISpecObject_var& /*views*/) override { return S_OK; }
};

KOV_REGISTER_BOA(KOVIDftSheetViews, KOVESheetViews);

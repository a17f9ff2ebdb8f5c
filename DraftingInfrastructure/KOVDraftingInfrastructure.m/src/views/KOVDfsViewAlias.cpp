#include "KOVDfsViewAliasAdapter.h"
#include "ties/KOVIAlias.h"

/// The alias of a view, which is named after its own type.
class KOVDfsViewAlias : public KOVDfsViewAliasAdapter {
  KOV_CLASS(KOVDfsViewAlias, KOVDfsViewAliasAdapter, CachedExtension, "View");

 public:
  HRESULT GetViewTypeForNLS(KOVDrwViewType& type) override {
    const KOVIView_var view = GetImpl();
    if (!Present(view)) return E_UNEXPECTED;
    type = view->GetViewType();
    return S_OK;
  }
};

KOV_REGISTER_TIE(KOVIAlias, KOVDfsViewAlias);

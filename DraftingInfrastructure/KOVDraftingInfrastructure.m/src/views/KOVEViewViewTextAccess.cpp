/*
 * Tells the base class which view it serves, that a text is allowed, and the view's type, which is
 * Untyped when the object gives no KOVIView.
 */
#include "KOVDftViewPlugs.h"

/// Gives access to the text that names a view.
class KOVEViewViewTextAccess : public KOVEViewAdapterViewTextAccess {
  KOV_CLASS(KOVEViewViewTextAccess, KOVEViewAdapterViewTextAccess, DataExtension, "View");

 public:
  KOVBaseUnknown_var GetView() override { return GetImpl(); }
  int IsTextAllowed() override { return 1; }

  KOVDrwViewType GetViewType() override {
    const KOVIView_var view = GetImpl();
    return Present(view) ? view->GetViewType() : KOVDrwViewType::Untyped;
  }
};

KOV_REGISTER_BOA(KOVIDrwViewTextAccess, KOVEViewViewTextAccess);

/*
 * Tells for a view whether it is fixed in its sheet's order, and which object and interface do the
 * reordering: the sheet that holds it, through KOVIDftReorderViews.
 */
#include "KOVDetails.h"
#include "KOVDftReorder.h"
#include "KOVDifTemplate.h"

/// Says whether a view may change its place in the order of its sheet.
class KOVEDftViewReorderableObject : public KOVIDftReorderableObject {
  KOV_CLASS(KOVEDftViewReorderableObject, KOVIDftReorderableObject, CachedExtension, "View",
            "View2DL", "DrwDetail");

 public:
  int IsFixedInOrder() override {
    KOVIView_var view = GetImpl();
    if (!Present(view)) return E_UNEXPECTED;
    const KOVDrwViewType type = view->GetViewType();
    const bool isFixedView = type == KOVDrwViewType::Background || type == KOVDrwViewType::Main;
    // The background view, the main view and a detail of a template library stay in place; other
    // views give 0.
    return isFixedView || IsDetailOfTemplate() ? 1 : 0;
  }

  HRESULT GetReorderingContainer(KOVBaseUnknown_var& container, IID& interface) override {
    interface = KOVIDftReorderViews::ClassId();
    KOVIView_var view = GetImpl();
    if (!Present(view)) return E_UNEXPECTED;
    KOVISheet_var sheet = view->GetSheet();
    if (!Present(sheet)) return E_UNEXPECTED;
    container = sheet;
    return S_OK;
  }

 private:
  bool IsDetailOfTemplate() const {
    KOVISpecObject_var feature = GetImpl();
    // The library is recognised by the detail's father, which is looked up only for a 2D detail.
    return Is<KOVI2DDetail>(feature) && Is<KOVIDifTemplateLibraryAccess>(feature->GetFather());
  }
};

KOV_REGISTER_BOA(KOVIDftReorderableObject, KOVEDftViewReorderableObject);

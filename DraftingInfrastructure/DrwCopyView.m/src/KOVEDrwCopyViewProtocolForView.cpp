/*
 * Gathers what a copy should look at in a view into one set, in a fixed order: geometry, the
 * dress-up, constraints, the view's result, sub-sketches, pictures and dittos. The helpers add to
 * the shared set and return false when something they need is absent, which ends the gathering at
 * once. The caller's list is filled only after every step has succeeded.
 */
#include "KOVDftClient.h"
#include "KOVDrwCopyView.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwGenerative.h"
#include "KOVDrwSubSketchCatalog.h"
#include "KOVSketchElements.h"

/// Lists what a copy view considers of its source.
class KOVEDrwCopyViewProtocolForView : public KOVEDrwCopyViewProtocolAdapter {
  KOV_CLASS(KOVEDrwCopyViewProtocolForView, KOVIDrwCopyViewProtocol, DataExtension, "View");

 public:
  HRESULT GetChildrenToAnalyse(KOVListValKOVBaseUnknown_var& children) override {
    // Emptied before the gathering starts, so that a failure hands back an empty list and not a
    // partial one.
    children.RemoveAll();
    KOVObjectSet found;
    if (!Holds(Collect(found))) return E_UNEXPECTED;
    children = found.List();
    return S_OK;
  }

 private:
  bool Collect(KOVObjectSet& found) const {
    const KOVIView_var view = GetImpl();
    if (!Present(view) || !AddGeometry(found)) return false;
    // A view without a dress-up passes, but a dress-up that is no feature fails the whole
    // gathering.
    if (const KOVIDrwDressUp_var dressUp = view->GetDressUp();
        dressUp && !AddFeature(dressUp, found))
      return false;
    if (!AddChildren("KOVI2DConstraint", found)) return false;
    // Optional as well: a view that does not offer KOVIDrwResult goes on with its sub-sketches.
    if (const KOVIDrwResult_var result = view) found.Insert(KOVIHlrView_var(result->GetResult()));
    return AddChildren("KOVISubSketch", found) && AddPictures(found) &&
           AddChildren("KOVI2DDitto", found);
  }

  static bool AddFeature(const KOVBaseUnknown_var& object, KOVObjectSet& found) {
    if (!Present(Is<KOVISpecObject>(object))) return false;
    found.Insert(object.Impl());
    return true;
  }

  bool AddGeometry(KOVObjectSet& found) const {
    const KOVIDftView_var view = GetImpl();
    if (!Present(view)) return false;
    KOVIUnknownList_var components;
    // E_FAIL only says that there is none, and the view may still have dittos or be generated.
    const HRESULT status = view->GetComponents(KOVISpecObject::ClassId(), components.Out());
    if (status == E_FAIL) return true;
    if (!Succeeded(status) || !Present(components)) return false;
    // Any entry that is no feature fails the listing, be it geometry or not.
    for (const KOVBaseUnknown_var& component : components->Items()) {
      if (!component) continue;
      if (!Present(Is<KOVISpecObject>(component))) return false;
      if (Is<KOVI2DWFGeometry>(component)) found.Insert(component.Impl());
    }
    return true;
  }

  bool AddChildren(const char* interfaceName, KOVObjectSet& found) const {
    const KOVIDescendants_var descendants = GetImpl();
    if (!Present(descendants)) return false;
    KOVListValKOVISpecObject_var children;
    descendants->GetDirectChildren(interfaceName, children);
    // Stops at the first child that is no feature. Having no children of this kind counts as
    // success.
    return std::ranges::all_of(children,
                               [&](const auto& child) { return AddFeature(child, found); });
  }

  bool AddPictures(KOVObjectSet& found) const {
    const KOVISpecAttrAccess_var attributes = AttributesWith("PictureList", this);
    if (!attributes) return false;
    // Pictures go in as they are listed, without the feature check that AddFeature makes.
    for (const KOVBaseUnknown_var& picture : attributes->GetSpecObjects("PictureList"))
      found.Insert(picture);
    return true;
  }
};

KOV_REGISTER_BOA(KOVIDrwCopyViewProtocol, KOVEDrwCopyViewProtocolForView);

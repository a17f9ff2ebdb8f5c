/*
 * Makes views for a sheet in two ways: CreateGenerativeView has a model of the given type built
 * and initializes its generative part, while CreateView makes a sketch through the container's
 * factory. The make-up and the version number are added to an existing view by methods of their
 * own.
 */
#include "KOVDftVersionedUpdate.h"
#include "KOVDrwGenerative.h"
#include "KOVSheetAdapter.h"
#include "KOVSketch.h"

/// Makes the views of a sheet, and their make-ups.
class KOVSheetExtIViewFactory : public KOVDbiViewFactoryAdapter {
  KOV_CLASS(KOVSheetExtIViewFactory, KOVIDbiViewFactory, CachedExtension, "Sheet");

 public:
  HRESULT CreateGenerativeView(KOVDrwViewType type, KOVBaseUnknown_var& model) override {
    KOVBaseUnknown_var view;
    if (!Succeeded(CreateViewModel(type, view))) return E_UNEXPECTED;
    KOVIGenerSpec_var generation = view;
    if (!Present(generation) || !Succeeded(generation->Initialize(0))) return E_UNEXPECTED;
    // Assigned only after initialization has succeeded, so a failure there leaves the caller's
    // model as it was.
    model = view;
    return Present(model) ? S_OK : E_UNEXPECTED;
  }

  HRESULT CreateViewMakeUp(const KOVIView_var& view) override {
    if (!Present(view)) return E_UNEXPECTED;
    return Succeeded(CreateViewMakeUpHelper(view, "ViewMakeUp")) ? S_OK : E_UNEXPECTED;
  }

  KOVIView_var CreateView() override {
    KOVISketchFactory_var factory = GetCont();
    if (!Present(factory)) return nullptr;
    KOVBaseUnknown_var sketch = factory->CreateSketch(nullptr, 0);
    return Present(sketch) ? sketch : nullptr;
  }

  HRESULT SetViewVersion(const KOVIView_var& view) override {
    KOVISpecAttrAccess_var attributes = view;
    if (!Present(attributes)) return E_UNEXPECTED;
    KOVISpecAttrKey_var key = attributes->FindKey("DftVersion");
    // A view without this attribute is refused rather than left silently without a version number.
    if (!Present(key)) return E_UNEXPECTED;
    attributes->SetInteger(key, kCurrentDftVersion);
    return S_OK;
  }
};

KOV_REGISTER_BOA(KOVIDbiViewFactory, KOVSheetExtIViewFactory);

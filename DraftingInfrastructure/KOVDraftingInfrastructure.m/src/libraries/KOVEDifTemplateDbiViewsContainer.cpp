#include "KOVDifTemplateFactories.h"
#include "KOVModelEvents.h"
#include "KOVSketch.h"

/// A detail template has no sheet, and one view: its detail, which asking for it makes and opens.
class KOVEDifTemplateDbiViewsContainer : public KOVIDbiViewsContainer {
  KOV_CLASS(KOVEDifTemplateDbiViewsContainer, KOVIDbiViewsContainer, CachedExtension,
            "PCCMemDIFDetailTemplate");

 public:
  HRESULT GetCurrentSheet(KOVBaseUnknown_var& /*sheet*/) override { return E_FAIL; }

  HRESULT GetCurrentView(KOVBaseUnknown_var& view) override {
    const KOVIDifTemplateLibraryAccess_var access = GetImpl();
    if (!Present(access)) return E_UNEXPECTED;
    KOVBaseUnknown_var existing;
    access->GetMainObject(existing);
    if (!existing) access->SetMainObject(nullptr);
    access->GetMainObject(view);
    if (!Present(view)) return E_UNEXPECTED;
    if (const KOVIDifTemplateObservable_var observable = access) observable->SetObservableState(1);

    KOVBaseUnknown_var root;
    access->GetRootObject(root);
    const KOVIModelEvents_var events = root;
    if (!Present(events)) return E_UNEXPECTED;
    events->ConnectTo(view);

    const KOVISketch_var sketch = view;
    if (!Present(sketch)) return E_UNEXPECTED;
    sketch->OpenEdition();
    return Succeeded(KOVDibVisuEventsToolbox::DispatchCreate(view, root)) ? S_OK : E_UNEXPECTED;
  }
};

KOV_REGISTER_BOA(KOVIDbiViewsContainer, KOVEDifTemplateDbiViewsContainer);

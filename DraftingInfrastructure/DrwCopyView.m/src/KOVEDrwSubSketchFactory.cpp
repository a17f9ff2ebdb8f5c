#include "KOVDrwSubSketchCatalog.h"
#include "KOVModelEvents.h"
#include "ties/KOVIDrwSubSketchFactory.h"

/// Creates a plain sub-sketch in a view.
class KOVEDrwSubSketchFactory : public KOVSubSketchFactoryAdapter {
  KOV_CLASS(KOVEDrwSubSketchFactory, KOVIDrwSubSketchFactory, CachedExtension, "View", "View2DL",
            "DrwDetail", "DifViewRoot", "DifCompReference", "SectionSubView2DL");

  HRESULT Instanciate(KOVBaseUnknown_var& subSketch) override {
    subSketch = NewSubSketchFeature("DftSubSketch", GetImpl());
    return subSketch ? S_OK : E_UNEXPECTED;
  }

  HRESULT AnnounceCreation(const KOVBaseUnknown_var& subSketch) override {
    const KOVISpecObject_var view = GetImpl();
    if (!Present(view) || !Present(subSketch)) return E_UNEXPECTED;
    KOVDibVisuEventsToolbox::DispatchCreate(subSketch, view);
    return S_OK;
  }
};

KOV_REGISTER_TIE(KOVIDrwSubSketchFactory, KOVEDrwSubSketchFactory);

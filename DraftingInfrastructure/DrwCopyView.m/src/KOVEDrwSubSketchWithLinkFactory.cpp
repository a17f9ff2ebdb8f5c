#include "KOVDrwSubSketchCatalog.h"
#include "KOVModelEvents.h"
#include "ties/KOVIDrwSubSketchWithLinkFactory.h"

/// Creates a sub-sketch with link, as yet without a source, in a view.
class KOVEDrwSubSketchWithLinkFactory : public KOVSubSketchFactoryAdapter {
  KOV_CLASS(KOVEDrwSubSketchWithLinkFactory, KOVIDrwSubSketchWithLinkFactory, CachedExtension,
            "View", "View2DL", "DrwDetail", "DifViewRoot", "DifCompReference", "SectionSubView2DL");

  HRESULT Instanciate(KOVBaseUnknown_var& subSketch) override {
    subSketch = NewSubSketchFeature("DftSubSketchWithLink", GetImpl());
    return subSketch ? S_OK : E_UNEXPECTED;
  }

  HRESULT AnnounceCreation(const KOVBaseUnknown_var& subSketch) override {
    const KOVISpecObject_var view = GetImpl();
    if (!Present(view) || !Present(subSketch)) return E_UNEXPECTED;
    KOVDibVisuEventsToolbox::DispatchCreate(subSketch, view);
    return S_OK;
  }
};

KOV_REGISTER_TIE(KOVIDrwSubSketchWithLinkFactory, KOVEDrwSubSketchWithLinkFactory);

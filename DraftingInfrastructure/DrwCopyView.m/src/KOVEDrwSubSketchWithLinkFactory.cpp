/*
 * Creates a DftSubSketchWithLink feature for the object it extends and leaves the announcement to
 * a second call. The source is not set in either, so the caller has to give it through
 * SetSourceView.
 */
#include "KOVDrwSubSketchCatalog.h"
#include "ties/KOVIDrwSubSketchWithLinkFactory.h"

/// Creates a sub-sketch with link, as yet without a source, in a view.
class KOVEDrwSubSketchWithLinkFactory : public KOVSubSketchFactoryAdapter {
  KOV_CLASS(KOVEDrwSubSketchWithLinkFactory, KOVIDrwSubSketchWithLinkFactory, CachedExtension,
            "View", "View2DL", "DrwDetail", "DifViewRoot", "DifCompReference", "SectionSubView2DL");

  HRESULT Instanciate(KOVBaseUnknown_var& subSketch) override {
    // On failure the caller's handle is overwritten with null.
    subSketch = NewSubSketchFeature("DftSubSketchWithLink", GetImpl());
    return subSketch ? S_OK : E_UNEXPECTED;
  }

  HRESULT AnnounceCreation(const KOVBaseUnknown_var& subSketch) override {
    return AnnounceSubSketch(GetImpl(), subSketch);
  }
};

KOV_REGISTER_TIE(KOVIDrwSubSketchWithLinkFactory, KOVEDrwSubSketchWithLinkFactory);

/*
 * Creates a DftSubSketch feature for the object it extends and announces it in a separate call, so
 * that a caller can fill the sub-sketch between the two.
 */
#include "KOVDrwSubSketchCatalog.h"
#include "ties/KOVIDrwSubSketchFactory.h"

/// Creates a plain sub-sketch in a view.
class KOVEDrwSubSketchFactory : public KOVSubSketchFactoryAdapter {
  KOV_CLASS(KOVEDrwSubSketchFactory, KOVIDrwSubSketchFactory, CachedExtension, "View", "View2DL",
            "DrwDetail", "DifViewRoot", "DifCompReference", "SectionSubView2DL");

  HRESULT Instanciate(KOVBaseUnknown_var& subSketch) override {
    // On failure the caller's handle is overwritten with null.
    subSketch = NewSubSketchFeature("DftSubSketch", GetImpl());
    return subSketch ? S_OK : E_UNEXPECTED;
  }

  HRESULT AnnounceCreation(const KOVBaseUnknown_var& subSketch) override {
    return AnnounceSubSketch(GetImpl(), subSketch);
  }
};

KOV_REGISTER_TIE(KOVIDrwSubSketchFactory, KOVEDrwSubSketchFactory);

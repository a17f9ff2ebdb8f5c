#include "KOVDrawingModel.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwSubSketchCatalog.h"
#include "KOVSketch.h"

/// The annotations of a sub-sketch are presented in its own origin, angle and scale.
class KOVEAnn2DPresentationContextForDrwSubSketch : public KOVIAnn2DPresentationContext {
  KOV_CLASS(KOVEAnn2DPresentationContextForDrwSubSketch, KOVIAnn2DPresentationContext,
            CachedExtension, "DftSubSketch", "DftSubSketchWithLink");

 public:
  int GetContextKind() override { return kSubSketchContext; }
  bool IsPlanar() override { return true; }

  HRESULT GetScales(double& geometryScale, double& annotationScale) override {
    geometryScale = annotationScale = 1;
    if (!Read(&KOVISubSketch::GetScale, geometryScale)) return E_UNEXPECTED;
    annotationScale = geometryScale;
    return S_OK;
  }

  HRESULT GetAngle(double& angle) override {
    angle = 0;
    return UnexpectedUnless(Read(&KOVISubSketch::GetAngle, angle));
  }

  HRESULT GetOrigin(KOVMathPoint2D& origin) override {
    origin = {};
    return UnexpectedUnless(Read(&KOVISubSketch::GetOrigin, origin));
  }

  HRESULT IsFlipped(bool& flipped) override {
    flipped = false;
    return S_OK;
  }

  HRESULT IsLocked(bool& locked) override {
    locked = false;
    KOVBaseUnknown_var father;
    if (!Read(&KOVISubSketch::GetFather, father)) return E_UNEXPECTED;
    const KOVIAnn2DPresentationContext_var context = father;
    return UnexpectedUnless(Present(context) && Succeeded(context->IsLocked(locked)));
  }

  HRESULT GetViewType(int& type) override {
    type = static_cast<int>(KOVDrwViewType::Main);
    return S_OK;
  }

 private:
  template <class T>
  bool Read(HRESULT (KOVISubSketch::*getter)(T&), T& value) const {
    const KOVISubSketch_var subSketch = GetImpl();
    return Present(subSketch) && Succeeded(((*subSketch).*getter)(value));
  }
};

KOV_REGISTER_BOA(KOVIAnn2DPresentationContext, KOVEAnn2DPresentationContextForDrwSubSketch);

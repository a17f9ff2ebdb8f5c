/*
 * Keeps the priority as an integer attribute of the drawing, whose key is looked up by name on
 * each call, so the extension holds no value of its own. A write stores 1 or 0, and a read takes
 * any integer other than 0 as true. Without the key both give E_UNEXPECTED, and the read leaves
 * `advanced` untouched.
 */
#include "KOVDetails.h"
#include "KOVDibFeatPropertiesServices.h"

/// Stores a drawing's choice of the priority with which its dittos are shown.
class KOVEDrawingDittoVisuParamProvider : public KOVIDbiDittoVisuParamProvider {
  KOV_CLASS(KOVEDrawingDittoVisuParamProvider, KOVIDbiDittoVisuParamProvider, CachedExtension,
            "DrwDrawing", "Layout2DL");

 public:
  HRESULT SetAdvancedVisuPriority(bool advanced) override {
    const KOVISpecAttrAccess_var attributes = GetImpl();
    const KOVISpecAttrKey_var key = KeyIn(attributes);
    if (!Present(key)) return E_UNEXPECTED;
    return Succeeded(attributes->SetInteger(key, advanced ? 1 : 0)) ? S_OK : E_UNEXPECTED;
  }

  HRESULT GetAdvancedVisuPriority(bool& advanced) override {
    const KOVISpecAttrAccess_var attributes = GetImpl();
    const KOVISpecAttrKey_var key = KeyIn(attributes);
    if (!Present(key)) return E_UNEXPECTED;
    advanced = attributes->GetInteger(key) != 0;
    return S_OK;
  }

 private:
  static KOVISpecAttrKey_var KeyIn(const KOVISpecAttrAccess_var& attributes) {
    return KOVDibFeatPropertiesServices::GetKey(attributes, "AdvancedDittoVisuPriority");
  }
};

KOV_REGISTER_BOA(KOVIDbiDittoVisuParamProvider, KOVEDrawingDittoVisuParamProvider);

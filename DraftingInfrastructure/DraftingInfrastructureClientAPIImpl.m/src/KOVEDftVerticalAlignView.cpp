/*
 * Reads and writes the VertStretch attribute of a view, answering a factor of 1 where the view has
 * no such attribute.
 */
#include "KOVAttributes.h"
#include "ties/KOVIDftVerticalAlignView.h"

/// Stores the factor by which a view is stretched vertically.
class KOVEDftVerticalAlignView : public KOVBaseUnknown {
  KOV_CLASS(KOVEDftVerticalAlignView, KOVBaseUnknown, CodeExtension, "View", "View2DL");

 public:
  HRESULT GetVerticalStretch(double* factor) {
    if (factor == nullptr) return E_INVALIDARG;
    *factor = 1.0;
    KOVISpecAttrAccess_var attributes = GetImpl();
    if (!Present(attributes)) return E_UNEXPECTED;
    if (attributes->HasKey("VertStretch")) *factor = attributes->GetDouble("VertStretch");
    return S_OK;
  }

  HRESULT SetVerticalStretch(double factor) {
    KOVISpecAttrAccess_var attributes = GetImpl();
    if (!Present(attributes)) return E_UNEXPECTED;
    // Writing needs a key from FindKey. Without one nothing is stored and the result is
    // E_UNEXPECTED, whereas the getter falls back to 1.
    KOVISpecAttrKey_var key = attributes->FindKey("VertStretch");
    if (!Present(key, "")) return E_UNEXPECTED;
    return attributes->SetDouble(key, factor);
  }
};

KOV_REGISTER_TIE(KOVIDftVerticalAlignView, KOVEDftVerticalAlignView);

#include <optional>

#include "KOVDetails.h"
#include "KOVDrawingModel.h"

/// Remembers, for one detail or ditto, the priority that its drawing has chosen.
class KOVEDittoVisuParamProvider : public KOVIDbiDittoVisuParamProvider {
  KOV_CLASS(KOVEDittoVisuParamProvider, KOVIDbiDittoVisuParamProvider, DataExtension, "DrwDetail");

 public:
  /// Only makes the next read ask the drawing again.
  HRESULT SetAdvancedVisuPriority(bool /*advanced*/) override {
    cache_.reset();
    return S_OK;
  }

  HRESULT GetAdvancedVisuPriority(bool& advanced) override {
    // A read that fails counts as false, and is not tried again.
    if (!cache_ && FAILED(AskDrawing(cache_.emplace(false)))) return E_UNEXPECTED;
    advanced = cache_.value_or(false);
    return S_OK;
  }

 private:
  HRESULT AskDrawing(bool& advanced) const {
    const KOVIDrwEltInView_var element = GetImpl();
    const KOVIView_var view = element ? element->GetView() : nullptr;
    if (!Present(view)) return E_UNEXPECTED;
    const KOVISheet_var sheet = view->GetSheet();
    if (!sheet) return S_OK;
    const KOVIDbiDittoVisuParamProvider_var drawing = sheet->GetDrawing();
    if (!Present(drawing)) return E_UNEXPECTED;
    return Succeeded(drawing->GetAdvancedVisuPriority(advanced)) ? S_OK : E_UNEXPECTED;
  }

  std::optional<bool> cache_;
};

KOV_REGISTER_BOA(KOVIDbiDittoVisuParamProvider, KOVEDittoVisuParamProvider);

/*
 * Stores a print area of kPrintAreaValueCount numbers on the sheet, and beside it a flag that says
 * whether the area is in use. Both are attributes of the sheet reached through SheetWith, so the
 * class holds no data itself, and setting the area does not touch the flag.
 */
#include "KOVDftSheetSettings.h"
#include "KOVKeySetDraftCatalog.h"
#include "ties/KOVIDft2DPrintArea.h"
#include "ties/KOVIDibPrintArea.h"

/// Keeps the part of a sheet that is printed.
class KOVSheetExtI2DPrintArea : public KOVBaseUnknown {
  KOV_CLASS(KOVSheetExtI2DPrintArea, KOVBaseUnknown, CodeExtension, "Sheet", "Sheet2DL");

 public:
  // S_OK means an active area and S_FALSE one that is stored but switched off; the numbers are
  // copied in both cases. E_FAIL also covers a sheet whose area has no value.
  HRESULT GetPrintArea(double* area) {
    if (!Present(area, "")) return E_UNEXPECTED;
    const KOVISpecAttrAccess_var sheet = SheetWith(kData);
    if (!sheet) return E_UNEXPECTED;
    if (!sheet->HasValue(kData)) return E_FAIL;

    const std::vector<double> stored = sheet->GetDoubles(kData);
    // Checked before the copy, which writes as many numbers as are stored into a buffer of unknown
    // length.
    if (!Holds(stored.size() == kPrintAreaValueCount, "Bad data structure")) return E_FAIL;
    std::ranges::copy(stored, area);

    bool active = false;
    if (FAILED(GetPrintAreaActivationState(&active))) return E_FAIL;
    return active ? S_OK : S_FALSE;
  }

  HRESULT SetPrintArea(const double* area) {
    // Zero is allowed for width and height; an area of {0, 0, -1, 5} is refused for its third
    // number.
    if (!Present(area, "") || !Holds(area[kWidth] >= 0 && area[kHeight] >= 0)) return E_UNEXPECTED;
    const KOVISpecAttrAccess_var sheet = SheetWith(kData);
    if (!sheet) return E_UNEXPECTED;
    return SUCCEEDED(sheet->SetDoubles(kData, {area, kPrintAreaValueCount})) ? S_OK : E_UNEXPECTED;
  }

  HRESULT GetPrintAreaActivationState(bool* active) {
    if (!Present(active, "")) return E_UNEXPECTED;
    const KOVISpecAttrAccess_var sheet = SheetWith(kActive);
    if (!sheet) return E_UNEXPECTED;
    *active = sheet->GetBoolean(kActive);
    return S_OK;
  }

  HRESULT SetPrintAreaActivationState(bool active) {
    const KOVISpecAttrAccess_var sheet = SheetWith(kActive);
    return sheet && SUCCEEDED(sheet->SetBoolean(kActive, active)) ? S_OK : E_UNEXPECTED;
  }

 private:
  static constexpr KOVAttr kData = KOVKeySetDraftCatalog::GetKeySheetPrintAreaData();
  static constexpr KOVAttr kActive = KOVKeySetDraftCatalog::GetKeySheetPrintAreaActivationState();
  static constexpr int kWidth = 2;
  static constexpr int kHeight = 3;

  // Null both without a sheet and when the sheet lacks the key, so callers need one test.
  KOVISpecAttrAccess_var SheetWith(KOVAttr key) const {
    KOVISpecAttrAccess_var sheet = GetImpl();
    return Present(sheet) && Present(sheet->HasKey(key), "") ? sheet : nullptr;
  }
};

KOV_REGISTER_TIE(KOVIDft2DPrintArea, KOVSheetExtI2DPrintArea);
KOV_REGISTER_TIE(KOVIDibPrintArea, KOVSheetExtI2DPrintArea);

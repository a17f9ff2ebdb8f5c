/*
 * Reads one value from a style and sets the positioning mode of a generative sheet from it.
 * Without both a style and such a sheet nothing is set.
 */
#include "KOVDftSheetSettings.h"
#include "KOVDftStyles.h"

/// Lets a sheet style say how generated views are positioned.
class KOVDftElementWithStyleForSheet : public KOVDftElementWithStyleForSheetAdapter {
  KOV_CLASS(KOVDftElementWithStyleForSheet, KOVIDftElementWithStyle, CachedExtension, "Sheet");

 public:
  HRESULT DoApplySheetStyle(const KOVIDftStyle_var& style) override {
    const KOVIGenerativeSheet_var sheet = GetImpl();
    if (!Present(style, "") || !Present(sheet)) return E_UNEXPECTED;
    KOVUnicodeString mode;
    // A missing value and any text other than "FixedAxis" both lead to the fixed centre, so a
    // style that is silent resets the sheet.
    const bool fixedAxis =
        SUCCEEDED(style->GetValue("GenViewsPosMode", mode)) && mode == "FixedAxis";
    sheet->SetGenViewsPosMode(fixedAxis ? KOVGenViewsFixedAxis : KOVGenViewsFixedCenter);
    return S_OK;
  }
};

KOV_REGISTER_BOA(KOVIDftElementWithStyle, KOVDftElementWithStyleForSheet);

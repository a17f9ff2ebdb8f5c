#include "KOVDrwCCP.h"
#include "KOVDrwSheetForCCPAdapter.h"
#include "ties/KOVICutAndPastable.h"

/// Copies the sheet of a drawing, with the hidden-line views of its views.
class KOVDrwSheetForCCP : public KOVDrwSheetForCCPAdapter {
  KOV_CLASS(KOVDrwSheetForCCP, KOVDrwSheetForCCPAdapter, DataExtension, "Sheet");

 protected:
  int DoPostProcessViewBoundaryExtract(const KOVIView_var& view, Objects& boundary,
                                       const Objects* objects, const KOVFormat* format,
                                       int /*sheetResult*/) const override {
    if (const KOVICutAndPastable_var hiddenLineView = ccp::HiddenLineViewOf(view)) {
      hiddenLineView->BoundaryExtract(boundary, objects, format);
    }
    return 0;
  }

  const KOVFormat* GetNativeCCPFormat() const override {
    return ccp::RequireFormat(format_name::kDrawing);
  }
};

KOV_REGISTER_TIE(KOVICutAndPastable, KOVDrwSheetForCCP);

#include "KOVDrwCCP.h"
#include "KOVDrwSheetForCCPAdapter.h"
#include "ties/KOVICutAndPastable.h"

/// Copies the sheet of a 2D layout, whose views have nothing generated.
class KOVSheet2DLExtICutAndPastable : public KOVDrwSheetForCCPAdapter {
  KOV_CLASS(KOVSheet2DLExtICutAndPastable, KOVDrwSheetForCCPAdapter, DataExtension, "Sheet2DL");

 protected:
  int DoPostProcessViewBoundaryExtract(const KOVIView_var& /*view*/, Objects& /*boundary*/,
                                       const Objects* /*objects*/, const KOVFormat* /*format*/,
                                       int /*sheetResult*/) const override {
    return 0;
  }

  const KOVFormat* GetNativeCCPFormat() const override {
    return ccp::RequireFormat(format_name::kLayout);
  }
};

KOV_REGISTER_TIE(KOVICutAndPastable, KOVSheet2DLExtICutAndPastable);

#pragma once

#include "KOVCutAndPaste.h"
#include "KOVDrawingModel.h"

/// The base of the extensions that copy a sheet, with its views and what each of them takes along.
class KOVDrwSheetForCCPAdapter : public ObjectCCP_SPEC {
  KOV_CLASS(KOVDrwSheetForCCPAdapter, ObjectCCP_SPEC, Component, "0");

 public:
  /// A hidden sheet empties the whole boundary.
  int BoundaryExtract(Objects& boundary, const Objects* objects,
                      const KOVFormat* format) const override;

 protected:
  virtual int DoPostProcessViewBoundaryExtract(const KOVIView_var& view, Objects& boundary,
                                               const Objects* objects, const KOVFormat* format,
                                               int sheetResult) const = 0;
  virtual const KOVFormat* GetNativeCCPFormat() const = 0;
};

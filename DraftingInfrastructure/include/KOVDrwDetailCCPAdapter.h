#pragma once

#include "KOVExtViewCCPAdapter.h"

/// The base of the extensions that copy details and dittos. A detail is copied like a view. A ditto
/// is copied like a plain feature, and then shows the copy of its detail if that came along, and a
/// local copy if the detail lies in another drawing.
///
/// It has the operations of KOVIMmiCCPPostProcess too.
class KOV_EXPORT KOVDrwDetailCCPAdapter : public KOVExtViewCCPAdapter {
 public:
  int BoundaryExtract(Objects& boundary, const Objects* objects,
                      const KOVFormat* format) const override;
  int Create(KOVBaseUnknown_Associations& associations, const KOVFormat* format) override;
  int Update(KOVBaseUnknown_Associations& associations, const KOVFormat* format,
             Objects* targets) override;

  bool DoCheckViewIsExportable(const KOVFormat* format) const override;
  const KOVFormat* GetNativeCCPFormat() const override;
  int DoPostProcessBoundaryExtract(Objects& boundary, const Objects* objects,
                                   const KOVFormat* format) const override;
  int DoPostProcessCreate(KOVBaseUnknown_Associations& associations,
                          const KOVFormat* format) override;

  /// E_FAIL only when a ditto needs a local copy of its detail, and cannot be given one.
  virtual HRESULT PostProcessPaste(const KOVBaseUnknown_Associations& associations,
                                   const KOVFormat* format,
                                   const KOVIMmiCCPPostProcess::Moment& moment,
                                   const KOVIMmiCCPPostProcess::PasteContext& context);
  virtual HRESULT PostProcessRemove(const Objects& objects,
                                    const KOVIMmiCCPPostProcess::RemoveContext& context);
};

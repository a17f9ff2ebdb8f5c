#pragma once

#include "KOVCutAndPaste.h"

/// The base of the extensions that copy a view. A native copy takes the view's make-up and the
/// connectors of its constraints along; a view that the format cannot carry is left out.
class KOV_EXPORT KOVExtViewCCPAdapter : public ObjectCCP_SPEC {
  KOV_CLASS(KOVExtViewCCPAdapter, ObjectCCP_SPEC, Component, "KOVNull");

 public:
  /// Leaving the view out is no failure.
  int BoundaryExtract(Objects& boundary, const Objects* objects,
                      const KOVFormat* format) const override;
  int Create(KOVBaseUnknown_Associations& associations, const KOVFormat* format) override;

 protected:
  virtual bool DoCheckViewIsExportable(const KOVFormat* format) const = 0;
  virtual const KOVFormat* GetNativeCCPFormat() const = 0;
  /// Adds what else goes with an exportable view. Its result is not used.
  virtual int DoPostProcessBoundaryExtract(Objects& boundary, const Objects* objects,
                                           const KOVFormat* format) const = 0;
  /// Follows the creation of the copy; 0 makes `Create` fail.
  virtual int DoPostProcessCreate(KOVBaseUnknown_Associations& associations,
                                  const KOVFormat* format) = 0;
};

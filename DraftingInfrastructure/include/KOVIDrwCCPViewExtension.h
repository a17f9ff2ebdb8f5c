#pragma once

#include "KOVDeepCopy.h"
#include "KOVFormat.h"

KOV_HANDLES(KOVIDrwCCPViewExtension);

extern KOV_EXPORT const IID IID_KOVIDrwCCPViewExtension;

/// Implement it on the generative specification of a view (KOVIDftGenerSpec) to have a say when
/// that view is pasted into a document. A generated view without it cannot be pasted.
class KOV_EXPORT KOVIDrwCCPViewExtension : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwCCPViewExtension, KOVBaseUnknown, IID_KOVIDrwCCPViewExtension);

 public:
  /// Called on the source before the copies exist; of a sheet's views, on the first generated one
  /// alone. It may add pairs to the table, which already pairs the containers.
  virtual HRESULT Create(KOVBaseUnknown_Associations& associations, const KOVFormat* format) = 0;
};

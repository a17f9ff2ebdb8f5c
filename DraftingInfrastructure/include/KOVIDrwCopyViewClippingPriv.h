#pragma once

#include "KOVObjectModel.h"

KOV_HANDLES(KOVIDrwCopyViewClippingPriv);

extern KOV_EXPORT const IID IID_KOVIDrwCopyViewClippingPriv;

class KOV_EXPORT KOVIDrwCopyViewClippingPriv : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwCopyViewClippingPriv, KOVBaseUnknown, IID_KOVIDrwCopyViewClippingPriv);

 public:
  /// Has the clipping read its layers again when it next needs them.
  virtual HRESULT ResetCache() = 0;
};

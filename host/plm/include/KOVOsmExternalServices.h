// Keeping a feature in step with the targets of its links.
#pragma once

#include "KOVAttributes.h"

KOV_HANDLES(KOVISynchronizeExternal);

/// Answered by the features that do their own work when one of their links is synchronised.
class KOVISynchronizeExternal : public KOVBaseUnknown {
  KOV_INTERFACE(KOVISynchronizeExternal, KOVBaseUnknown);

 public:
  virtual HRESULT Synchronize(KOVISpecAttrKey* key) = 0;
};

/// Neither operation loads anything. Both fail, as the read of the link does, without a target.
class KOVOsmExternalServices {
 public:
  /// The target has changed since the feature was last changed or updated.
  static constexpr int kNotSynchronized = 0;
  static constexpr int kSynchronized = 1;

  static HRESULT SynchronizeStatus(int& status, const KOVISpecAttrAccess_var& access,
                                   const KOVISpecAttrKey_var& key, int index);
  /// Calls the feature's KOVISynchronizeExternal. A feature without one is updated.
  static HRESULT Synchronize(const KOVISpecAttrAccess_var& access, const KOVISpecAttrKey_var& key,
                             int index);
};

#pragma once

#include "KOVHandle.h"

/// Tells whether two features or containers lie in the same place: S_OK when they do, S_FALSE when
/// they do not, and a failure when either lies nowhere.
class KOV_EXPORT KOVDfsDocumentServices {
 public:
  /// A drafting container and its mirror containers count as one place.
  static HRESULT IsSameDrwLogicalLocation(const KOVBaseUnknown_var& first,
                                          const KOVBaseUnknown_var& second);
  /// Each container is a place of its own.
  static HRESULT IsSameLocation(const KOVBaseUnknown_var& first, const KOVBaseUnknown_var& second);
};

#pragma once

#include "KOVSpecObject.h"

/// Helps to find the features that nothing uses.
class KOV_EXPORT KOVDftCleanToolbox {
 public:
  /// How often other features point at `feature`, not counting that its father owns it. -1 for null
  /// and for a feature without attributes.
  static int GetNbFeaturePointingElements(const KOVISpecObject_var& feature);
};

// The kinds of constraint that a sketch holds.
#pragma once

#include "KOVObjectModel.h"

KOV_HANDLES(KOVI2DConstraint);

enum class KOV2DCstGenericType {
  /// Ties the sketch to something outside it.
  External = 1,
  WithinSketch = 2,
};

class KOVI2DConstraint : public KOVBaseUnknown {
  KOV_INTERFACE(KOVI2DConstraint, KOVBaseUnknown);

 public:
  virtual KOV2DCstGenericType Get2DCstGenericType() const = 0;
};

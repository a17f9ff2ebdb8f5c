/*
 * Tells constraints of kind ConstraintDYS, which count as lying within the sketch, from those of
 * other kinds, which count as external.
 */
#include "KOV2DConstraint.h"

namespace {

class KOV2DConstraintExt : public KOVI2DConstraint {
  KOV_CLASS(KOV2DConstraintExt, KOVI2DConstraint, CodeExtension, "Constraint");

 public:
  KOV2DCstGenericType Get2DCstGenericType() const override {
    using enum KOV2DCstGenericType;
    return IsKindOf(this, "ConstraintDYS") ? WithinSketch : External;
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVI2DConstraint, KOV2DConstraintExt);

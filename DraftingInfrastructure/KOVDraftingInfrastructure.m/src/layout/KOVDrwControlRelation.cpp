#include "KOVDftModelToolbox.h"
#include "KOVDrwRelationSupport.h"
#include "ties/KOVIDrwControlRelation.h"

/// Solves the equation of its father, a view relation, for the gap, so that a dependent view which
/// is slid along its line stays there. It reads that view's x and y and the direction of the line.
class KOVDrwControlRelation : public KOVQntRelation {
  KOV_CLASS(KOVDrwControlRelation, KOVBaseUnknown, DataExtension, "DrwControlRelation");

 public:
  KOVQnt::Boolean Evaluate() override {
    return AsEvaluation([this] {
      const KOVISpecObject_var control = GetImpl();
      if (!Present(control)) return KOVQnt::False;
      const KOVISpecObject_var father = control->GetFather();
      if (!Present(father)) return KOVQnt::False;
      if (father->GetAttribute("Xgap") && father->GetAttribute("Ygap")) WriteGap(father);
      return KOVQnt::True;
    });
  }

  void SetDrwRelation(const KOVIDrwRelation_var& /*relation*/) {}

 private:
  void WriteGap(const KOVIDrwRelation_var& relation) const {
    if (!relation) return;
    const KOVListValKOVBaseUnknown_var reference = relation->InParameters();
    const KOVListValKOVBaseUnknown_var in = InParameters();
    const KOVListValKOVBaseUnknown_var out = OutParameters();
    if (reference.Size() < kY || in.Size() < kAngle || out.IsEmpty()) return;

    const KOVMathDirection2D direction = KOVDirectionAt(ValueOf(in[kAngle]).value_or(0));
    const KOVMathVector2D offsets = relation->GetOffsets();
    const std::optional<int> coordinate = TellingCoordinate(relation, direction);
    if (!coordinate) return;
    const std::optional<double> to = ValueOf(in[*coordinate]);
    const std::optional<double> from = ValueOf(reference[*coordinate]);
    auto part = [&](const KOVMathVector2D& vector) {
      return coordinate == kX ? vector.x : vector.y;
    };
    Assign(out[1], to && from ? (*to - *from - part(offsets)) / part(direction) : 0);
  }

  /// The coordinate that tells the gap: the free one, or of two driven ones that along which the
  /// line runs more. None when the line does not run along it.
  static std::optional<int> TellingCoordinate(const KOVIDrwRelation_var& relation,
                                              const KOVMathDirection2D& direction) {
    const bool drivesX = relation->GetXgap() != 0;
    const bool drivesY = relation->GetYgap() != 0;
    if (drivesX && drivesY) return std::abs(direction.y) > std::abs(direction.x) ? kY : kX;
    const double tolerance = KOVDibTolerances(relation).GetTolerance(KOVToleranceKind::Angle);
    if (drivesX && std::abs(direction.y) > tolerance) return kY;
    if (drivesY && std::abs(direction.x) > tolerance) return kX;
    return std::nullopt;
  }
};

KOV_REGISTER_RELATION(KOVDrwControlRelation);
KOV_REGISTER_TIE(KOVIDrwControlRelation, KOVDrwControlRelation);

/*
 * Computes the place and angle of a dependent view from those of its reference view. Evaluate runs
 * PlaceDependentView, which looks up the Gap and Angle parameters, takes in how far the reference
 * has turned, and writes the coordinates whose Xgap or Ygap flag is on. With the Rotation flag on,
 * the direction and the offsets turn along and are stored, so each evaluation builds on the last
 * one. The setters for the gap flags and offsets just store values, while those for the rotation
 * evaluate at once.
 */
#include "KOVDrwRelationSupport.h"
#include "KOVModelEvents.h"
#include "ties/KOVIDrwRelation.h"

/// Aligns a dependent view on a reference view. It reads the reference's x, y and, if given, angle,
/// and writes those of the dependent view:
///
///     position = reference position + Gap * (cos Angle, sin Angle) + (XOffset, YOffset)
///     angle = reference angle + FoldingDirection
class KOVDrwRelation : public KOVQntRelation {
  KOV_CLASS(KOVDrwRelation, KOVBaseUnknown, DataExtension, "DrwRelation");

 public:
  KOVQnt::Boolean Evaluate() override {
    return AsEvaluation([this] { return PlaceDependentView(); });
  }

  void SetXgapOn() { SetFlag("Xgap", 1); }
  void SetYgapOn() { SetFlag("Ygap", 1); }
  void SetRotationOn() { SetRotation(1); }
  void SetXgapOff() { SetFlag("Xgap", 0); }
  void SetYgapOff() { SetFlag("Ygap", 0); }
  void SetRotationOff() { SetRotation(0); }
  int GetXgap() const { return GetFlag("Xgap"); }
  int GetYgap() const { return GetFlag("Ygap"); }
  int GetRotation() const {
    const KOVISpecAttrAccess_var attributes = AttributesWith("Rotation");
    return attributes ? attributes->GetInteger("Rotation") : 0;
  }

  // The reference view is found through its x parameter, the first input, whose father is the
  // view's makeup. On failure `reference` is left unchanged.
  HRESULT GetReferenceElement(KOVBaseUnknown_var& reference) const {
    const KOVListValKOVBaseUnknown_var in = InParameters();
    const KOVISpecObject_var x = in.IsEmpty() ? nullptr : KOVIQntParm_var(in[kX]);
    const KOVISpecObject_var makeUp = x ? x->GetFather() : nullptr;
    if (!makeUp) return E_FAIL;
    reference = makeUp;
    return S_OK;
  }

  // The line passes through the present position of the dependent view, not of the reference. With
  // fewer than two outputs it starts at the default origin.
  KOVMathLine2D GetAlignmentLine() {
    if (FAILED(InitAttributes())) return {};
    KOVMathLine2D line{{}, KOVDirectionAt(ValueOf(angle_).value_or(0))};
    if (const KOVListValKOVBaseUnknown_var out = OutParameters(); out.Size() >= kY) {
      line.origin = {ValueOf(out[kX]).value_or(0), ValueOf(out[kY]).value_or(0)};
    }
    return line;
  }

  KOVMathVector2D GetOffsets() const { return {GetReal("XOffset"), GetReal("YOffset")}; }
  void SetXOffset(double offset) { SetReal("XOffset", offset); }
  void SetYOffset(double offset) { SetReal("YOffset", offset); }

  void SetAngle(const double& direction) {
    // Looks the parameter up if no earlier call has done so. If it is still missing, Assign does
    // nothing.
    if (!angle_) InitAttributes();
    Assign(angle_, direction);
  }

  void GetRelationMode(int& mode) const {
    if (auto attributes = AttributesWith("RelationMode")) {
      mode = attributes->GetInteger("RelationMode");
    }
  }
  void SetRelationMode(int mode) {
    if (auto attributes = AttributesWith("RelationMode")) {
      attributes->SetInteger("RelationMode", mode);
    }
  }

 private:
  // A relation that lacks attributes or parameters answers True and moves nothing. False is kept
  // for a third output that is no parameter.
  KOVQnt::Boolean PlaceDependentView() {
    if (FAILED(InitAttributes())) return KOVQnt::True;
    const KOVListValKOVBaseUnknown_var in = InParameters();
    const KOVListValKOVBaseUnknown_var out = OutParameters();
    if (in.Size() < kY || out.Size() < kY) return KOVQnt::True;

    // The third input is optional. Without it the reference counts as unturned, with angle 0 and
    // turn 0, and the recorded angle is left as it was.
    const bool hasAngle = in.Size() == kAngle && ValueOf(in[kAngle]);
    const double referenceAngle = hasAngle ? ValueOf(in[kAngle]).value_or(0) : 0;
    // Recorded even while the rotation is off. If the reference goes from 0 to 0.5 in that time,
    // the turn is 0 once the rotation is switched on, and the offsets do not jump by the old turn.
    const double turn = hasAngle ? RecordReferenceAngle(referenceAngle) : 0;
    KOVMathVector2D offsets = GetOffsets();
    if (GetRotation() != 0) {
      if (out.Size() == kAngle) {
        const KOVIQntParm_var dependentAngle = out[kAngle];
        if (!Present(dependentAngle)) return KOVQnt::False;
        dependentAngle->SetValue(GetReal("FoldingDirection") + referenceAngle);
      }
      // Turning changes the stored direction and offsets, so it must happen once for each change
      // of the reference angle. A zero turn leaves them untouched.
      if (turn != 0.0) offsets = Turn(turn, offsets);
    }

    // The angle is read after Turn has updated it. For a gap of 50, angle 0, offsets (0, 5) and a
    // reference at (100, 200), x becomes 150 and y 205.
    const KOVMathVector2D along =
        ValueOf(gap_).value_or(0) * KOVDirectionAt(ValueOf(angle_).value_or(0));
    // A coordinate whose flag is off is not written, which leaves the view free to move along it.
    if (GetXgap() != 0) Drive(out[kX], in[kX], along.x, offsets.x);
    if (GetYgap() != 0) Drive(out[kY], in[kY], along.y, offsets.y);
    TellVisualization();
    return KOVQnt::True;
  }

  /// Answers how far the reference has turned since the last evaluation.
  double RecordReferenceAngle(double angle) {
    // With 0.2 recorded and 0.5 now, the turn is 0.3, and 0.5 is recorded. An unchanged angle
    // causes no write.
    const double turn = angle - GetReal("ViewRefAngle");
    if (turn != 0.0) SetReal("ViewRefAngle", angle);
    return turn;
  }

  /// Turns the direction and the offsets with the reference, and answers the turned offsets, which
  /// place the view even where one of them cannot be stored.
  KOVMathVector2D Turn(double turn, const KOVMathVector2D& offsets) {
    Assign(angle_, ValueOf(angle_).value_or(0) + turn);
    // Turned about the origin, since offsets are a difference and not a place: a quarter turn
    // takes (10, 0) to (0, 10).
    const KOVMathVector2D turned = KOVMathTransformation2D::Placement({}, turn) * offsets;
    SetXOffset(turned.x);
    SetYOffset(turned.y);
    return turned;
  }

  static void Drive(const KOVIQntParm_var& dependent, const KOVIQntParm_var& reference,
                    double along, double offset) {
    const std::optional<double> start = ValueOf(reference);
    // If the reference has no value the result is 0, without the gap and the offset.
    Assign(dependent, start ? *start + along + offset : 0);
  }

  void TellVisualization() const {
    const KOVISpecObject_var relation = GetImpl();
    const KOVISpecObject_var father = relation ? relation->GetFather() : nullptr;
    // Just a relation whose father is a view makeup has a displayed position to refresh.
    if (!Is<KOVIDftViewMakeUp>(father)) return;
    KOVDibVisuEventsToolbox::DispatchModifyPositionMatrix(father,
                                                          KOVModifyPositionMatrix::Kind::Any);
  }

  /// Finds the two parameters, and checks that the three flags exist.
  HRESULT InitAttributes() {
    // Looks both parameters up anew each time, so an evaluation does not work with ones from
    // before a change of the attributes.
    const KOVISpecAttrAccess_var attributes = GetImpl();
    if (!attributes) return E_NOINTERFACE;
    gap_ = attributes->GetSpecObject("Gap");
    if (!Present(gap_)) return E_UNEXPECTED;
    angle_ = attributes->GetSpecObject("Angle");
    const bool complete = angle_ && attributes->HasKey("Xgap") && attributes->HasKey("Ygap") &&
                          attributes->HasKey("Rotation");
    return Present(complete) ? S_OK : E_UNEXPECTED;
  }

  /// Empty, and reported, when the relation lacks the attribute.
  KOVISpecAttrAccess_var AttributesWith(KOVAttr key) const {
    KOVISpecAttrAccess_var attributes = GetImpl();
    if (!Present(attributes) || !Present(attributes->HasKey(key))) return nullptr;
    return attributes;
  }

  double GetReal(KOVAttr key) const {
    const KOVISpecAttrAccess_var attributes = AttributesWith(key);
    return attributes ? attributes->GetDouble(key) : 0;
  }
  void SetReal(KOVAttr key, double value) {
    if (auto attributes = AttributesWith(key)) attributes->SetDouble(key, value);
  }

  // Unlike GetReal, this does not check that the key exists. PlaceDependentView relies on
  // InitAttributes having done so.
  int GetFlag(KOVAttr key) const {
    const KOVISpecAttrAccess_var attributes = GetImpl();
    return attributes ? attributes->GetInteger(key) : 0;
  }
  void SetFlag(KOVAttr key, int value) {
    if (KOVISpecAttrAccess_var attributes = GetImpl()) attributes->SetInteger(key, value);
  }

  void SetRotation(int value) {
    const KOVISpecAttrAccess_var attributes = AttributesWith("Rotation");
    if (!attributes) return;
    attributes->SetInteger("Rotation", value);
    // Brings the dependent view's angle into line at once; switching a gap flag waits for the next
    // evaluation.
    Evaluate();
  }

  // Both are empty until InitAttributes has run, so methods that use them call it first.
  KOVIQntParm_var gap_;
  KOVIQntParm_var angle_;
};

KOV_REGISTER_RELATION(KOVDrwRelation);
KOV_REGISTER_TIE(KOVIDrwRelation, KOVDrwRelation);

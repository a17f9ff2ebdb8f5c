/*
 * Checks the relation that keeps one view placed relative to another, and the control relation
 * that works backwards from the positions to the gap. SetUp links `side` to `front` and fetches
 * the relation twice, as its own interface and as raw attributes, so tests can set the stored
 * values by hand and compare what an evaluation makes of them. Most tests deactivate the relations
 * first and call Evaluate themselves. ControlTest builds on the same link and adds the control
 * relation.
 */
#include <numbers>

#include "DrawingTest.h"
#include "KOVDftViewPositioning.h"
#include "KOVDrwGenerative.h"
#include "KOVDrwViewLink.h"

namespace {

using std::numbers::pi;

// The relation comes back through the last argument as a plain object; returning it asks that
// object for the relation interface.
KOVIDrwRelation_var RelationOf(const KOVIDbiViewPositioningLink_var& view) {
  KOVBaseUnknown_var relation;
  view->GetViewLink(nullptr, nullptr, relation.Out());
  return relation;
}

/// `side` follows `front`, by a relation whose attributes the tests set by hand.
class RelationTest : public DrawingTest {
 protected:
  // The order matters: there is no relation to fetch before LinkWith, and `stored` is another
  // interface of that same relation.
  void SetUp() override {
    ASSERT_EQ(KOVIDbiViewPositioningLink_var(side)->LinkWith(front, {}), S_OK);
    relation = RelationOf(side);
    stored = relation;
    ASSERT_TRUE(stored);
  }

  KOVMathPoint2D Position(const KOVIDftView_var& view) const {
    KOVMathPoint2D position;
    KOVIDibViewMakeUp_var(view)->GetPosition(&position.x, &position.y);
    return position;
  }
  double Angle(const KOVIDftView_var& view) const {
    double angle = 0;
    view->GetAngle(&angle);
    return angle;
  }
  double Parameter(KOVAttr key) const {
    // A parameter without a real value gives NAN, which equals nothing, so the comparison in the
    // test fails instead of passing by chance.
    return KOVIQntParm_var(stored->GetSpecObject(key))->RealValue().value_or(NAN);
  }
  void SetParameter(KOVAttr key, double value) const {
    KOVIQntParm_var(stored->GetSpecObject(key))->SetValue(value);
  }

  KOVIDftView_var front = AddView("Front", {100, 50});
  KOVIDftView_var side = AddView("Side", {130, 54});
  KOVIDrwRelation_var relation;
  KOVISpecAttrAccess_var stored;
};

TEST_F(RelationTest, FollowsTheTurnOfItsReferenceOnlyWhenAskedTo) {
  relation->Desactivate();
  relation->SetAngle(0);
  stored->SetDouble("XOffset", 5);
  stored->SetDouble("YOffset", 0);
  stored->SetDouble("FoldingDirection", 0);
  stored->SetDouble("ViewRefAngle", 0);
  relation->SetRotationOff();
  relation->SetXgapOff();
  relation->SetYgapOff();

  KOVIDibViewMakeUp_var(front)->SetAngle(0.5);
  relation->Evaluate();
  // With rotation off the new reference angle is recorded, but neither the angle parameter nor the
  // offsets follow it.
  EXPECT_EQ(stored->GetDouble("ViewRefAngle"), 0.5);
  EXPECT_EQ(Parameter("Angle"), 0);
  EXPECT_EQ(relation->GetOffsets(), (KOVMathVector2D{5, 0}));
  EXPECT_EQ(Angle(side), 0);

  // Evaluating stored 0.5 here. Back at 0, the next evaluation again sees a turn of 0.5 - 0.
  stored->SetDouble("ViewRefAngle", 0);
  relation->SetRotationOn();  // Evaluates.
  EXPECT_EQ(relation->GetRotation(), 1);
  EXPECT_EQ(stored->GetDouble("ViewRefAngle"), 0.5);
  EXPECT_NEAR(Parameter("Angle"), 0.5, 1e-12);
  EXPECT_NEAR(Angle(side), 0.5, 1e-12);
  const KOVMathVector2D turned = relation->GetOffsets();
  // The offset (5, 0) is turned with the reference by 0.5 radians, to about (4.39, 2.40).
  EXPECT_NEAR(turned.x, 5 * std::cos(0.5), 1e-12);
  EXPECT_NEAR(turned.y, 5 * std::sin(0.5), 1e-12);

  // The stored angle now matches the reference, so the turn is zero and repeated evaluations do
  // not add up.
  relation->Evaluate();
  EXPECT_NEAR(Parameter("Angle"), 0.5, 1e-12);
  EXPECT_EQ(relation->GetOffsets(), turned);
}

TEST_F(RelationTest, AThirdOutputThatIsNoParameterStopsTheEvaluation) {
  relation->Desactivate();
  relation->SetRotationOff();
  const KOVMathPoint2D before = Position(side);
  // Moves the reference away, so a complete evaluation would have to move `side` as well.
  KOVIDibViewMakeUp_var(front)->SetPosition(0, 0);
  const Staged hidden = Hide<KOVIQntParm>(relation->OutParameters()[3]);
  // Written straight into the attribute, because SetRotationOn would evaluate at once.
  stored->SetInteger("Rotation", 1);
  EXPECT_EQ(relation->Evaluate(), KOVQnt::False);
  ExpectLogged({"NULL handler"});
  EXPECT_EQ(Position(side), before);
}

TEST_F(RelationTest, AnswersItsReferenceAndItsMode) {
  KOVBaseUnknown_var reference;
  EXPECT_EQ(relation->GetReferenceElement(reference), S_OK);
  // The reference is the make-up object of the front view, not the view itself.
  EXPECT_EQ(reference, KOVDftModelToolbox::FindMakeup(front));

  relation->SetRelationMode(7);
  int mode = 0;
  relation->GetRelationMode(mode);
  EXPECT_EQ(mode, 7);

  relation->Desactivate();
  relation->ClearParameters();
  // A known value, to show that the failing call leaves its argument as it was.
  reference = side;
  EXPECT_EQ(relation->GetReferenceElement(reference), E_FAIL);
  EXPECT_EQ(reference, side);
  KOVIDbiViewPositioningLink_var(side)->RemoveViewLink();
}

TEST_F(RelationTest, AMissingAttributeGivesItsDefault) {
  relation->Desactivate();
  stored->SetDouble("XOffset", 3);
  ASSERT_EQ(stored->RemoveKey("Xgap"), S_OK);
  ASSERT_EQ(stored->RemoveKey("XOffset"), S_OK);
  ASSERT_EQ(stored->RemoveKey("RelationMode"), S_OK);
  relation->SetXgapOn();
  EXPECT_EQ(relation->GetXgap(), 0);
  // Switching the gap on does not create the missing attribute; the setter has no effect and the
  // getter answers 0.
  EXPECT_FALSE(stored->HasKey("Xgap"));
  EXPECT_EQ(relation->GetOffsets().x, 0);
  int mode = 4;
  relation->GetRelationMode(mode);
  // Here the default is whatever the caller passed in, unlike the offset, which falls back to 0.
  EXPECT_EQ(mode, 4);
  ExpectLogged({"NULL handler", "NULL handler"});
}

/// The control relation of `side`'s relation, which writes the gap.
class ControlTest : public RelationTest {
 protected:
  // The base has to run first, since the control relation is found through `relation`. Both
  // relations are deactivated so that the gap changes when a test evaluates and not while it sets
  // values.
  void SetUp() override {
    RelationTest::SetUp();
    control = KOVISpecObject_var(relation)->GetAttribute("Controls")->GetSpecObject();
    relation->Desactivate();
    KOVIQntRelation_var(control)->Desactivate();
    stored->SetDouble("XOffset", 5);
    stored->SetDouble("YOffset", 0);
    SetParameter("Gap", 99);
  }

  // Places the views, evaluates the control relation and returns the gap. A flag that is on means
  // that the relation drives that coordinate; 99 coming back means that no gap could be solved.
  double GapFor(double direction, bool drivesX, bool drivesY, KOVMathPoint2D at) {
    relation->SetAngle(direction);
    drivesX ? relation->SetXgapOn() : relation->SetXgapOff();
    drivesY ? relation->SetYgapOn() : relation->SetYgapOff();
    KOVIDibViewMakeUp_var(front)->SetPosition(100, 50);
    KOVIDibViewMakeUp_var(side)->SetPosition(at.x, at.y);
    SetParameter("Gap", 99);
    EXPECT_EQ(control->Evaluate(), KOVQnt::True);
    return Parameter("Gap");
  }

  KOVIQntRelation_var control;
};

TEST_F(ControlTest, SolvesTheFreeCoordinateForTheGap) {
  // With y driven, x is free: 140 - 100 leaves 40, less the offset 5 gives 35, divided by cos(0) =
  // 1.
  EXPECT_EQ(GapFor(0, false, true, {140, 0}), 35);
  EXPECT_EQ(GapFor(0, true, false, {140, 0}), 99);  // The line does not move along y.
  // With both driven, the larger of sine and cosine picks the coordinate. sin(1.2) is about 0.93
  // against 0.36, so y is used: 60 - 50 = 10, giving a gap of about 10.73.
  EXPECT_NEAR(GapFor(1.2, true, true, {0, 60}), 10 / std::sin(1.2), 1e-12);
  // In double precision, sin(pi/4) is below cos(pi/4): x tells the gap.
  EXPECT_NEAR(GapFor(pi / 4, true, true, {125, 0}), 20 / std::cos(pi / 4), 1e-12);
}

TEST_F(ControlTest, NeedsBothFlagsAndThreeInputs) {
  ASSERT_EQ(stored->RemoveKey("Ygap"), S_OK);
  // Evaluation still reports True without the flag; the untouched 99 is the sign that it did
  // nothing.
  EXPECT_EQ(control->Evaluate(), KOVQnt::True);
  EXPECT_EQ(Parameter("Gap"), 99);
}

}  // namespace

/*
 * Checks how a drawing view follows the reference it is aligned with, down to the relation that
 * computes its position. The first fixture aligns a chain of three views and works mostly through
 * the view interfaces. The second links two views and sets the attributes of their relation by
 * hand, then evaluates it; the third builds on that and evaluates the control relation that writes
 * the gap. A position results from the reference, plus the gap along the alignment line, plus the
 * offsets, in the coordinates that are driven. Most expected values can be worked out from the
 * start positions (100, 50) and (130, 54).
 */
#include <numbers>

#include "DrawingTest.h"
#include "KOVClipboard.h"
#include "KOVDftModelToolbox.h"
#include "KOVDftViewPositioning.h"
#include "KOVDrwGenerative.h"
#include "KOVDrwViewLink.h"
#include "KOVModelEvents.h"

namespace {

using std::numbers::pi;

// The assertion inside ends only this helper, not the test that calls it. The alias in the message
// tells which view is off when a test checks several.
void ExpectAxis(const KOVIDftView_var& view, double x, double y) {
  KOVMathPoint2D axis;
  ASSERT_EQ(view->GetAxisData(&axis.x, &axis.y), S_OK);
  EXPECT_NEAR(axis.x, x, 1e-9) << KOVAliasOf(view);
  EXPECT_NEAR(axis.y, y, 1e-9) << KOVAliasOf(view);
}

// Null pointers stand for the outputs that are not wanted. For a view without a link the relation
// stays null, which tests use to see that a link is gone.
KOVIDrwRelation_var RelationOf(const KOVIDbiViewPositioningLink_var& view) {
  KOVBaseUnknown_var relation;
  view->GetViewLink(nullptr, nullptr, relation.Out());
  return relation;
}

/// `side` lies to the right of `front`, and `corner` above `side`.
class AlignmentTest : public DrawingTest {
 protected:
  // The order matters. Aligning the side view drops it from y = 54 to 50, and the corner then
  // keeps a gap of 90 - 50 = 40. The other way round it would keep 36.
  void SetUp() override {
    ASSERT_EQ(side->AlignWith(front), S_OK);
    ASSERT_EQ(corner->AlignWith(side), S_OK);
  }

  KOVIDftView_var front = AddView("Front", {100, 50});
  KOVIDftView_var side = AddView("Side", {130, 54});
  KOVIDftView_var corner = AddView("Corner", {128, 90});
  // The side view again, through the interface that changes its link.
  KOVIDbiViewPositioningLink_var link = side;
};

TEST_F(AlignmentTest, FollowersMoveAndTurnWithTheirReference) {
  ExpectAxis(side, 130, 50);
  ExpectAxis(corner, 130, 90);
  // The front goes to (0, 10), the side follows with its gap of 30 to (30, 10), and the corner
  // with its gap of 40 to (30, 50).
  ExpectUndoable(document, [&] { front->SetAxisData(0, 10); });
  ExpectAxis(corner, 30, 50);

  // The lines turn with the front. The gap of 30 now points up, giving (0, 40), and the gap of 40
  // points left from there, giving (-40, 40).
  ExpectUndoable(document, [&] { front->SetAngle(pi / 2); });
  ExpectAxis(side, 0, 40);
  ExpectAxis(corner, -40, 40);
  double angle = 0;
  corner->GetAngle(&angle);
  EXPECT_NEAR(angle, pi / 2, 1e-12);

  EXPECT_EQ(link->ChangeOrientLinkMode(false), S_OK);
  // The front turns back while the side does not follow turns. Switching that on again must not
  // catch up on the missed turn, so the corner stays where it was.
  front->SetAngle(0);
  EXPECT_EQ(link->ChangeOrientLinkMode(true), S_OK);
  ExpectAxis(corner, -40, 40);
}

TEST_F(AlignmentTest, AViewSlidesOnlyAlongItsLineAndKeepsTheNewGap) {
  // The line is horizontal, so y springs back to 50 while x = 160 is kept and makes the gap 60.
  // Moving the front to the origin then shows that the new gap lasts.
  side->SetAxisData(160, 77);
  ExpectAxis(side, 160, 50);
  front->SetAxisData(0, 0);
  ExpectAxis(side, 60, 0);
  ExpectAxis(corner, 60, 40);

  // The direction becomes (0.6, 0.8), so the gap of 60 leads to (36, 48). The point (3, 4) set
  // next lies on that line at distance 5, and from (10, 10) the same gap leads to (13, 14).
  RelationOf(side)->SetAngle(std::atan2(4, 3));
  ExpectAxis(side, 36, 48);
  side->SetAxisData(3, 4);
  front->SetAxisData(10, 10);
  ExpectAxis(side, 13, 14);
}

TEST_F(AlignmentTest, AxesLineUpAlongTheLineOfSight) {
  KOVIGenerSpec_var(front)->SetAxisOffset({3, 4});
  front->SetAxisData(100, 50);
  const KOVIDftView_var top = AddView("Top");
  KOVIGenerSpec_var(top)->SetProjectionPlane({{}, {1, 0, 0}, {0, 0, -1}});
  KOVIGenerSpec_var(top)->SetAxisOffset({-7, 1});
  top->SetAxisData(300, 70);
  // The top view is brought from x = 300 to 100 and keeps its height of 20 over the front. Neither
  // axis offset shows in the result. Turned by a quarter, the 20 point left, hence (-20, 0) below.
  top->AlignWith(front);
  ExpectAxis(top, 100, 70);
  front->SetAngle(pi / 2);
  front->SetAxisData(0, 0);
  ExpectAxis(top, -20, 0);
}

TEST_F(AlignmentTest, OnlyDrivenCoordinatesAreWrittenAndTheFreeOneTellsTheGap) {
  const KOVIDrwRelation_var relation = RelationOf(side);
  const KOVISpecAttrAccess_var stored = relation;
  // The parameter is fetched once and read again after later steps, so the test sees the gap of
  // the same relation change.
  const KOVIQntParm_var gap = stored->GetSpecObject("Gap");
  stored->SetDouble("XOffset", 5);
  stored->SetDouble("YOffset", -2);
  // Front plus gap plus offset: 100 + 30 + 5 = 135 in x and 50 - 2 = 48 in y.
  EXPECT_EQ(relation->Evaluate(), KOVQnt::True);
  ExpectAxis(side, 135, 48);

  relation->SetXgapOff();
  // With x free the view stays where it is put, and the gap is solved from it: 140 - 100 - 5 = 35.
  // When the front moves, x stays at 140 and only y is written, 0 - 2 = -2.
  side->SetAxisData(140, 48);
  EXPECT_EQ(gap->RealValue(), 35);
  front->SetAxisData(0, 0);
  ExpectAxis(side, 140, -2);

  relation->SetXgapOn();
  relation->SetYgapOff();
  // Now x is driven and y is free. The gap comes from x again, 40 - 0 - 5 = 35, while y = 9 is
  // taken as given and shows up in the origin of the line.
  side->SetAxisData(40, 9);
  EXPECT_EQ(gap->RealValue(), 35);
  EXPECT_EQ(relation->GetAlignmentLine().origin, (KOVMathPoint2D{40, 9}));
}

TEST_F(AlignmentTest, ARelationThatLacksAnAttributeReportsItAndMovesNothing) {
  const KOVIDrwRelation_var relation = RelationOf(corner);
  // Without the gap there is nothing to compute a position from. The evaluation still ends with
  // True, moves no view, and the alignment line has its origin at (0, 0).
  ASSERT_EQ(KOVISpecAttrAccess_var(relation)->RemoveKey("Gap"), S_OK);
  ExpectUnchanged(document, [&] {
    EXPECT_EQ(relation->Evaluate(), KOVQnt::True);
    EXPECT_EQ(relation->GetAlignmentLine().origin, KOVMathPoint2D{});
  });
  ExpectLogged({"NULL handler", "NULL handler"});
  KOVIDbiViewPositioningLink_var(corner)->RemoveViewLink();
}

TEST_F(AlignmentTest, AnUnalignedViewIsFreeUntilItIsAlignedAgain) {
  ExpectUndoable(document, [&] { EXPECT_EQ(link->UnAlignedWithReferenceView(), S_OK); });
  bool aligned = true;
  EXPECT_EQ(link->IsAlignedWithReferenceView(aligned), S_OK);
  EXPECT_FALSE(aligned);
  side->SetAxisData(5, 200);
  front->SetAxisData(0, 0);
  ExpectAxis(side, 5, 200);

  EXPECT_EQ(link->ChangePositionLinkMode(KOVDftViewLinkType::Parallel), E_INVALIDARG);
  // Aligning again starts from where the views are now. The side is 5 beside the front and 200
  // above it, so the line is vertical: x is pulled to 0 and y = 200 stays.
  EXPECT_EQ(link->ChangePositionLinkMode(KOVDftViewLinkType::Standard), S_OK);
  ExpectAxis(side, 0, 200);
  ExpectUndoable(document, [&] { EXPECT_EQ(link->RemoveViewLink(), S_OK); });
  EXPECT_FALSE(RelationOf(side));
}

TEST_F(AlignmentTest, AViewAndItsMakeUpTellTheReferenceAndAMakeUpAlignsAsItsViewDoes) {
  KOVIDftView_var reference;
  EXPECT_EQ(corner->GetViewLink(reference.Out(), nullptr, nullptr), S_OK);
  EXPECT_EQ(reference, side);
  // The front follows nothing, so there is no reference to tell.
  EXPECT_EQ(front->GetViewLink(reference.Out(), nullptr, nullptr), E_FAIL);

  const KOVIDftViewMakeUp_var frontMakeUp = KOVDftModelToolbox::FindMakeup(front);
  KOVIDftViewMakeUp_var referenceMakeUp;
  KOVBaseUnknown_var info;
  const KOVIDftViewMakeUp_var sideMakeUp = KOVDftModelToolbox::FindMakeup(side);
  EXPECT_EQ(sideMakeUp->GetViewLink(referenceMakeUp.Out(), info.Out()), S_OK);
  EXPECT_EQ(referenceMakeUp, frontMakeUp);
  EXPECT_EQ(info, RelationOf(side));

  const KOVIDftView_var other = AddView("Other", {150, 80});
  const KOVIDftViewMakeUp_var otherMakeUp = KOVDftModelToolbox::FindMakeup(other);
  // Linking the make-ups aligns the view as if it had been asked itself. It lies 50 beside and 30
  // above the front, so the line is horizontal, and y goes from 80 to 50.
  ExpectUndoable(document, [&] { EXPECT_EQ(otherMakeUp->LinkWith(frontMakeUp, nullptr), S_OK); });
  ExpectAxis(other, 150, 50);
  front->SetAxisData(100, 20);
  ExpectAxis(other, 150, 20);
  EXPECT_EQ(otherMakeUp->LinkWith(nullptr, nullptr), E_UNEXPECTED);
  ExpectLogged({"ON POINTER "});
}

TEST_F(AlignmentTest, AMakeUpHandsOutNoRelationWhenItCannotTellTheReferenceMakeUp) {
  const KOVIDftViewMakeUp_var sideMakeUp = KOVDftModelToolbox::FindMakeup(side);
  KOVIDftViewMakeUp_var reference;
  KOVBaseUnknown_var info;
  {
    // The interface is hidden only as long as this object lives. The block ends before the second
    // way to fail is set up, so that the two do not mix.
    const Staged hidden = Hide<KOVIDbiViewPositioningLink>(front);
    EXPECT_EQ(sideMakeUp->GetViewLink(reference.Out(), info.Out()), E_UNEXPECTED);
    ExpectLogged({"ON POINTER "});
    EXPECT_FALSE(info);
  }
  const KOVFeature_var feature = front;
  const KOVBaseUnknown_var own = feature->Target("MakeUp");
  // Here the front has no make-up at all, which fails with another code than a missing interface.
  // The make-up was kept in a handler and is put back at the end.
  feature->Unset("MakeUp");
  EXPECT_EQ(sideMakeUp->GetViewLink(reference.Out(), info.Out()), E_FAIL);
  EXPECT_FALSE(reference);
  EXPECT_FALSE(info);
  feature->SetSpecObject("MakeUp", own);
}

// The outputs are plain pointers, as a caller that releases nothing after a failure has them.
TEST_F(AlignmentTest, AFailedLookUpOfTheReferenceHandsOutNoRelation) {
  const KOVIDftViewMakeUp_var sideMakeUp = KOVDftModelToolbox::FindMakeup(side);
  const KOVIDftViewMakeUp_var frontMakeUp = KOVDftModelToolbox::FindMakeup(front);
  // One way to fail: what to hide, and the call that then has to fail. Both calls take IUnknown
  // pointers so that the loop can check views and make-ups alike, which is why they cast the first
  // output.
  struct Case {
    const char* name;
    std::function<Staged()> stage;
    std::function<HRESULT(IUnknown** reference, IUnknown** info)> call;
  };
  const Case cases[] = {
      {"the reference view has no positioning link",
       [&] { return Hide<KOVIDbiViewPositioningLink>(front); },
       [&](IUnknown** reference, IUnknown** info) {
         return side->GetViewLink(reinterpret_cast<KOVIDftView**>(reference), nullptr, info);
       }},
      {"the reference make-up answers no make-up",
       [&] { return Hide<KOVIDftViewMakeUp>(frontMakeUp); },
       [&](IUnknown** reference, IUnknown** info) {
         return sideMakeUp->GetViewLink(reinterpret_cast<KOVIDftViewMakeUp**>(reference), info);
       }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // Has to outlive the call below, as the interface comes back when it is destroyed.
    const Staged staged = each.stage();
    IUnknown* reference = nullptr;
    IUnknown* info = nullptr;
    EXPECT_TRUE(FAILED(each.call(&reference, &info)));
    // Both outputs must still be null. A caller that releases nothing after a failure would
    // otherwise leak whatever was handed out.
    EXPECT_EQ(reference, nullptr);
    EXPECT_EQ(info, nullptr);
  }
}

TEST_F(AlignmentTest, CirclesAreRefused) {
  ExpectUnchanged(document, [&] {
    // The corner follows the side and the side follows the front, so this would close a ring over
    // three views. The next lines try a ring of one and a ring of two.
    EXPECT_EQ(KOVIDbiViewPositioningLink_var(front)->LinkWith(corner, {}), E_FAIL);
    EXPECT_EQ(KOVIDbiViewPositioningLink_var(corner)->LinkWith(corner, {}), E_FAIL);
    EXPECT_EQ(link->LinkWith(corner, {}), E_FAIL);
    EXPECT_EQ(link->LinkWith(nullptr, {}), E_INVALIDARG);
  });
}

TEST_F(AlignmentTest, DeletingAReferenceFreesItsFollowersUntilItIsUndone) {
  ExpectUndoable(document, [&] { EXPECT_EQ(KOVFEDelete(front), S_OK); });
  EXPECT_FALSE(RelationOf(side));
  // A freed view stays where it was; it does not go back to its place before the alignment.
  ExpectAxis(side, 130, 50);
  document->Undo();
  KOVIDftView_var(front.Impl())->SetAxisData(0, 0);
  // The undo has to bring back both links of the chain: the side follows to (30, 0), and the
  // corner stands 40 above it.
  ExpectAxis(corner, 30, 40);
}

TEST_F(AlignmentTest, ALongChainFollows) {
  constexpr int kLength = 3000;
  KOVIDftView_var last = side;
  // Each view stands 1 to the right of the one before, starting at x = 130. After the front has
  // moved to the origin, the side is at 30 and the last view at 30 + 3000.
  for (int number = 1; number <= kLength; ++number) {
    const KOVIDftView_var next = AddView("Link", {130.0 + number, 50});
    ASSERT_EQ(next->AlignWith(last), S_OK);
    last = next;
  }
  front->SetAxisData(0, 0);
  ExpectAxis(last, 30 + kLength, 0);
}

/// `side` follows `front`, by a relation whose attributes the tests set by hand.
class RelationTest : public DrawingTest {
 protected:
  // Both handlers refer to one relation: the first calls its methods, the second reads and writes
  // its raw attributes. The assertion makes sure that the second interface exists before a test
  // uses it.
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
  // A parameter without a value comes back as NAN, which equals nothing, so a comparison with it
  // fails instead of passing by chance.
  double Parameter(KOVAttr key) const {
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

  // With the rotation off, the new angle of the reference is noted, but the angle of the line, the
  // offsets and the view itself stay unturned.
  KOVIDibViewMakeUp_var(front)->SetAngle(0.5);
  relation->Evaluate();
  EXPECT_EQ(stored->GetDouble("ViewRefAngle"), 0.5);
  EXPECT_EQ(Parameter("Angle"), 0);
  EXPECT_EQ(relation->GetOffsets(), (KOVMathVector2D{5, 0}));
  EXPECT_EQ(Angle(side), 0);

  // Puts the noted angle back to 0, so that the turn by 0.5 is due once more when the rotation is
  // switched on.
  stored->SetDouble("ViewRefAngle", 0);
  relation->SetRotationOn();  // Evaluates.
  EXPECT_EQ(relation->GetRotation(), 1);
  EXPECT_EQ(stored->GetDouble("ViewRefAngle"), 0.5);
  EXPECT_NEAR(Parameter("Angle"), 0.5, 1e-12);
  EXPECT_NEAR(Angle(side), 0.5, 1e-12);
  const KOVMathVector2D turned = relation->GetOffsets();
  EXPECT_NEAR(turned.x, 5 * std::cos(0.5), 1e-12);
  EXPECT_NEAR(turned.y, 5 * std::sin(0.5), 1e-12);

  // The noted angle now equals that of the reference, so there is nothing left to turn. Without
  // that note the offsets would turn again at each evaluation.
  relation->Evaluate();
  EXPECT_NEAR(Parameter("Angle"), 0.5, 1e-12);
  EXPECT_EQ(relation->GetOffsets(), turned);
}

TEST_F(RelationTest, TheTurnedOffsetsPlaceTheViewEvenWhereOneCannotBeStored) {
  relation->Desactivate();
  relation->SetAngle(0);
  SetParameter("Gap", 30);
  stored->SetDouble("YOffset", 4);
  stored->SetDouble("FoldingDirection", 0);
  stored->SetDouble("ViewRefAngle", 0);
  // The x offset then reads as 0 and cannot be stored. The position must still use the turned
  // value -4 sin 0.5, which exists only during the evaluation.
  ASSERT_EQ(stored->RemoveKey("XOffset"), S_OK);
  relation->SetXgapOn();
  relation->SetYgapOn();
  // Written as a raw attribute because SetRotationOn would evaluate at once, before the reference
  // has been turned.
  stored->SetInteger("Rotation", 1);
  KOVIDibViewMakeUp_var(front)->SetAngle(0.5);

  EXPECT_EQ(relation->Evaluate(), KOVQnt::True);
  ExpectLogged({"NULL handler", "NULL handler"});  // Reading the x offset, and storing it.
  // The offsets (0, 4) turn with the reference to (-4 sin 0.5, 4 cos 0.5).
  const KOVMathPoint2D at = Position(side);
  EXPECT_NEAR(at.x, 100 + 30 * std::cos(0.5) - 4 * std::sin(0.5), 1e-9);
  EXPECT_NEAR(at.y, 50 + 30 * std::sin(0.5) + 4 * std::cos(0.5), 1e-9);
  EXPECT_NEAR(stored->GetDouble("YOffset"), 4 * std::cos(0.5), 1e-12);
}

TEST_F(RelationTest, TellsTheDisplayOfTheMakeUpItHangsUnderThatThePositionChanged) {
  const KOVBaseUnknown_var makeUp = KOVDftModelToolbox::FindMakeup(side);
  std::vector<KOVModifyPositionMatrix::Kind> told;
  const KOVEventSubscriber subscriber{};
  AddCallback(&subscriber, makeUp, kModelEvent, [&](const KOVEvent& event) {
    // Other model events may pass the make-up as well; the cast lets only the changes of position
    // through.
    if (const auto* moved = dynamic_cast<const KOVModifyPositionMatrix*>(event.notification)) {
      told.push_back(moved->kind);
    }
  });
  // The writes below must not announce a move themselves, as the list is expected to hold the one
  // event of the evaluation and no more.
  relation->Desactivate();
  SetParameter("Gap", 30);
  relation->SetAngle(0);
  stored->SetDouble("XOffset", 0);
  stored->SetDouble("YOffset", 0);
  relation->SetXgapOn();
  relation->SetYgapOn();

  EXPECT_EQ(relation->Evaluate(), KOVQnt::True);
  EXPECT_EQ(Position(side), (KOVMathPoint2D{130, 50}));
  EXPECT_THAT(told, testing::ElementsAre(KOVModifyPositionMatrix::Kind::Any));

  // Without this interface the make-up is no longer told, but the view moves all the same, to 100
  // + 40 = 140, and the list keeps its single entry.
  const Staged noMakeUp = Hide<KOVIDftViewMakeUp>(makeUp);
  SetParameter("Gap", 40);
  EXPECT_EQ(relation->Evaluate(), KOVQnt::True);
  EXPECT_EQ(Position(side), (KOVMathPoint2D{140, 50}));
  EXPECT_THAT(told, testing::SizeIs(1));
}

TEST_F(RelationTest, AThirdOutputThatIsNoParameterStopsTheEvaluation) {
  relation->Desactivate();
  relation->SetRotationOff();
  const KOVMathPoint2D before = Position(side);
  KOVIDibViewMakeUp_var(front)->SetPosition(0, 0);
  // The index counts from 0. Hiding the interface makes this output unusable while it stays in the
  // list, and the front has already moved, so a position written before the failure would show.
  const Staged hidden = Hide<KOVIQntParm>(relation->OutParameters()[3]);
  stored->SetInteger("Rotation", 1);
  EXPECT_EQ(relation->Evaluate(), KOVQnt::False);
  ExpectLogged({"NULL handler"});
  EXPECT_EQ(Position(side), before);
}

TEST_F(RelationTest, AnswersItsReferenceAndItsMode) {
  KOVBaseUnknown_var reference;
  EXPECT_EQ(relation->GetReferenceElement(reference), S_OK);
  // The relation refers to the make-up of the front, not to the view.
  EXPECT_EQ(reference, KOVDftModelToolbox::FindMakeup(front));

  relation->SetRelationMode(7);
  int mode = 0;
  relation->GetRelationMode(mode);
  EXPECT_EQ(mode, 7);

  relation->Desactivate();
  relation->ClearParameters();
  // Filled beforehand to show that a failed call leaves the handler as it was, and does not clear
  // it.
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
  // Switching on a flag whose attribute is gone does not create it, so the flag still reads 0 and
  // the key stays missing.
  relation->SetXgapOn();
  EXPECT_EQ(relation->GetXgap(), 0);
  EXPECT_FALSE(stored->HasKey("Xgap"));
  EXPECT_EQ(relation->GetOffsets().x, 0);
  int mode = 4;
  relation->GetRelationMode(mode);
  // The preset 4 survives: a missing mode leaves the output untouched, while a missing offset
  // reads as 0.
  EXPECT_EQ(mode, 4);
  ExpectLogged({"NULL handler", "NULL handler"});
}

TEST_F(RelationTest, ItsPartsGoOnlyWithItAndItTravelsOnlyWithItsView) {
  KOVClipboard clipboard;
  const KOVBaseUnknown_var line = DrawLine(front);
  const KOVBaseUnknown_var control = stored->GetSpecObject("Controls");
  for (const KOVBaseUnknown_var& part :
       {stored->GetSpecObject("Gap"), stored->GetSpecObject("Angle")}) {
    ExpectUnchanged(document, [&] {
      EXPECT_EQ(KOVDftModelToolbox::DeleteSpec(part), E_FAIL);
      EXPECT_EQ(clipboard.Cut({part}), E_FAIL);
      // The line on its own is an ordinary element, but together with a part of the relation
      // nothing is cut, not even the line.
      EXPECT_EQ(clipboard.Cut({part, line}), E_FAIL);
    });
  }
  // A copy of a relation on its own would drive the view a second time, or nothing at all.
  for (const KOVBaseUnknown_var& relation : {KOVBaseUnknown_var(stored), control}) {
    ExpectUnchanged(document, [&] {
      EXPECT_EQ(clipboard.Copy({relation}), E_FAIL);
      EXPECT_EQ(clipboard.Cut({relation}), E_FAIL);
    });
  }
  EXPECT_TRUE(clipboard.Content().IsEmpty());

  ExpectUndoable(document, [&] { EXPECT_EQ(KOVDftModelToolbox::DeleteSpec(stored), S_OK); });
  // The handler was taken before the deletion and is empty now, so the control relation went
  // together with the relation it belongs to.
  EXPECT_FALSE(control);
  EXPECT_FALSE(RelationOf(side)) << "Deleting the relation unlinks the view.";
}

/// The control relation of `side`'s relation, which writes the gap.
class ControlTest : public RelationTest {
 protected:
  void SetUp() override {
    // Comes first, since it fills the relation and the attribute access used below.
    RelationTest::SetUp();
    control = KOVISpecObject_var(relation)->GetAttribute("Controls")->GetSpecObject();
    relation->Desactivate();
    // Both relations are switched off, so that the gap is written where a test evaluates the
    // control, and not by the many settings before it.
    KOVIQntRelation_var(control)->Desactivate();
    stored->SetDouble("XOffset", 5);
    stored->SetDouble("YOffset", 0);
    SetParameter("Gap", 99);
  }

  // Answers the gap that the control writes for a direction, two flags and a position of the side
  // view. The gap is set to 99 last, just before the evaluation, so 99 as an answer means that the
  // control left it alone.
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
  // Only y is driven, so x tells the gap: 140 - 100 - 5 = 35.
  EXPECT_EQ(GapFor(0, false, true, {140, 0}), 35);
  EXPECT_EQ(GapFor(0, true, false, {140, 0}), 99);  // The line does not move along y.
  // With both driven, the coordinate along which the line runs more steeply decides. At 1.2 the
  // sine is the larger, so y tells the gap: 60 - 50 - 0 = 10, divided by sin 1.2.
  EXPECT_NEAR(GapFor(1.2, true, true, {0, 60}), 10 / std::sin(1.2), 1e-12);
  // In double precision, sin(pi/4) is below cos(pi/4): x tells the gap.
  EXPECT_NEAR(GapFor(pi / 4, true, true, {125, 0}), 20 / std::cos(pi / 4), 1e-12);
}

TEST_F(ControlTest, NeedsBothFlagsAndThreeInputs) {
  // With one flag missing the control cannot tell which coordinate is free. It still answers True
  // and leaves the 99 from SetUp in place.
  ASSERT_EQ(stored->RemoveKey("Ygap"), S_OK);
  EXPECT_EQ(control->Evaluate(), KOVQnt::True);
  EXPECT_EQ(Parameter("Gap"), 99);
}

}  // namespace

#include <numbers>

#include "DrawingTest.h"
#include "KOVDrwGenerative.h"
#include "KOVDrwViewLink.h"

namespace {

using std::numbers::pi;

void ExpectAxis(const KOVIDftView_var& view, double x, double y) {
  KOVMathPoint2D axis;
  ASSERT_EQ(view->GetAxisData(&axis.x, &axis.y), S_OK);
  EXPECT_NEAR(axis.x, x, 1e-9) << KOVAliasOf(view);
  EXPECT_NEAR(axis.y, y, 1e-9) << KOVAliasOf(view);
}

KOVIDrwRelation_var RelationOf(const KOVIDbiViewPositioningLink_var& view) {
  KOVBaseUnknown_var relation;
  view->GetViewLink(nullptr, nullptr, relation.Out());
  return relation;
}

/// `side` lies to the right of `front`, and `corner` above `side`.
class AlignmentTest : public DrawingTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(side->AlignWith(front), S_OK);
    ASSERT_EQ(corner->AlignWith(side), S_OK);
  }

  KOVIDftView_var front = AddView("Front", {100, 50});
  KOVIDftView_var side = AddView("Side", {130, 54});
  KOVIDftView_var corner = AddView("Corner", {128, 90});
  KOVIDbiViewPositioningLink_var link = side;
};

TEST_F(AlignmentTest, FollowersMoveAndTurnWithTheirReference) {
  ExpectAxis(side, 130, 50);
  ExpectAxis(corner, 130, 90);
  ExpectUndoable(document, [&] { front->SetAxisData(0, 10); });
  ExpectAxis(corner, 30, 50);

  ExpectUndoable(document, [&] { front->SetAngle(pi / 2); });
  ExpectAxis(side, 0, 40);
  ExpectAxis(corner, -40, 40);
  double angle = 0;
  corner->GetAngle(&angle);
  EXPECT_NEAR(angle, pi / 2, 1e-12);

  EXPECT_EQ(link->ChangeOrientLinkMode(false), S_OK);
  front->SetAngle(0);
  EXPECT_EQ(link->ChangeOrientLinkMode(true), S_OK);
  ExpectAxis(corner, -40, 40);
}

TEST_F(AlignmentTest, AViewSlidesOnlyAlongItsLineAndKeepsTheNewGap) {
  side->SetAxisData(160, 77);
  ExpectAxis(side, 160, 50);
  front->SetAxisData(0, 0);
  ExpectAxis(side, 60, 0);
  ExpectAxis(corner, 60, 40);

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
  top->AlignWith(front);
  ExpectAxis(top, 100, 70);
  front->SetAngle(pi / 2);
  front->SetAxisData(0, 0);
  ExpectAxis(top, -20, 0);
}

TEST_F(AlignmentTest, OnlyDrivenCoordinatesAreWrittenAndTheFreeOneTellsTheGap) {
  const KOVIDrwRelation_var relation = RelationOf(side);
  const KOVISpecAttrAccess_var stored = relation;
  const KOVIQntParm_var gap = stored->GetSpecObject("Gap");
  stored->SetDouble("XOffset", 5);
  stored->SetDouble("YOffset", -2);
  EXPECT_EQ(relation->Evaluate(), KOVQnt::True);
  ExpectAxis(side, 135, 48);

  relation->SetXgapOff();
  side->SetAxisData(140, 48);
  EXPECT_EQ(gap->RealValue(), 35);
  front->SetAxisData(0, 0);
  ExpectAxis(side, 140, -2);

  relation->SetXgapOn();
  relation->SetYgapOff();
  side->SetAxisData(40, 9);
  EXPECT_EQ(gap->RealValue(), 35);
  EXPECT_EQ(relation->GetAlignmentLine().origin, (KOVMathPoint2D{40, 9}));
}

TEST_F(AlignmentTest, ARelationThatLacksAnAttributeReportsItAndMovesNothing) {
  const KOVIDrwRelation_var relation = RelationOf(corner);
  KOVFEDelete(KOVISpecAttrAccess_var(relation)->GetSpecObject("Gap"));
  ExpectUnchanged(document, [&] {
    EXPECT_EQ(relation->Evaluate(), KOVQnt::True);
    EXPECT_EQ(relation->GetAlignmentLine().origin, KOVMathPoint2D{});
  });
  ExpectLogged({"NULL handler", "NULL handler"});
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
  EXPECT_EQ(link->ChangePositionLinkMode(KOVDftViewLinkType::Standard), S_OK);
  ExpectAxis(side, 0, 200);
  ExpectUndoable(document, [&] { EXPECT_EQ(link->RemoveViewLink(), S_OK); });
  EXPECT_FALSE(RelationOf(side));
}

TEST_F(AlignmentTest, CirclesAreRefused) {
  ExpectUnchanged(document, [&] {
    EXPECT_EQ(KOVIDbiViewPositioningLink_var(front)->LinkWith(corner, {}), E_FAIL);
    EXPECT_EQ(KOVIDbiViewPositioningLink_var(corner)->LinkWith(corner, {}), E_FAIL);
    EXPECT_EQ(link->LinkWith(corner, {}), E_FAIL);
    EXPECT_EQ(link->LinkWith(nullptr, {}), E_INVALIDARG);
  });
}

TEST_F(AlignmentTest, DeletingAReferenceFreesItsFollowersUntilItIsUndone) {
  ExpectUndoable(document, [&] { EXPECT_EQ(KOVFEDelete(front), S_OK); });
  EXPECT_FALSE(RelationOf(side));
  ExpectAxis(side, 130, 50);
  document->Undo();
  KOVIDftView_var(front.Impl())->SetAxisData(0, 0);
  ExpectAxis(corner, 30, 40);
}

TEST_F(AlignmentTest, ALongChainFollows) {
  constexpr int kLength = 3000;
  KOVIDftView_var last = side;
  for (int number = 1; number <= kLength; ++number) {
    const KOVIDftView_var next = AddView("Link", {130.0 + number, 50});
    ASSERT_EQ(next->AlignWith(last), S_OK);
    last = next;
  }
  front->SetAxisData(0, 0);
  ExpectAxis(last, 30 + kLength, 0);
}

}  // namespace

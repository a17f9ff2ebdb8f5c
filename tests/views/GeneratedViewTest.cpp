/*
 * Checks views whose lines are computed from a part: what a view shows, and what defining one view
 * on another adds to the drawing. The fixture links a front view to a box and updates it once, so
 * each test starts with its lines in place. Tests then change a definition, usually through the
 * second view, and call Update before they read new geometry. Callouts and view types are read
 * without an update, as the definition itself sets them. Expected numbers are view coordinates
 * worked out from the box and its edges.
 */
#include "DrawingTest.h"
#include "GeneratedViews.h"
#include "KOVDrwCallouts.h"
#include "KOVDrwDressUp.h"
#include "KOVScopeGuard.h"
#include "KOVViewAdapter.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// The front view of a box that is 100 wide, 40 deep and 20 high, and a second view to define on
/// it.
class GeneratedViewTest : public DrawingTest {
 protected:
  // The handles below are initialised before this body runs, so the plane is set on a view that is
  // already linked to the part. EXPECT is used because ASSERT returns from the function, which a
  // constructor cannot do.
  GeneratedViewTest() {
    front->GetViewGenerSpec()->SetProjectionPlane(kFrontPlane);
    EXPECT_EQ(Update(), kUpdateSucceeded);
  }

  static std::vector<KOVShape2D> Shapes(const KOVIView_var& view) {
    std::vector<KOVShape2D> shapes;
    for (const KOVI2DWFGeometry_var element : HiddenLineViewOf(view)->GetGeneratedGeometry()) {
      shapes.push_back(element->GetShape());
    }
    return shapes;
  }

  // Cuts along the vertical line at x, which passes 10 beyond the box at both ends. The line runs
  // downwards, and that direction keeps the side with the larger x. A second call redefines the
  // same derived view.
  KOVISection_var CutAt(double x, KOVDrwSectionKind kind = KOVDrwSectionKind::View) const {
    return definition->DefineSection(front, {x, 30}, {x, -10}, kind);
  }

  // The order of these members matters, as each initialiser uses those above it.
  KOVDocument_var part = NewBoxPart(100, 40, 20);
  KOVIView_var front = AddGeneratedView(part, "");
  KOVIView_var derived = AddView("");
  // This is the derived view again under another interface, so a Define call made here changes
  // what derived shows.
  KOVIGenerSpec_var definition = derived;
};

TEST_F(GeneratedViewTest, ShowsEachVisibleStretchOfEdgeOnce) {
  EXPECT_THAT(GeneratedBox(front), ElementsAre(0, 0, 100, 20));
  // A box has 12 edges. From the front, the 4 that run in depth shrink to points and the other 8
  // coincide in pairs, which leaves 4 segments.
  EXPECT_THAT(Shapes(front), SizeIs(4));
  EXPECT_EQ(front->GetLinkedDocument(), part);
  EXPECT_FALSE(front->IsNotGenerative());
  EXPECT_TRUE(derived->IsNotGenerative());

  // Unlinking alone is not enough for the check on shapes: the lines are computed by Update, so it
  // has to run again.
  front->SetLinkedDocument(nullptr);
  ASSERT_EQ(Update(), kUpdateSucceeded);
  EXPECT_FALSE(front->GetLinkedDocument());
  EXPECT_THAT(Shapes(front), IsEmpty());
}

// An edge with an end that is not a number or is infinite has no image: it shows nothing, and
// neither stops the others from showing nor fails the view.
TEST_F(GeneratedViewTest, AnEdgeWithoutFiniteEndsShowsNothingAndLeavesTheOthers) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  const KOVDocument_var hostile = KOVDocument::New("KOVPart");
  const KOVIPart_var edges = KOVPartOf(hostile);
  edges->AddEdge({nan, nan, nan}, {nan, nan, nan});
  edges->AddEdge({-infinity, 0, 0}, {infinity, 0, 0});
  edges->AddEdge({0, 0, nan}, {100, 0, 20});
  edges->AddEdge({0, 0, 0}, {100, 0, 20});
  edges->AddEdge({0, 0, 0}, {100, 0, 0});
  front->SetLinkedDocument(hostile);
  ASSERT_EQ(Update(), kUpdateSucceeded);
  // Only the last two edges are finite. ElementsAre also fixes their order, which is the order
  // they were added in.
  EXPECT_THAT(Shapes(front), ElementsAre(KOVShape2D(KOVSegment2D{{0, 0}, {100, 20}}),
                                         KOVShape2D(KOVSegment2D{{0, 0}, {100, 0}})));
  EXPECT_THAT(GeneratedBox(front), ElementsAre(0, 0, 100, 20));
}

TEST_F(GeneratedViewTest, APlaneWhoseOriginIsNotFiniteIsRefused) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  ExpectUnchanged(document, [&] {
    for (const KOVMathPoint origin : {KOVMathPoint{nan, 0, 0}, KOVMathPoint{0, 0, infinity}}) {
      EXPECT_EQ(front->GetViewGenerSpec()->SetProjectionPlane({origin, {1, 0, 0}, {0, 0, 1}}),
                E_INVALIDARG);
    }
  });
  // The plane and the lines of the last good update both have to survive the refusal.
  EXPECT_EQ(front->GetViewGenerSpec()->GetProjectionPlane(), kFrontPlane);
  EXPECT_THAT(GeneratedBox(front), ElementsAre(0, 0, 100, 20));
}

TEST_F(GeneratedViewTest, AProjectionIsUnfoldedFromItsReferenceAndTurnsWithIt) {
  ExpectUndoable(document, [&] { EXPECT_TRUE(definition->DefineProjection(front, {0, -1})); });
  ASSERT_EQ(Update(), kUpdateSucceeded);
  EXPECT_EQ(derived->GetViewType(), KOVDrwViewType::Projection);
  EXPECT_THAT(GeneratedBox(derived), ElementsAre(0, 0, 100, 40));

  front->GetViewGenerSpec()->SetProjectionPlane({{}, {0, 1, 0}, {0, 0, 1}});
  ASSERT_EQ(Update(), kUpdateSucceeded);
  // The horizontal axis is shared with the front view, which now shows the depth, 0 to 40. The
  // vertical axis points away from the viewer of the front view, now along negative x, so the
  // width 0 to 100 lands on -100 to 0.
  EXPECT_THAT(GeneratedBox(derived), ElementsAre(0, -100, 40, 0));
}

TEST_F(GeneratedViewTest, ASectionShowsWhatLiesBehindItsPlane) {
  KOVPartOf(part)->AddEdge({0, 0, 0}, {100, 0, 50});
  // This edge lies wholly at x = 10, on the side cut away. Were it shown, its length of 90 would
  // stretch the box asserted below to -90.
  KOVPartOf(part)->AddEdge({10, 0, 0}, {10, 90, 0});
  ASSERT_TRUE(CutAt(60));
  ASSERT_EQ(Update(), kUpdateSucceeded);
  EXPECT_EQ(derived->GetViewType(), KOVDrwViewType::Section);
  EXPECT_THAT(GeneratedBox(derived), ElementsAre(-40, 0, 0, 50));
  // The slanted edge rises 50 over 100, so it meets the plane x = 60 at height 30. Only the
  // stretch from there to its end at height 50 remains.
  EXPECT_THAT(Shapes(derived), testing::Contains(KOVShape2D(KOVSegment2D{{0, 30}, {0, 50}})));

  ASSERT_TRUE(CutAt(60, KOVDrwSectionKind::Cut));
  ASSERT_EQ(Update(), kUpdateSucceeded);
  EXPECT_EQ(KOVAliasOf(derived), "Section cut A");
  // A cut keeps just the points where edges cross the plane: the 4 edges along the width and the
  // slanted one. The edge at x = 10 does not reach it.
  EXPECT_THAT(Shapes(derived), SizeIs(5));
  EXPECT_THAT(Shapes(derived), testing::Each(testing::VariantWith<KOVMathPoint2D>(testing::_)));
  // Defining the section a second time must reuse the callout, not add another.
  EXPECT_EQ(front->GetCalloutList().Size(), 1);
}

TEST_F(GeneratedViewTest, ADetailShowsWhatLiesInItsCircleAndDecidesTheType) {
  ASSERT_TRUE(definition->DefineDetail(front, {100, 20}, 5));
  ASSERT_EQ(Update(), kUpdateSucceeded);
  // The circle is centred on the upper right corner, so 5 units remain of each edge that meets
  // there: 95 to 100 across and 15 to 20 up. The ends come from a computed intersection, hence
  // DoubleEq.
  EXPECT_THAT(GeneratedBox(derived), testing::Pointwise(testing::DoubleEq(), {95, 15, 100, 20}));
  // Derived now has both a detail and a section definition, and the detail still names its type.
  CutAt(50);
  EXPECT_EQ(derived->GetViewType(), KOVDrwViewType::Detail);
}

TEST_F(GeneratedViewTest, ABreakLeavesOutItsBand) {
  ASSERT_TRUE(front->GetViewGenerSpec()->AddBreak(25, 75));
  ASSERT_EQ(Update(), kUpdateSucceeded);
  // The top and bottom edges each lose the stretch from 25 to 75 and become two pieces. With the
  // two sides that makes 6.
  EXPECT_THAT(Shapes(front), SizeIs(6));
  EXPECT_THAT(Shapes(front), testing::Contains(KOVShape2D(KOVSegment2D{{0, 0}, {25, 0}})));
  EXPECT_EQ(front->GetCalloutList().Size(), 1);
}

TEST_F(GeneratedViewTest, DegenerateAndCircularDefinitionsAreRefused) {
  ASSERT_TRUE(CutAt(50));
  ExpectUnchanged(document, [&] {
    EXPECT_FALSE(definition->DefineProjection(front, {0, 0}));
    EXPECT_FALSE(definition->DefineProjection(derived, {1, 0}));
    EXPECT_FALSE(definition->DefineDetail(front, {}, -1));
    EXPECT_FALSE(definition->DefineDetail(nullptr, {}, 1));
    EXPECT_FALSE(definition->AddBreak(2, 1));
    // Derived is already cut from front, so defining front on derived would close a loop of
    // references.
    EXPECT_FALSE(front->GetViewGenerSpec()->DefineProjection(derived, {1, 0}));
  });
}

TEST_F(GeneratedViewTest, ADefinitionHasOneCalloutInTheWholeDrawing) {
  KOVIAlias_var(derived)->SetAlias("Bore");
  const KOVISection_var section = CutAt(50);
  const KOVIView_var elsewhere = AddView("", {}, KOVDrwViewType::Front, AddSheet());
  // CutAt has already put the callout in front, so both calls have to find it, even the one made
  // from a view on another sheet.
  ExpectUnchanged(document, [&] {
    front->FindOrCreateCallout(section, 1);
    elsewhere->FindOrCreateCallout(section, 1);
  });
  elsewhere->GetViewGenerSpec()->DefineDetail(front, {}, 5);
  // The section's callout shows its letter twice and the detail's once, so these 3 texts belong to
  // 2 callouts.
  EXPECT_THAT(ShownTexts(front), ElementsAre("A", "A", "B"));
  EXPECT_EQ(KOVAliasOf(elsewhere), "Detail B");

  KOVIUnknownList_var callouts;
  KOVIDftView_var(front)->GetComponents(KOVIDrwCalloutAccess::ClassId(), callouts.Out());
  EXPECT_EQ(callouts->Items().Size(), 2);
  front->RemoveViewCallout(derived);
  EXPECT_THAT(ShownTexts(front), ElementsAre("B"));
}

TEST_F(GeneratedViewTest, TheSearchForACalloutPassesOverTheMainAndTheBackgroundView) {
  const KOVISection_var section = CutAt(50);
  front->RemoveViewCallout(derived);
  const KOVISheet_var views = sheet;
  // Each of the two views gets a callout of its own although one exists elsewhere by the second
  // round, and front then gets a third.
  for (const KOVIView_var& fixed : {views->GetMainView(), views->GetBackgroundView()}) {
    fixed->FindOrCreateCallout(section, 1);
    ASSERT_EQ(fixed->GetCalloutList().Size(), 1);
  }
  front->FindOrCreateCallout(section, 1);
  EXPECT_EQ(front->GetCalloutList().Size(), 1);
}

TEST_F(GeneratedViewTest, AnnotationCalloutsGoIntoTheDressUp) {
  setenv("DRW_CREATE_ANN_CALLOUTS", "", 1);
  // The environment belongs to the whole process, so the switch is removed even when an ASSERT
  // leaves the test early.
  const KOVScopeGuard unset([] { unsetenv("DRW_CREATE_ANN_CALLOUTS"); });
  const KOVISection_var section = CutAt(50);
  front->FindOrCreateCallout(section, 1);
  KOVIGenerSpec_var(AddView())->DefineDetail(front, {}, 5);

  // Under the switch the detail adds nothing to this list, and the repeated request for the
  // section finds the existing callout. The list counts from 1.
  ASSERT_EQ(front->GetCalloutList().Size(), 1);
  const KOVISpecObject_var callout = front->GetCalloutList()[1];
  EXPECT_EQ(KOVIAnnCallout_var(callout)->GetGenerativeElement(), section);
  EXPECT_EQ(callout->GetFather(), front->GetDressUp());
  front->RemoveViewCallout(derived);
  EXPECT_FALSE(callout);

  const KOVIProjection_var projection =
      KOVIView_var(AddView())->GetViewGenerSpec()->DefineProjection(front, {1, 0});
  front->FindOrCreateCallout(projection, 1);
  ASSERT_EQ(front->GetCalloutList().Size(), 1);
  EXPECT_EQ(KOVIAnnCallout_var(front->GetCalloutList()[1])->GetGenerativeElement(),
            KOVISpecObject_var(projection));
}

TEST_F(GeneratedViewTest, ClearedLettersAndGeometryComeBackWithTheNextUpdate) {
  CutAt(50);
  const auto extension =
      KOVBaseUnknown_var::Adopt(front.Impl()->FindBound(KOVMetaClass::Find("KOVView")));
  // The reference is valid only while extension holds the object. A cast to the wrong class would
  // throw, not yield null.
  auto& adapter = dynamic_cast<KOVViewAdapter&>(*extension);
  EXPECT_EQ(adapter.ClearGeneratedElement(front->GetCalloutList()[1]), S_OK);
  EXPECT_EQ(adapter.ClearGeneratedElement(HiddenLineViewOf(front)), S_OK);
  EXPECT_THAT(ShownTexts(front), IsEmpty());
  EXPECT_THAT(Shapes(front), IsEmpty());

  ASSERT_EQ(Update(), kUpdateSucceeded);
  EXPECT_THAT(ShownTexts(front), ElementsAre("A", "A"));
  EXPECT_THAT(Shapes(front), SizeIs(4));
}

TEST_F(GeneratedViewTest, EitherViewOfADefinitionCanBeRemoved) {
  const KOVIView_var second = AddView();
  second->GetViewGenerSpec()->DefineProjection(front, {1, 0});
  ExpectUndoable(document, [&] { KOVDftModelToolbox::DeleteSpec(second); });
  // The callout in front goes with the view it stands for, though front itself stays.
  EXPECT_THAT(front->GetCalloutList(), ElementsAre());

  const KOVISection_var section = CutAt(50);
  KOVDftModelToolbox::DeleteSpec(front);
  EXPECT_FALSE(section->GetView());
  ASSERT_EQ(Update(), kUpdateSucceeded);
  // The section keeps its cutting plane without the view it was drawn in: the 40 of depth and the
  // 20 of height still appear.
  EXPECT_THAT(GeneratedBox(derived), ElementsAre(-40, 0, 0, 20));
}

}  // namespace

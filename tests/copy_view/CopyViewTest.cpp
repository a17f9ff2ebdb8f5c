// A linked copy: what it holds, when it is renewed, and how it becomes content of its view.
#include <cstdlib>
#include <numbers>
#include <ranges>
#include <set>

#include "DrawingTest.h"
#include "GeneratedViews.h"
#include "KOVDbiCCPToolbox.h"
#include "KOVDftViewName.h"
#include "KOVDibView.h"
#include "KOVDrwAreaFill.h"
#include "KOVDrwCopyViewWithLinkOperator.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwElement.h"
#include "KOVDrwPicture.h"
#include "KOVError.h"
#include "KOVFeature.h"
#include "KOVIDrwCopyViewLayerProperty.h"
#include "KOVIDrwSubSketchWithLinkPriv.h"
#include "KOVScopeGuard.h"
#include "ListWithAGap.h"
#include "TestCopyView.h"
#include "TestDittos.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Values = KOVVisPropertiesValues;
using enum KOVIDrwSubSketchWithLink::Status;

// The three parts differ, so swapped bytes would show: 200 is 0xC8 and 128 is 0x80, which the
// layer test looks for in the stored number.
constexpr KOVColor kRed{200, 0, 128};

std::vector<KOVShape2D> ShapesOf(const KOVIGeometricalElement_var& sketch) {
  return sketch->GetShapes();
}
KOVShape2D Segment(KOVMathPoint2D start, KOVMathPoint2D end) { return KOVSegment2D{start, end}; }

Values LooksOf(const KOVIVisProperties_var& element) {
  Values values;
  element->GetVisProperties(values);
  return values;
}

void SetLooks(const KOVIVisProperties_var& element, const Values& values) {
  element->SetVisProperties(values);
}

const KOVStartup kLogo{"TestLogo", "Test.feat", kFeatureType};

// Gives features of the type TestLogo the picture interface without behaviour of its own, so that
// a test can put a picture into a view without an image.
class CopyViewLogo : public KOVIDrwPicture {
  KOV_CLASS(CopyViewLogo, KOVIDrwPicture, CodeExtension, "TestLogo");
};
KOV_REGISTER_BOA(KOVIDrwPicture, CopyViewLogo);

// Marks of the dress-up that a rendering leaves to the geometry that it prints, and one that it
// keeps as an annotation.
const std::array kMarks{KOVStartup{"TestLeader", "Test.feat", kFeatureType},
                        KOVStartup{"TestArrow", "Test.feat", kFeatureType},
                        KOVStartup{"TestCenterLine", "Test.feat", kFeatureType},
                        KOVStartup{"TestAxisLine", "Test.feat", kFeatureType},
                        KOVStartup{"TestMark", "Test.feat", kFeatureType}};

// One display for the five marks, so that each can be shown when a copy that holds it is rendered.
class CopyViewMarkVisu : public KOV2DGeoVisuAdapter {
  KOV_CLASS(CopyViewMarkVisu, KOVI2DGeoVisu, CodeExtension, "TestLeader", "TestArrow",
            "TestCenterLine", "TestAxisLine", "TestMark");

 public:
  // An empty bag rather than null: the mark has a display, but it prints no geometry.
  KOV2DRep_var BuildRep() override { return KOVNew<KOV2DBagRep>(); }
};
KOV_REGISTER_BOA(KOVI2DGeoVisu, CopyViewMarkVisu);

// Defines and registers an empty implementation that ties one interface to one feature type.
// TestMark is given none of these interfaces, which is what sets it apart as an annotation to
// keep.
#define COPY_VIEW_MARK(Interface, Type)                                       \
  class CopyViewMark##Interface : public KOVI##Interface {                    \
    KOV_CLASS(CopyViewMark##Interface, KOVI##Interface, CodeExtension, Type); \
  };                                                                          \
  KOV_REGISTER_BOA(KOVI##Interface, CopyViewMark##Interface)

COPY_VIEW_MARK(DrwLeader, "TestLeader");
COPY_VIEW_MARK(DrwArrow, "TestArrow");
COPY_VIEW_MARK(DrwCenterLine, "TestCenterLine");
COPY_VIEW_MARK(DrwAxisLine, "TestAxisLine");

// Provides two views and a linked copy in father that shows source, clipped to a square from 0 to
// 16 in both directions. The tests change the source, renew the copy, and compare its content in
// the copy's own coordinates.
class CopyViewTest : public DrawingTest {
 public:
  // A failed ASSERT leaves this helper and not the test that called it, so the test runs on to its
  // next check. The same holds for Synchronize.
  void SetLayer(const Values& values) const {
    ASSERT_EQ(copy.clipping->SetLayerProperties(&values), S_OK);
  }
  void Synchronize() const { ASSERT_EQ(copy.link->Synchronize(), S_OK); }
  // The properties come back as an object that the caller owns, and the unique pointer frees it
  // after the values are copied. A layer without properties leaves the pointer null and gives
  // default values.
  Values Layer(int layer) const {
    Values* values = nullptr;
    copy.clipping->GetLayerProperties(layer, &values);
    const std::unique_ptr<Values> owned(values);
    return owned ? *owned : Values{};
  }

  KOVIDftView_var source = AddView("Source");
  KOVIDftView_var father = AddView("Father");
  KOVI2DWFFactory_var draw = source;
  KOVIDrwAnnotationFactory_var annotate = source;
  // Has to follow the two views, since its initializer uses them. The polygon is a flat list of x
  // and y in turn, here the corners 0,0 then 16,0 then 16,16 then 0,16.
  TestCopyView copy{father, source, {0, 0, 16, 0, 16, 16, 0, 16}};
};

TEST_F(CopyViewTest, LinesAreCutAtAConcavePolygonAndTakeTheLooksOfTheirLayer) {
  // A U shape, open at the top between x = 4 and x = 12. At y = 8 it covers 0 to 4 and 12 to 16,
  // so the long line from -8 to 24 falls into two pieces. The line at y = 10 lies in the gap and
  // is dropped.
  copy.clipping->SetPolygon({0, 0, 16, 0, 16, 16, 12, 16, 12, 4, 4, 4, 4, 16, 0, 16});
  SetLooks(DrawLine(source, {-8, 8}, {24, 8}), {.lineType = 3, .layer = 7});
  DrawLine(source, {1, 1}, {3, 1});
  DrawLine(source, {6, 10}, {10, 10});
  SetLayer({.color = kRed, .layer = 7});
  // Asking for the status must not touch the document, even when the answer is that the copy is
  // out of date.
  ExpectUnchanged(document, [&] { EXPECT_EQ(copy.Status(), kOutOfDate); });
  const std::string before = Dump(source);
  Synchronize();

  EXPECT_EQ(Dump(source), before);
  EXPECT_THAT(ShapesOf(copy.link),
              UnorderedElementsAre(Segment({0, 8}, {4, 8}), Segment({12, 8}, {16, 8}),
                                   Segment({1, 1}, {3, 1})));
  for (const KOVI2DWFGeometry_var element : copy.Elements()) {
    // The two pieces at y = 8 come from the line on layer 7. They take the layer's red but keep
    // their own line type 3, because the layer properties set no line type.
    const bool isOnLayer = KOVBounds(element->GetShape()).yMin == 8;
    EXPECT_EQ(LooksOf(element).color, isOnLayer ? kRed : KOVColor{});
    EXPECT_EQ(LooksOf(element).lineType, isOnLayer ? 3 : 1);
  }
}

TEST_F(CopyViewTest, ACircleBecomesAnArcAndOtherElementsStayWholeOrGo) {
  // The centre lies on the left edge of the square, so the half with x above 0 remains: an arc
  // from 0,4 by way of 4,8 to 0,12, which is half a turn.
  SetLooks(draw->CreateCircle({0, 8}, 4), {.width = 5});
  // Crosses the right edge at x = 16 and is still copied whole. The other ellipse, around x = 50,
  // misses the square and is dropped.
  const KOVI2DWFGeometry_var ellipse = draw->CreateEllipse({16, 8}, {1, 0}, 4, 2);
  draw->CreateEllipse({50, 8}, {1, 0}, 4, 2);
  annotate->CreateText("Kept", {14, 2});
  annotate->CreateText("Dropped", {40, 2});
  Synchronize();

  // The ellipse comes before the arc although the circle was drawn first: here the element copied
  // whole precedes the one that was cut.
  const std::vector<KOVShape2D> shapes = ShapesOf(copy.link);
  ASSERT_EQ(shapes.size(), 2);
  EXPECT_EQ(shapes[0], ellipse->GetShape());
  const auto arc = std::get<KOVArc2D>(shapes[1]);
  EXPECT_NEAR(arc.At(arc.start).y, 4, 1e-9);
  EXPECT_NEAR(arc.end - arc.start, kFullTurn / 2, 1e-9);
  EXPECT_EQ(LooksOf(copy.Elements()[2]).width, 5);
  EXPECT_THAT(ShownTexts(copy.link), ElementsAre("Kept"));
}

TEST_F(CopyViewTest, ConstraintsComeOnlyWithUncutGeometryAndSubSketchesComeWhole) {
  const KOVBaseUnknown_var inside = DrawLine(source, {1, 1}, {2, 1});
  const KOVI2DConstraintFactory_var constrain = source;
  constrain->CreateConstraint({inside, DrawLine(source, {1, 2}, {2, 2})});
  // The second line runs past x = 16 and is cut, so this constraint is left out. The one before it
  // joins two lines that lie inside, and it is copied.
  constrain->CreateConstraint({inside, DrawLine(source, {8, 3}, {24, 3})});
  KOVBaseUnknown_var subSketch;
  ASSERT_EQ(KOVIDrwSubSketchFactory_var(source)->Create(subSketch), S_OK);
  DrawLine(subSketch, {8, 4}, {24, 4});
  Synchronize();

  EXPECT_EQ(copy.Elements().Size(), 3);
  ASSERT_EQ(copy.Elements<KOVICst>().Size(), 1);
  // Locate gives 0 for an element that is not in the list, so this shows that the constraint holds
  // a line of the copy and not one of the source.
  EXPECT_NE(copy.Elements().Locate(KOVICst_var(copy.Elements<KOVICst>()[1])->GetElement(1)), 0);
  // The line inside the sub-sketch still ends at x = 24, beyond the clipping: a sub-sketch that
  // meets the polygon is not cut.
  EXPECT_THAT(ShapesOf(copy.Elements<KOVISubSketch>()[1]), ElementsAre(Segment({8, 4}, {24, 4})));
}

TEST_F(CopyViewTest, PicturesAndAreaFillsThatMeetThePolygonComeAndAreRenewed) {
  const KOVFeature_var view = source;
  ASSERT_TRUE(view->CreateComponent("PictureList", kLogo));
  const KOVIDrwPattern_var pattern = KOVGetDrwPattern(view->Container(), 1, 2);
  // Encloses the square completely. At y = 16 its sides are still at x = -37 and x = 37, so none
  // of its corners lies in the polygon and no edges cross. It has to be recognised as meeting the
  // polygon all the same.
  const std::vector<KOVMathPoint2D> around{{-50, -10}, {50, -10}, {0, 90}};
  const std::vector<KOVMathPoint2D> beside{{40, 0}, {50, 0}, {50, 10}};
  KOVCreateDrwAreaFill(source, around, pattern);
  KOVCreateDrwAreaFill(source, beside, pattern);
  Synchronize();
  const KOVIDrwSubSketchWithLinkPriv_var content = copy.link;
  // The renewal makes the content again. An equal number of features afterwards shows that the
  // former picture and fill were removed and not left behind.
  const int features = AllFeatures(document).Size();
  ASSERT_EQ(content->UpdateCopy(), S_OK);

  EXPECT_EQ(AllFeatures(document).Size(), features);
  KOVListValKOVBaseUnknown_var pictures;
  KOVListValKOVBaseUnknown_var fills;
  content->ListPictures(pictures);
  KOVIDrwDressUp_var(copy.link)->GetComponents(KOVIDrwAreaFill::ClassId(), fills);
  EXPECT_EQ(pictures.Size(), 1);
  ASSERT_EQ(fills.Size(), 1);
  // The contour is kept as drawn, with corners far outside the square, so a fill is taken whole
  // and not clipped.
  EXPECT_EQ(KOVIDrwAreaFill_var(fills[1])->GetContour(), around);
}

TEST_F(CopyViewTest, ARenderingLeavesAreaFillsLeadersArrowsAndAxesToItsGeometry) {
  annotate->CreateText("Note", {1, 2});
  annotate->CreateLengthDimension({1, 4}, {9, 4}, 2);
  const KOVFeature_var view = source;
  const std::vector<KOVMathPoint2D> triangle{{1, 1}, {5, 1}, {5, 5}};
  KOVCreateDrwAreaFill(source, triangle, KOVGetDrwPattern(view->Container(), 1, 2));
  Synchronize();
  KOVListValKOVBaseUnknown_var fills;
  KOVIDrwDressUp_var(copy.link)->GetComponents(KOVIDrwAreaFill::ClassId(), fills);
  // Makes sure that the fill did reach the copy. Its absence from the annotations below is then a
  // choice and not a loss in the renewal.
  ASSERT_EQ(fills.Size(), 1);
  for (const KOVStartup& mark : kMarks) {
    ASSERT_TRUE(KOVFeature_var(copy.link)->CreateComponent("objects", mark));
  }
  // The list starts with a foreign entry that is gone afterwards: the call replaces the content
  // and does not append to it.
  KOVListValKOVBaseUnknown_var annotations{source.Impl()};
  ASSERT_EQ(KOVIDrwSubSketchWithLinkPriv_var(copy.link)->ListAnnotations(annotations), S_OK);
  // Three remain of the text, the dimension, the fill and the five marks. The leader, arrow,
  // center line and axis line stay out, and so does the fill.
  ASSERT_EQ(annotations.Size(), 3);
  EXPECT_TRUE(Is<KOVIDrwText>(annotations[1]));
  EXPECT_TRUE(Is<KOVIDrwDimDimension>(annotations[2]));
  EXPECT_TRUE(IsKindOf(annotations[3], "TestMark"));
}

TEST_F(CopyViewTest, TheCopyOfANameTextKeepsItsWordsUntilItIsRenewed) {
  const KOVIDrwText_var name =
      KOVDbiViewToolbox::CreateTextFromViewName(source, source, {8, 8}, true, true);
  const KOVUnicodeString words = name->GetText();
  Synchronize();
  KOVIAlias_var(source)->SetAlias("Renamed");
  // Checks that the original text really follows the name of its view. Otherwise unchanged words
  // in the copy would prove nothing.
  ASSERT_NE(name->GetText(), words);
  EXPECT_THAT(ShownTexts(copy.link), ElementsAre(words));
  // Deleting the source takes the original text with it. The copy holds the words themselves, so
  // they remain readable.
  ASSERT_EQ(KOVFEDelete(source), S_OK);
  EXPECT_THAT(ShownTexts(copy.link), ElementsAre(words));
}

TEST_F(CopyViewTest, APastedCopyViewFollowsTheSameSourceWithContentOfItsOwn) {
  annotate->CreateText("Note", {2, 2});
  DrawLine(source, {1, 1}, {2, 1});
  Synchronize();
  KOVListValKOVBaseUnknown_var pasted;
  const KOVIDftView_var other = AddView("Other");
  ASSERT_EQ(KOVDbiCCPToolbox::DirectPaste({copy.link}, KOVNew<KOVPathElement>(other), pasted),
            S_OK);
  const KOVIDrwSubSketchWithLink_var twin = pasted[1];

  // Drawn after the paste and taken in by the twin alone, cut at x = 16. The first copy still
  // shows its old line, so the two share the source but not their content.
  DrawLine(source, {8, 3}, {24, 3});
  ASSERT_EQ(twin->Synchronize(), S_OK);
  EXPECT_THAT(ShapesOf(twin), ElementsAre(Segment({1, 1}, {2, 1}), Segment({8, 3}, {16, 3})));
  EXPECT_THAT(ShownTexts(twin), ElementsAre("Note"));
  EXPECT_THAT(ShapesOf(copy.link), ElementsAre(Segment({1, 1}, {2, 1})));
  EXPECT_THAT(ShownTexts(copy.link), ElementsAre("Note"));
}

TEST_F(CopyViewTest, AGeneratedViewIsCopiedWholeWithoutAClipping) {
  const KOVDocument_var part = NewBoxPart(40, 30, 20);
  const KOVIDftView_var generated = AddGeneratedView(part);
  Update();
  copy.link->SetSourceView(generated);
  // Without a clipping there is no polygon to cut at, so the number of copied elements can be
  // compared with the generated geometry of the view.
  EXPECT_EQ(copy.link->RemoveClipping(copy.clipping), S_OK);
  Synchronize();
  ASSERT_FALSE(copy.Elements().IsEmpty());
  EXPECT_EQ(copy.Elements().Size(), HiddenLineViewOf(generated)->GetGeneratedGeometry().Size());
}

TEST_F(CopyViewTest, OnlyASynchronisationCatchesUpWithTheSourceAndUndoGoesBack) {
  const KOVI2DWFGeometry_var line = DrawLine(source, {1, 1}, {2, 1});
  const KOVIDrwText_var text = annotate->CreateText("Old", {2, 2});
  Synchronize();
  Update();
  EXPECT_EQ(copy.Status(), kUpToDate);
  // A second renewal without a change in the source must leave the document exactly as it is.
  ExpectUnchanged(document, [&] { Synchronize(); });

  line->SetShape(Segment({1, 5}, {2, 5}));
  text->SetText("New");
  KOVISubSketch_var(copy.link)->SetOrigin({3, 3});
  // An ordinary update does not renew the copy. It stays out of date until Synchronize is called.
  Update();
  EXPECT_EQ(copy.Status(), kOutOfDate);
  const int features = AllFeatures(document).Size();
  ExpectUndoable(document, [&] { Synchronize(); });

  EXPECT_EQ(copy.Status(), kUpToDate);
  // The old line and text are replaced, so the count does not grow with the renewal.
  EXPECT_EQ(AllFeatures(document).Size(), features);
  // The coordinates are those inside the copy, so moving its origin to 3, 3 does not shift them.
  EXPECT_THAT(ShapesOf(copy.link), ElementsAre(Segment({1, 5}, {2, 5})));
  EXPECT_THAT(ShownTexts(copy.link), ElementsAre("New"));
  // Undoes the renewal but not the earlier edits of the source, so the copy is out of date again
  // and shows the old text.
  document->Undo();
  EXPECT_EQ(copy.Status(), kOutOfDate);
  EXPECT_THAT(ShownTexts(copy.link), ElementsAre("Old"));
}

TEST_F(CopyViewTest, ClearingTheCopyKeepsItsClippingAndOnlyListingElementsAppends) {
  DrawLine(source, {1, 1}, {2, 1});
  annotate->CreateText("Note", {2, 2});
  Synchronize();
  const KOVIDrwSubSketchWithLinkPriv_var content = copy.link;
  // An entry put in beforehand tells the two habits apart: ListElements keeps it and appends,
  // while ListDittos empties the list, even though it finds nothing.
  const KOVListValKOVBaseUnknown_var before{source.Impl()};
  KOVListValKOVBaseUnknown_var elements = before;
  KOVListValKOVBaseUnknown_var dittos = before;
  ASSERT_EQ(content->ListElements(elements), S_OK);
  ASSERT_EQ(content->ListDittos(dittos), S_OK);
  EXPECT_EQ(elements[1], before[1]);
  EXPECT_EQ(elements.Size(), 3);  // the source, then the copies of the text and the line
  EXPECT_TRUE(dittos.IsEmpty());

  ExpectUndoable(document, [&] { ASSERT_EQ(content->ClearCopy(), S_OK); });
  EXPECT_TRUE(copy.Elements().IsEmpty());
  EXPECT_TRUE(ShownTexts(copy.link).empty());
  KOVListValKOVBaseUnknown_var clippings;
  // ClearCopy removes the copied content but leaves the clipping, which belongs to the setup of
  // the copy and is needed by the next renewal.
  copy.link->ListClippings(clippings);
  EXPECT_EQ(clippings.Size(), 1);
  elements.RemoveAll();
  ASSERT_EQ(content->ListElements(elements), S_OK);
  EXPECT_TRUE(elements.IsEmpty());
}

TEST_F(CopyViewTest, TheDittoModeDecidesWhatBecomesOfDittos) {
  const auto bar = [&] {
    KOVIDftView_var detail = AddDetail();
    DrawLine(detail, {0, 0}, {8, 0});
    return detail;
  };
  const KOVIDftView_var shared = bar();
  // Runs from x = 12 to 20 and crosses the edge at 16. The next one, at x = 40, lies outside. The
  // third, from 2 to 10, is inside, and the fourth crosses like the first but shows a detail of
  // its own.
  PlaceDitto(source, shared, {12, 1});
  PlaceDitto(source, shared, {40, 1});
  PlaceDitto(source, bar(), {2, 2});
  PlaceDitto(source, bar(), {12, 3});

  const KOVScopeGuard reset([] { unsetenv("UXR_COPYVIEW_DITTO"); });
  for (const auto& [mode, dittos] : {std::pair{"-3", 0}, {"none", 3}, {"1", 3}, {"2", 2}}) {
    SCOPED_TRACE(mode);
    setenv("UXR_COPYVIEW_DITTO", mode, 1);
    // A new linked copy is made in each pass, because a copy reads the mode at its first renewal
    // and then keeps it.
    const TestCopyView each(father, source, {0, 0, 16, 0, 16, 16, 0, 16});
    ASSERT_EQ(each.link->Synchronize(), S_OK);
    EXPECT_EQ(each.Status(), kUpToDate);
    EXPECT_EQ(each.Elements<KOVI2DDitto>().Size(), dittos);
    // With mode 2, the crossing ditto at y = 3 is replaced by its line, cut to 12 up to 16. The
    // crossing ditto at y = 1 stays a ditto; its detail is placed twice in the source. The other
    // modes leave no loose geometry.
    EXPECT_EQ(ShapesOf(each.link),
              dittos == 2 ? std::vector{Segment({12, 3}, {16, 3})} : std::vector<KOVShape2D>());
  }
}

// A source in another drawing shows details of that drawing; what the copy takes of them shows this
// drawing's own copy of each, also where a sub-sketch or a linked copy of the source holds them.
TEST_F(CopyViewTest, DittosFromAnotherDrawingShowThisDrawingsCopyOfTheirDetail) {
  TestDrawing other;
  const KOVIDftView_var bar = other.AddDetail("Bar");
  DrawLine(bar, {0, 0}, {8, 0});
  const KOVIDftView_var foreign = other.AddView("Foreign");
  PlaceDitto(foreign, bar, {2, 2});
  KOVBaseUnknown_var subSketch;
  ASSERT_EQ(KOVIDrwSubSketchFactory_var(foreign)->Create(subSketch), S_OK);
  PlaceDitto(subSketch, bar, {4, 4});
  const KOVIDftView_var inner = other.AddView("Inner");
  PlaceDitto(inner, bar, {6, 6});
  const TestCopyView nested(foreign, inner);
  // The inner copy has to be renewed first, or the foreign view would hold an empty linked copy
  // and the third ditto would be missing.
  ASSERT_EQ(nested.link->Synchronize(), S_OK);
  ASSERT_EQ(copy.link->SetSourceView(foreign), S_OK);

  // The dittos of the copy, and the one detail that they all show: this drawing's copy of `bar`.
  const auto expectShown = [&] {
    KOVListValKOVISpecObject_var dittos;
    // Searches below the first level too, since two of the three dittos lie in the sub-sketch and
    // in the nested copy.
    KOVIDescendants_var(copy.link)->GetAllChildren(KOVI2DDitto::ClassName(), dittos);
    EXPECT_EQ(dittos.Size(), 3);
    // A set keeps one entry for each distinct detail, so a size of 1 means that the three dittos
    // share one local detail.
    std::set<const KOVBaseUnknown*> details;
    for (const KOVI2DDitto_var ditto : dittos) details.insert(ditto->Detail().Impl());
    ASSERT_EQ(details.size(), 1);
    const KOVFeature_var local = KOVI2DDetail_var(*details.begin());
    ASSERT_TRUE(local);
    EXPECT_EQ(local->Document(), document.Get());
    // The local detail keeps a reference to the original in the other drawing, while its geometry
    // and its document are its own.
    EXPECT_EQ(local->Target(KOVFeature::kReference), KOVFeature_var(bar).Get());
    EXPECT_THAT(ShapesOf(KOVI2DDetail_var(local)), ElementsAre(Segment({0, 0}, {8, 0})));
  };
  ExpectUndoable(document, [&] { Synchronize(); });
  expectShown();

  // A renewal makes the copy afresh, and the copy of the detail with it, which then stays one.
  DrawLine(foreign, {1, 1}, {2, 1});
  const int features = AllFeatures(document).Size();
  ExpectUndoable(document, [&] { Synchronize(); });
  expectShown();
  // The one extra feature is the copy of the new line. Leftovers of the former content, or a
  // second copy of the detail, would raise the count further.
  EXPECT_EQ(AllFeatures(document).Size(), features + 1);
  // With the other drawing closed, the audit has to find this one sound although it still holds
  // content taken from there.
  other.document->Close();
  EXPECT_THAT(Audit(document), testing::IsEmpty());
}

TEST_F(CopyViewTest, ACopyWithoutASourceStaysAsItIs) {
  DrawLine(source, {1, 1}, {2, 1});
  const TestCopyView isolated(father, source);
  isolated.link->Synchronize();
  Synchronize();
  // Isolating gives up the link on purpose, so this copy counts as unlinked. The other one loses
  // its source through the deletion and reports an unknown status instead.
  EXPECT_EQ(KOVIIsolate_var(isolated.link)->Isolate(), S_OK);
  ASSERT_EQ(KOVFEDelete(source), S_OK);
  EXPECT_EQ(isolated.Status(), kUnlinked);
  EXPECT_EQ(copy.Status(), kUnknown);

  for (const TestCopyView& each : {isolated, copy}) {
    EXPECT_EQ(each.link->Synchronize(), E_FAIL);
    EXPECT_EQ(KOVIDrwSubSketchWithLinkPriv_var(each.link)->UpdateCopy(), E_UNEXPECTED);
    EXPECT_FALSE(TakeLog().empty());
    // Both refusals come before the old content is cleared, so the line is still there.
    EXPECT_THAT(ShapesOf(each.link), ElementsAre(Segment({1, 1}, {2, 1})));
  }
}

TEST_F(CopyViewTest, RenderingPutsGeometryAndAnnotationsWhereTheCopyShowedThem) {
  SetLooks(DrawLine(source, {8, 2}, {24, 2}), {.color = kRed, .lineType = 4, .width = 3});
  annotate->CreateText("Note", {1, 2});
  annotate->CreateLengthDimension({1, 4}, {9, 4}, 2);
  Synchronize();
  const KOVISubSketch_var placement = copy.link;
  // The three settings combine as scale, then turn, then shift. The cut line starts at 8,2:
  // doubled it is 16,4, turned by a quarter it is -4,16, and shifted it is 96,66. Its end at 16,2
  // goes to 96,82 in the same way.
  placement->SetOrigin({100, 50});
  placement->SetAngle(kFullTurn / 4);
  placement->SetScale(2);
  ExpectUndoable(document, [&] { ASSERT_EQ(copy.link->RenderIntoFatherView(), S_OK); });

  const auto lines = KOVISketch_var(father)->GetComponents(KOVI2DWFGeometry::ClassName());
  ASSERT_EQ(lines.Size(), 1);
  const auto line = std::get<KOVSegment2D>(ShapesOf(father)[0]);
  EXPECT_LT(
      (line.start - KOVMathPoint2D{96, 66}).Norm() + (line.end - KOVMathPoint2D{96, 82}).Norm(),
      1e-9);
  EXPECT_EQ(LooksOf(lines[1]), LooksOf(copy.Elements()[1]));
  const auto texts = KOVIView_var(father)->GetTextList();
  ASSERT_EQ(texts.Size(), 1);
  // The text at 1,2 goes the same way: 2,4 after scaling, -4,2 after the turn, and 96,52 after the
  // shift.
  EXPECT_LT((KOVIDrwText_var(texts[1])->GetPosition() - KOVMathPoint2D{96, 52}).Norm(), 1e-9);
  // Rendering needs a display of the copy for a while. None may be left attached when it has
  // finished.
  EXPECT_FALSE(KOVI2DGeoVisu_var(copy.link)->IsVisualized());
}

TEST_F(CopyViewTest, RenderingDrawsArcsEllipsesAndPolylinesAsTheCopyShowsThem) {
  const std::vector<KOVShape2D> kept{
      KOVArc2D{{2, 2}, 1, 0, kFullTurn / 2},
      KOVArc2D{{8, 8}, 3},
      KOVEllipse2D{{5, 12}, 3, 1, kFullTurn / 12, 0, kFullTurn / 4},
      KOVPolyline2D{{{1, 1}, {3, 1}, {3, 3}}, true},
  };
  for (const KOVShape2D& shape : kept) draw->Create(shape);
  // Two points make no closed outline, and a circle below the smallest radius makes nothing.
  draw->Create(KOVPolyline2D{{{4, 1}, {6, 1}}, true});
  // Half the smallest radius. The circle is copied like the rest, which makes six elements, but
  // rendering drops it and five shapes are drawn.
  draw->Create(KOVArc2D{{10, 2}, GetDibTolerance(KOVDibFixedTolerance::MinimumRadius) / 2});
  Synchronize();
  ASSERT_EQ(copy.Elements().Size(), 6);
  ASSERT_EQ(copy.link->RenderIntoFatherView(), S_OK);

  std::vector<KOVShape2D> expected = kept;
  // The polyline with two points is drawn as an open one, so the expected shape differs from the
  // source in that flag.
  expected.push_back(KOVPolyline2D{{{4, 1}, {6, 1}}, false});
  const std::vector<KOVShape2D> drawn = ShapesOf(father);
  ASSERT_EQ(drawn.size(), expected.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(drawn[i].index(), expected[i].index());
    // Compares points along each outline, because rendering computes the numbers anew and an exact
    // comparison of the shapes could fail on rounding.
    const std::vector<KOVMathPoint2D> points = KOVFlatten(drawn[i]);
    const std::vector<KOVMathPoint2D> wanted = KOVFlatten(expected[i]);
    ASSERT_EQ(points.size(), wanted.size());
    for (std::size_t j = 0; j < points.size(); ++j) EXPECT_LT((points[j] - wanted[j]).Norm(), 1e-9);
  }
}

TEST_F(CopyViewTest, ARenderingThatFailsLeavesNoViewpointAttached) {
  struct BrokenDisplay : KOV2DGeoVisuAdapter {
    KOV2DRep_var BuildRep() override { throw KOVError(1); }
  };
  {
    // The broken display is in place only inside this block, so the check after it asks the copy's
    // real display.
    const Staged broken = Replace<KOVI2DGeoVisu>(copy.link, KOVNew<BrokenDisplay>());
    EXPECT_THROW(copy.link->RenderIntoFatherView(), KOVError);
  }
  // The exception passes through the rendering, which has to take its viewpoint off again on that
  // way out as well.
  EXPECT_FALSE(KOVI2DGeoVisu_var(copy.link)->IsVisualized());
}

TEST_F(CopyViewTest, RefusalsChangeNothingAndRemovalTakesTheClipping) {
  const TestCopyView other(father, source);
  KOVBaseUnknown_var loose;
  KOVIDrwCopyViewClippingFactory_var(copy.link)->CreateClipping(loose);
  // Sets a width but names no layer, so there is nothing to file the properties under and the call
  // is refused.
  const Values withoutLayer{.width = 2};
  ExpectUnchanged(document, [&] {
    // S_FALSE stands for a request with nothing to do, such as adding the clipping that the copy
    // already has or removing one that it does not have. E_FAIL stands for one that is refused.
    EXPECT_EQ(copy.link->AddClipping(copy.clipping), S_FALSE);
    EXPECT_EQ(copy.link->AddClipping(other.clipping), E_FAIL);
    EXPECT_EQ(copy.link->AddClipping(loose), E_FAIL);
    EXPECT_EQ(copy.link->RemoveClipping(other.clipping), S_FALSE);
    EXPECT_EQ(copy.link->SetSourceView(sheet), E_FAIL);
    // Three numbers do not form pairs of x and y, so the polygon is refused and the old one stays,
    // as GetPolygon shows below.
    EXPECT_EQ(copy.clipping->SetPolygon({1, 2, 3}), E_FAIL);
    EXPECT_EQ(copy.clipping->RemoveLayerProperties(9), S_FALSE);
    EXPECT_EQ(copy.clipping->SetLayerProperties(&withoutLayer), E_UNEXPECTED);
    EXPECT_EQ(KOVNew<KOVDrwCopyViewWithLinkOperator>()->Run(), E_UNEXPECTED);
    EXPECT_EQ(KOVIDrwSubSketchWithLinkPriv_var(copy.link)->SetRenderedRep(nullptr), E_UNEXPECTED);
  });
  ExpectLogged({"BOOL IS FALSE", "NULL handler", "BOOL IS FALSE", "ON POINTER"});
  // Starts with a value of its own, which the call has to replace and not append to.
  std::vector<double> polygon{7};
  EXPECT_EQ(copy.clipping->GetPolygon(polygon), S_OK);
  EXPECT_THAT(polygon, ElementsAre(0, 0, 16, 0, 16, 16, 0, 16));
  EXPECT_EQ(other.clipping->GetPolygon(polygon), S_OK);
  // A copy without a polygon gives an empty list and still succeeds.
  EXPECT_TRUE(polygon.empty());
  ExpectUndoable(document, [&] { KOVFEDelete(copy.link); });
  EXPECT_FALSE(copy.clipping);
}

TEST_F(CopyViewTest, AMissingClippingIsReportedAndPassedOver) {
  {
    // Places a missing entry in the list of clippings. Listing skips it and logs it once, and
    // still gives the real clipping.
    const Staged gap =
        Replace<KOVISpecAttrAccess>(copy.link, KOVNew<ListWithAGap>(KOVAttr("Clippinglist")));
    KOVListValKOVBaseUnknown_var clippings;
    EXPECT_EQ(copy.link->ListClippings(clippings), S_OK);
    EXPECT_THAT(clippings, ElementsAre(copy.clipping));
    ExpectLogged({"NULL handler"});
    // Deleting the copy walks through the same list. The hole is logged again but must not keep
    // the real clipping from being deleted, which is checked after the block.
    EXPECT_EQ(KOVFEDelete(copy.link), S_OK);
    ExpectLogged({"NULL handler"});
  }
  EXPECT_FALSE(copy.clipping);
}

/// Copies nothing, and tells of a copy that is missing and of one that has no protocol.
class StrayCopies : public KOVEDrwCopyViewProtocolForLeafAdapter {
  KOV_CLASS(StrayCopies, KOVIDrwCopyViewProtocol, DataExtension);

 public:
  HRESULT CopyInTarget(const KOVBaseUnknown_var& target, bool& needsPaste,
                       KOVListValKOVBaseUnknown_var& created) override {
    // Tells the caller that the element needs no paste of its own, so the entries in created are
    // what it has to work with.
    needsPaste = false;
    KOVListValKOVBaseUnknown_var clippings;
    KOVIDrwSubSketchWithLink_var(target)->ListClippings(clippings);
    // The first entry is missing altogether. The second is a real feature, the copy's own
    // clipping, which does not offer the protocol for copying.
    created = {nullptr, clippings[1]};
    return S_OK;
  }
};

TEST_F(CopyViewTest, ACopyThatIsMissingOrHasNoProtocolIsReportedAndPassedOver) {
  DrawLine(draw, {1, 1}, {5, 1});
  const Staged stray = ReplaceOnType<KOVIDrwCopyViewProtocol, StrayCopies>("2DLine");
  Synchronize();
  // One report for each of the two entries. The renewal as a whole still succeeds and leaves the
  // copy without elements.
  ExpectLogged({"NULL handler", "NULL handler"});
  EXPECT_TRUE(copy.Elements().IsEmpty());
}

TEST_F(CopyViewTest, ASecondRunOfOneOperatorUsesTheClippingThatTheCopyHasThen) {
  DrawLine(source, {-8, 8}, {24, 8});
  // One operator serves the four runs of this test, so whatever it remembered from one run would
  // show up in the next.
  const auto copier = KOVNew<KOVDrwCopyViewWithLinkOperator>();
  ASSERT_EQ(copier->SetCopyView(copy.link), S_OK);
  ASSERT_EQ(copier->Run(), S_OK);
  EXPECT_THAT(ShapesOf(copy.link), ElementsAre(Segment({0, 8}, {16, 8})));

  // A cut is not taken over from a run with another polygon.
  ASSERT_EQ(copy.clipping->SetPolygon({4, 0, 12, 0, 12, 16, 4, 16}), S_OK);
  ASSERT_EQ(copier->Run(), S_OK);
  EXPECT_THAT(ShapesOf(copy.link), ElementsAre(Segment({4, 8}, {12, 8})));
  // Widening the polygon again is the telling step. Had the second run's piece from 4 to 12 been
  // cut once more, the line could not reach from 0 to 16.
  ASSERT_EQ(copy.clipping->SetPolygon({0, 0, 16, 0, 16, 16, 0, 16}), S_OK);
  ASSERT_EQ(copier->Run(), S_OK);
  EXPECT_THAT(ShapesOf(copy.link), ElementsAre(Segment({0, 8}, {16, 8})));

  ASSERT_EQ(copy.link->RemoveClipping(copy.clipping), S_OK);
  ASSERT_EQ(copier->Run(), S_OK);
  // Without a clipping the line comes whole, from -8 to 24.
  EXPECT_THAT(ShapesOf(copy.link), ElementsAre(Segment({-8, 8}, {24, 8})));
}

// A detail that would hold itself by way of a linked copy refuses the renewal, however the ditto
// comes: pasted as an element, pasted whole because it crosses the clipping, or inside a copy that
// is copied whole.
TEST_F(CopyViewTest, ARenewalThatWouldPutADetailInsideItselfChangesNothing) {
  const KOVIDftView_var detail = AddDetail();
  DrawLine(detail, {0, 0}, {8, 0});
  DrawLine(source, {1, 1}, {2, 1});
  Synchronize();
  // These three copies lie in the detail. Two follow the source, one of them with a small
  // clipping, and the third follows father, which itself holds a linked copy of the source.
  const TestCopyView pasting(detail, source);
  const TestCopyView crossing(detail, source, {0, 0, 6, 0, 6, 6, 0, 6});
  const TestCopyView nesting(detail, father);
  for (const TestCopyView& inside : {pasting, crossing, nesting}) {
    // Each copy reads its ditto mode once, at its first renewal.
    if (inside.link == crossing.link) setenv("UXR_COPYVIEW_DITTO", "1", 1);
    // Made anew in each pass, so the variable is gone again before the next copy is renewed. Mode
    // 1 therefore applies to the crossing copy alone.
    const KOVScopeGuard reset([] { unsetenv("UXR_COPYVIEW_DITTO"); });
    ASSERT_EQ(inside.link->Synchronize(), S_OK);
    ASSERT_EQ(inside.Elements<KOVISpecObject>().Size(), 1);
  }
  // From here on the source shows the detail. The ditto runs from x = 2 to 10, which fits the
  // square of 16 but crosses the small clipping at x = 6.
  PlaceDitto(source, detail, {2, 2});
  // Brings the ditto into father's copy, so that the third copy meets it one level down, inside a
  // copy that it takes whole.
  Synchronize();
  ASSERT_EQ(copy.Elements<KOVI2DDitto>().Size(), 1);

  for (const auto& [name, inside] :
       {std::pair{"pasting", &pasting}, {"crossing", &crossing}, {"nesting", &nesting}}) {
    SCOPED_TRACE(name);
    // The refusal has to leave nothing half done: the content of the last good renewal stays, and
    // the copy goes on counting as out of date.
    ExpectUnchanged(document, [&] { EXPECT_EQ(inside->link->Synchronize(), E_UNEXPECTED); });
    // The operator refuses, and each caller on the way out says that its step failed.
    ExpectLogged({"KOVDrwCopyViewWithLinkOperator.cpp", "KOVEDrwSubSketchWithLink.cpp",
                  "KOVESynchronizeExternalForDrwSubSketchWithLink.cpp",
                  "KOVEDrwSubSketchWithLink.cpp"});
    EXPECT_EQ(inside->Status(), kOutOfDate);
  }
}

TEST_F(CopyViewTest, ALinkedCopyInsideAnotherIsRenewedAndRenderedThere) {
  DrawLine(source, {1, 1}, {2, 1});
  annotate->CreateText("Note", {2, 2});
  Synchronize();
  const KOVIDftView_var outer = AddView("Outer");
  // Copies father as a whole, so it takes in the linked copy there as an element that keeps its
  // own link to the source.
  const TestCopyView around(outer, father);
  ASSERT_EQ(around.link->Synchronize(), S_OK);
  const KOVListValKOVBaseUnknown_var nested = around.Elements<KOVIDrwSubSketchWithLink>();
  ASSERT_EQ(nested.Size(), 1);
  const KOVIDrwSubSketchWithLink_var inner = nested[1];

  // Changes the source only. The inner copy follows the source directly, so it is out of date
  // without any change in father and can be renewed by itself.
  DrawLine(source, {3, 3}, {5, 3});
  int status = -1;
  ASSERT_EQ(inner->GetSynchronizeStatus(status), S_OK);
  EXPECT_EQ(status, kOutOfDate);
  ExpectUndoable(document, [&] { ASSERT_EQ(inner->Synchronize(), S_OK); });
  EXPECT_THAT(ShapesOf(inner), ElementsAre(Segment({1, 1}, {2, 1}), Segment({3, 3}, {5, 3})));
  EXPECT_THAT(ShownTexts(inner), ElementsAre("Note"));
  ASSERT_EQ(inner->GetSynchronizeStatus(status), S_OK);
  EXPECT_EQ(status, kUpToDate);

  // The shift by 10 appears in the rendered result: the line from 1,1 to 2,1 becomes 11,1 to 12,1,
  // and the text moves from 2,2 to 12,2.
  KOVISubSketch_var(inner)->SetOrigin({10, 0});
  ExpectUndoable(document, [&] { ASSERT_EQ(inner->RenderIntoFatherView(), S_OK); });
  // The father of the inner copy is the outer linked copy and not a view, so the geometry is drawn
  // there. The text goes into that copy's objects list.
  const auto drawn = KOVISketch_var(around.link)->GetComponents(KOVI2DWFGeometry::ClassName());
  std::vector<KOVShape2D> shapes;
  for (const KOVI2DWFGeometry_var line : drawn) shapes.push_back(line->GetShape());
  EXPECT_THAT(shapes, UnorderedElementsAre(Segment({11, 1}, {12, 1}), Segment({13, 3}, {15, 3})));
  const auto texts = KOVISpecAttrAccess_var(around.link)->GetSpecObjects("objects");
  ASSERT_EQ(texts.Size(), 1);
  EXPECT_EQ(KOVIDrwText_var(texts[1])->GetPosition(), (KOVMathPoint2D{12, 2}));
}

// Views that show each other would hold ever deeper copies of themselves. In a circle of three,
// the first renewal of the first copy finds the last one empty, so it takes two rounds to settle.
TEST_F(CopyViewTest, ViewsThatCopyEachOtherShowTheSameAfterTenRoundsAsAfterTheFirst) {
  const KOVIDftView_var third = AddView("Third");
  DrawLine(source, {1, 1}, {2, 1});
  DrawLine(father, {3, 3}, {4, 3});
  DrawLine(third, {5, 5}, {6, 5});
  for (const int views : {2, 3}) {
    SCOPED_TRACE(views);
    // Starts with the fixture's copy, in which father shows source. With two views, source shows
    // father in return. With three, third shows father and source shows third, which closes the
    // circle.
    std::vector<TestCopyView> circle{copy};
    if (views == 3) circle.emplace_back(third, father);
    circle.emplace_back(source, views == 3 ? third : father);
    const auto round = [&] {
      for (const TestCopyView& each : circle) {
        ASSERT_EQ(each.link->Synchronize(), S_OK);
        EXPECT_EQ(each.Status(), kUpToDate);
      }
    };
    const auto content = [&] {
      std::vector<std::vector<KOVShape2D>> shapes;
      for (const TestCopyView& each : circle) shapes.push_back(ShapesOf(each.link));
      // The number of features catches copies that pile up inside one another, which the shapes at
      // the first level would not show.
      return std::pair(AllFeatures(document).Size(), shapes);
    };
    // One round settles a circle of two views and two rounds settle a circle of three. The later
    // loop starts at the same number, so ten rounds are run in total.
    for (int first = 0; first < views - 1; ++first) round();
    const auto settled = content();
    EXPECT_THAT(settled.second.front(), ElementsAre(Segment({1, 1}, {2, 1})));
    for (int more = views - 1; more < 10; ++more) round();
    EXPECT_EQ(content(), settled);
    // Keeps the first copy, which belongs to the fixture, and deletes the others, so that the
    // circle of three starts without the links of the circle of two.
    for (const TestCopyView& each : circle | std::views::drop(1)) KOVFEDelete(each.link);
  }
}

TEST_F(CopyViewTest, ACopyOfItsOwnViewIsUpToDateAfterEachRenewalUntilTheViewChanges) {
  DrawLine(father, {1, 1}, {2, 1});
  const TestCopyView own(father, father);
  // A copy that counted its own content as part of the view would change the view by each renewal
  // and be out of date again at once.
  for (int round = 0; round < 3; ++round) {
    ASSERT_EQ(own.link->Synchronize(), S_OK);
    EXPECT_EQ(own.Status(), kUpToDate);
  }
  EXPECT_THAT(ShapesOf(own.link), ElementsAre(Segment({1, 1}, {2, 1})));
  EXPECT_EQ(own.Elements<KOVIDrwSubSketchWithLink>().Size(), 1);  // the other copy, not itself

  // Each change of the view outside the copy counts, also after the copy has been moved.
  const KOVBaseUnknown_var line = DrawLine(father, {3, 3}, {4, 3});
  // Moved after the line was drawn. The move is no reason for a renewal, but it must not hide that
  // the line is.
  KOVISubSketch_var(own.link)->SetOrigin({5, 5});
  EXPECT_EQ(own.Status(), kOutOfDate);
  ASSERT_EQ(own.link->Synchronize(), S_OK);
  EXPECT_EQ(own.Status(), kUpToDate);
  // Only the place of the copy itself changes here, so it stays up to date.
  KOVISubSketch_var(own.link)->SetOrigin({0, 0});
  EXPECT_EQ(own.Status(), kUpToDate);
  // A deletion counts as a change too. The move after it must not make the copy look current.
  KOVFEDelete(line);
  KOVISubSketch_var(own.link)->SetOrigin({5, 5});
  EXPECT_EQ(own.Status(), kOutOfDate);
}

TEST(CopyViewOperatorTest, IsAStandAloneComponentThatOnlyConstructionMakes) {
  const KOVMetaClass& meta = KOVDrwCopyViewWithLinkOperator::MetaObject();
  EXPECT_EQ(meta.Kind(), ENUMTypeOfClass::Component);
  EXPECT_EQ(meta.Framework(), "DraftingInfrastructure");
  EXPECT_TRUE(meta.IsAKindOf("KOVNull"));
  EXPECT_TRUE(KOVNew<KOVDrwCopyViewWithLinkOperator>()->IsAKindOf(KOVBaseUnknown::ClassName()));
  // The class cannot be made through its metaclass, which gives null here. KOVNew, which calls the
  // constructor, is the way to get one.
  EXPECT_EQ(KOVDrwCopyViewWithLinkOperator::CreateItself(), nullptr);
}

TEST_F(CopyViewTest, LayerPropertiesAccumulateAndFollowAnUndo) {
  SetLayer({.width = 4, .layer = 2});
  ExpectUndoable(document, [&] {
    // Adds a colour to layer 2, which already has a width. The two merge into one entry, and the
    // opacity of 255 comes with the colour.
    SetLayer({.color = kRed, .layer = 2});
    SetLayer({.layer = 5, .show = KOVShowMode::Suppressed});
  });
  EXPECT_EQ(Layer(2), (Values{.color = kRed, .opacity = 255, .width = 4, .layer = 2}));
  // Red is kept in the highest byte and the opacity in the lowest.
  const KOVISpecAttrAccess_var stored =
      KOVISpecAttrAccess_var(copy.clipping)->GetSpecObjects("LayerProperties")[1];
  // The bytes are 200, 0, 128 and 255, or C8, 00, 80 and FF. The highest bit is set, so the stored
  // integer is compared as unsigned.
  EXPECT_EQ(static_cast<unsigned>(stored->GetInteger("Color")), 0xC80080FFU);
  std::vector<int> suppressed;
  copy.clipping->GetShow3Layers(suppressed);
  // Layer 5 is listed because it is suppressed. Layer 2, which sets no show mode, is not.
  EXPECT_THAT(suppressed, ElementsAre(5));

  // By position, from 1 in the order of creation, into a pointer that the caller leaves empty.
  const auto at = [&](int position, Values* given) {
    Values* values = given;
    const HRESULT result = copy.clipping->GetLayerPropertiesAt(position, &values);
    // Takes ownership only when the call has put in another pointer. The one given may be the
    // address of a local variable, which must not be deleted.
    const std::unique_ptr<Values> owned(values == given ? nullptr : values);
    return std::pair{result, owned ? owned->layer : std::optional<unsigned>{}};
  };
  Values held;
  EXPECT_EQ(at(1, nullptr), std::pair(S_OK, std::optional(2U)));
  EXPECT_EQ(at(2, nullptr), std::pair(S_OK, std::optional(5U)));
  // With two entries, positions 0 and 3 lie just outside the range. The third row uses a valid
  // position but passes a pointer that is not empty, which is refused too.
  for (const auto& [position, given] :
       {std::pair<int, Values*>{0, nullptr}, {3, nullptr}, {1, &held}}) {
    EXPECT_EQ(at(position, given), std::pair(E_FAIL, std::optional<unsigned>{})) << position;
  }

  // Takes back the block of two calls: the colour of layer 2 and the whole entry for layer 5. The
  // width stays, because it was set before that block.
  document->Undo();
  EXPECT_EQ(Layer(2), (Values{.width = 4, .layer = 2}));
  EXPECT_EQ(copy.clipping->RemoveLayerProperties(2), S_OK);
  int count = -1;
  copy.clipping->GetNbLayerProperties(count);
  // Removing layer 2 leaves nothing, which also confirms that the undo removed the entry for layer
  // 5.
  EXPECT_EQ(count, 0);
}

TEST_F(CopyViewTest, ALayerPropertyThatCannotBeReadGivesZero) {
  SetLayer({.layer = 2, .show = KOVShowMode::Hidden});
  const KOVFeature_var stored =
      KOVISpecAttrAccess_var(copy.clipping)->GetSpecObjects("LayerProperties")[1];
  const KOVIDrwCopyViewLayerProperty_var property = stored;
  stored->Unset("Layer");
  // Both variables start with values that differ from the expected ones, so the test sees that a
  // failed read writes 0 and Shown and does not leave them as they were.
  unsigned layer = 7;
  KOVShowMode show = KOVShowMode::Hidden;
  EXPECT_EQ(property->GetLayer(layer), E_UNEXPECTED);
  EXPECT_EQ(property->GetShow(show), E_UNEXPECTED);
  EXPECT_EQ(layer, 0U);
  EXPECT_EQ(show, KOVShowMode::Shown);
  ExpectLogged({"BOOL IS FALSE", "BOOL IS FALSE"});
}

TEST_F(CopyViewTest, ADetailMakesSubSketchesAndClippingsAsAViewDoes) {
  const KOVIDftView_var detail = AddDetail();
  KOVBaseUnknown_var plain;
  KOVBaseUnknown_var linked;
  KOVBaseUnknown_var clipping;
  // One undo has to take back the three creations together.
  ExpectUndoable(document, [&] {
    ASSERT_EQ(KOVIDrwSubSketchFactory_var(detail)->Create(plain), S_OK);
    ASSERT_EQ(KOVIDrwSubSketchWithLinkFactory_var(detail)->Create(linked), S_OK);
    ASSERT_EQ(KOVIDrwCopyViewClippingFactory_var(detail)->CreateClipping(clipping), S_OK);
  });
  EXPECT_THAT(KOVISketch_var(detail)->GetComponents(KOVISubSketch::ClassName()),
              UnorderedElementsAre(plain, linked));
  // The plain sub-sketch does not offer the linked interface. That is how the two kinds can be
  // told apart, since both are components of the detail.
  EXPECT_FALSE(KOVIDrwSubSketchWithLinkPriv_var(plain));
  const KOVIDrwSubSketchWithLink_var link = linked;
  int status = -1;
  EXPECT_EQ(link->GetSynchronizeStatus(status), S_OK);
  // A new linked copy has no source yet, so it reports itself as unlinked and refuses to be
  // renewed.
  EXPECT_EQ(status, kUnlinked);
  EXPECT_EQ(link->Synchronize(), E_FAIL);
  KOVListValKOVBaseUnknown_var clippings;
  link->ListClippings(clippings);
  EXPECT_TRUE(clippings.IsEmpty());
  EXPECT_EQ(KOVISpecObject_var(clipping)->GetFeatContainer(),
            KOVISpecObject_var(detail)->GetFeatContainer());
  // The clipping lies in the detail's container but has no father: making one does not attach it
  // to a linked copy, which is why the list above is empty.
  EXPECT_FALSE(KOVISpecObject_var(clipping)->GetFather());
}

TEST_F(CopyViewTest, ASubSketchKnowsItsNameItsViewAndItsFrame) {
  EXPECT_THAT(KOVAliasOf(copy.link), testing::MatchesRegex("Copy view\\.[0-9]+"));
  KOVIAlias_var(copy.link)->SetAlias("Inset");
  EXPECT_EQ(KOVAliasOf(copy.link), "Inset");
  EXPECT_EQ(KOVIDibViewComponent_var(copy.link)->GetView(), father);

  KOVISubSketch_var(copy.link)->SetScale(0.5);
  // The lock is set on the view, and the sub-sketch inside it has to report itself as locked.
  KOVIDrwLock_var(father)->SetLockStatus(true);
  const KOVIAnn2DPresentationContext_var context = copy.link;
  std::array<double, 2> scales{};
  bool locked = false;
  EXPECT_EQ(context->GetScales(scales[0], scales[1]), S_OK);
  // The sub-sketch has one scale, so the same 0.5 is given for both directions.
  EXPECT_THAT(scales, ElementsAre(0.5, 0.5));
  EXPECT_EQ(context->IsLocked(locked), S_OK);
  EXPECT_TRUE(locked);

  // Annotations are placed in the sub-sketch's own frame, which is never flipped.
  KOVISubSketch_var(copy.link)->SetOrigin({20, 30});
  KOVISubSketch_var(copy.link)->SetAngle(std::numbers::pi / 2);
  KOVMathPoint2D origin;
  double angle = 0;
  // Starts as true, so that the expected false must have been written by the call. The type starts
  // at -1 for the same reason.
  bool flipped = true;
  int type = -1;
  EXPECT_EQ(context->GetOrigin(origin), S_OK);
  EXPECT_EQ(origin, (KOVMathPoint2D{20, 30}));
  EXPECT_EQ(context->GetAngle(angle), S_OK);
  EXPECT_DOUBLE_EQ(angle, std::numbers::pi / 2);
  EXPECT_EQ(context->IsFlipped(flipped), S_OK);
  EXPECT_FALSE(flipped);
  EXPECT_EQ(context->GetViewType(type), S_OK);
  EXPECT_EQ(type, static_cast<int>(KOVDrwViewType::Main));
  EXPECT_EQ(context->GetContextKind(), KOVIAnn2DPresentationContext::kSubSketchContext);
}

TEST_F(CopyViewTest, APlainSubSketchIsNamedByItsKindAndSettlesOnlyUnderAFather) {
  KOVBaseUnknown_var plain;
  ASSERT_EQ(KOVIDrwSubSketchFactory_var(father)->Create(plain), S_OK);
  EXPECT_THAT(KOVAliasOf(plain), testing::MatchesRegex("Sub-sketch\\.[0-9]+"));
  // This copy was never renewed and has nothing to clear. The call succeeds and leaves the
  // document as it was.
  ExpectUnchanged(
      document, [&] { EXPECT_EQ(KOVIDrwSubSketchWithLinkPriv_var(copy.link)->ClearCopy(), S_OK); });

  // Inside another sub-sketch, the father is no view.
  const KOVFeature_var inner =
      KOVFeature::Create("DftSubSketch", KOVFeature_var(father)->Container());
  KOVIDescendants_var(plain)->Append(inner);
  EXPECT_EQ(KOVIDibViewComponent_var(plain)->GetView(), father);
  // GetView looks at the father alone and does not climb further. Here that is a sub-sketch, so
  // the answer is null and an error is logged.
  EXPECT_FALSE(KOVIDibViewComponent_var(inner)->GetView());
  ExpectLogged({"NULL handler"});

  // A target that has no children leaves a pasted sub-sketch where it was.
  const KOVFeature_var loose =
      KOVFeature::Create("DftSubSketch", KOVFeature_var(father)->Container());
  const KOVIDrwElement_var pasted = loose;
  // A line cannot take children, so the sub-sketch keeps having no father. The view in the next
  // call can, and becomes the father.
  pasted->AdjustForPaste(DrawLine(father, {0, 0}, {1, 1}));
  EXPECT_FALSE(loose->Father());
  pasted->AdjustForPaste(father);
  EXPECT_EQ(loose->Father(), father);
  KOVListValKOVBaseUnknown_var inDrawing;
  KOVListValKOVBaseUnknown_var outside;
  // A sub-sketch gives no pointed elements: the call fails and leaves the list empty.
  EXPECT_EQ(pasted->GetPointedElements(inDrawing, outside), E_FAIL);
  EXPECT_TRUE(inDrawing.IsEmpty());
}

}  // namespace

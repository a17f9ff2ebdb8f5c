/*
 * Checks services that a drawing view and its elements offer: applying styles, listing style
 * types, telling observers of sketched elements, and adding the text that names the view. The
 * tests start from a view called "Front", create elements through its factory and read the results
 * back through other interfaces of the same objects. Some hide an interface for the rest of a test
 * to reach the failure paths, so those steps come last.
 */
#include "DrawingTest.h"
#include "KOVDftStandard.h"
#include "KOVDftStyleToolbox.h"
#include "KOVDftViewPlugs.h"

using testing::ElementsAre;

namespace {

KOVVisPropertiesValues LookOf(const KOVIVisProperties_var& element) {
  KOVVisPropertiesValues values;
  element->GetVisProperties(values);
  return values;
}

KOVListValKOVUnicodeString StyleTypesOf(const KOVIDftElementWithStyle_var& element) {
  KOVListValKOVUnicodeString types;
  element->GetStyleTypes(types);
  return types;
}

struct ViewServices : DrawingTest {
  KOVI2DWFFactory_var view = AddView("Front");
};

TEST_F(ViewServices, AStyleReachesASplineAndItsControlPoints) {
  const KOVIDftElementWithStyle_var spline = view->CreateSpline({{0, 0}, {5, 5}, {10, 0}});
  // The colours are packed as red, green and blue bytes: 0xFF8000 gives 255, 128 and 0. The
  // "ControlPoints/" prefix sends a value to the points of the spline instead of the spline
  // itself.
  const KOVIDftStyle_var style = KOVDftStyleToolbox::CreateStyle(
      "Curve", "Bold", {{"Color", 0xFF8000}, {"Thickness", 4}, {"ControlPoints/Color", 0x0000FF}});
  ExpectUndoable(document, [&] {
    EXPECT_EQ(spline->ApplyGraphicProperties(style, DftStyleApplyContext::Modification), S_OK);
  });
  EXPECT_EQ(LookOf(spline).color, (KOVColor{255, 128, 0}));
  EXPECT_EQ(LookOf(spline).width, 4);
  const KOVList<KOVFeature_var> points = KOVFeature_var(spline)->Components();
  ASSERT_EQ(points.Size(), 3);
  for (const KOVFeature_var& point : points) {
    EXPECT_EQ(LookOf(point).color, (KOVColor{0, 0, 255}));
    // The thickness has no prefix, so it must stay with the spline.
    EXPECT_NE(LookOf(point).width, 4);
  }

  const Staged invisible = Hide<KOVIVisProperties>(spline);
  EXPECT_EQ(spline->ApplyGraphicProperties(style, DftStyleApplyContext::Creation), E_FAIL);
}

TEST_F(ViewServices, PointsAndCurvesTakeTheirOwnStyles) {
  const KOVBaseUnknown_var circle = view->CreateCircle({}, 5);
  EXPECT_THAT(StyleTypesOf(view->CreatePoint({})), ElementsAre("Point", "ConstructionPoint"));
  EXPECT_THAT(StyleTypesOf(circle), ElementsAre("Curve", "ConstructionCurve"));

  // Answers the status of applying the "Default" style of a type to the circle. A type that the
  // circle does not list, such as "Point", is refused.
  auto apply = [&](const char* type) {
    return KOVDftStandardToolbox::ApplyStyle(circle, type, "Default",
                                             DftStyleApplyContext::Creation);
  };
  EXPECT_EQ(apply("Point"), E_INVALIDARG);
  EXPECT_EQ(apply("ConstructionCurve"), S_OK);
  EXPECT_EQ(LookOf(circle).lineType, 3);

  // The caller's list ends with the two names alone, and a refusal leaves it as it was.
  KOVListValKOVUnicodeString types{"Stale"};
  EXPECT_EQ(KOVIDftElementWithStyle_var(circle)->GetStyleTypes(types), S_OK);
  EXPECT_THAT(types, ElementsAre("Curve", "ConstructionCurve"));
  // Without this interface the circle counts as neither point nor curve, so it has no style types
  // to answer.
  const Staged neither = Hide<KOVI2DCurve>(circle);
  types = {"Stale"};
  EXPECT_EQ(KOVIDftElementWithStyle_var(circle)->GetStyleTypes(types), E_UNEXPECTED);
  EXPECT_THAT(types, ElementsAre("Stale"));
}

TEST_F(ViewServices, TheSketcherTellsTheObserversOfAViewOrDetail) {
  struct Observer : KOVIDftSktEltsObserver {
    void OnElementCreated(const KOVBaseUnknown_var& element) override { Note('+', element); }
    void OnElementDeleted(const KOVBaseUnknown_var& element) override { Note('-', element); }
    void Note(char sign, const KOVBaseUnknown_var& element) {
      // The expected "-2DLine" shows that observers hear of a deletion while the element can still
      // be asked for its type; otherwise "gone" would appear here.
      told += sign + std::string(element ? element.Impl()->IsA() : "gone");
    }
    std::string told;
  };
  for (const KOVIDftSktEltsObservable_var sketch : {view, KOVI2DWFFactory_var(AddDetail())}) {
    const auto observer = KOVNew<Observer>();
    sketch->AddSktEltsObserver(observer);
    KOVFEDelete(DrawLine(sketch));
    sketch->RemoveSktEltsObserver(observer);
    // Drawn after the observer was removed, so it must add nothing to what was told.
    DrawLine(sketch);
    EXPECT_EQ(observer->told, "+2DLine-2DLine");
    EXPECT_EQ(KOVISketchApplPlug_var(sketch)->BeforeCreation(), E_NOTIMPL);
  }
}

TEST_F(ViewServices, AViewGetsOneTextThatNamesIt) {
  const KOVIDrwViewTextAccess_var access = view;
  // The view already has its text, which must go before AddViewText has anything to add.
  KOVFEDelete(access->GetViewText());
  EXPECT_FALSE(access->GetViewText());
  EXPECT_EQ(access->AddViewText(), S_OK);
  EXPECT_THAT(access->GetViewText()->GetText(), testing::StartsWith("Front"));
  ExpectUnchanged(document, [&] {
    // A second text is declined with S_FALSE, whereas the background view fails outright. Neither
    // call may change the document.
    EXPECT_EQ(access->AddViewText(), S_FALSE);
    const KOVIDrwViewTextAccess_var background = KOVISheet_var(sheet)->GetBackgroundView();
    EXPECT_EQ(background->AddViewText(), E_FAIL);
  });
}

}  // namespace

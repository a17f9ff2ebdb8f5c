/*
 * Checks how sketches create, change, refuse and announce geometry, and how trees of
 * representation nodes are measured, cut and drawn. Each fixture test gets a new document with one
 * container and one sketch, and reaches that sketch through handlers of several interfaces. The
 * tests about pictures build bags, frames and leaves by hand instead, then read the tree back
 * through VisitLeaves, its bounding box, a printed page or pixels. Two test-only sketch types
 * carry extensions that write down the calls they get, so that the traffic can be compared as an
 * ordered list. The expected numbers follow from placing and cutting the shapes by hand.
 */
#include "HostTest.h"
#include "KOVDrwGenerative.h"
#include "KOVModelEvents.h"
#include "KOVPageFormats.h"
#include "KOVSketcher.h"
#include "ties/KOVISketchApplPlug.h"

using testing::ElementsAre;

namespace {

// The name must stay the one that KOV_CLASS of RecordingPlug is given, since that is what ties the
// plug to sketches of this type.
const KOVStartup kPluggedSketch{"TestPluggedSketch", "Test.feat", "Sketch"};

// Turns each call into a short string and answers S_OK: "+" and the type name after a creation,
// "-" and the type name before a deletion, a plain word for the rest. The list belongs to the
// instance, so a test reads it from the extension of its own sketch.
class RecordingPlug : public KOVSketchApplPlugAdapter {
  KOV_CLASS(RecordingPlug, KOVBaseUnknown, DataExtension, "TestPluggedSketch");

 public:
  HRESULT BeforeOpenEdition() override { return Note("open"); }
  HRESULT AfterCreation(const KOVBaseUnknown_var& element) override {
    return Note(std::string("+") + element.Impl()->IsA());
  }
  // The type name is read while the element still exists, because this call comes before the
  // deletion.
  HRESULT BeforeDeletion(const KOVBaseUnknown_var& element) override {
    return Note(std::string("-") + element.Impl()->IsA());
  }
  HRESULT AfterEvaluation() override { return Note("evaluated"); }
  HRESULT AfterCloseEdition() override { return Note("closed"); }

  std::vector<std::string> calls;

 private:
  HRESULT Note(std::string call) {
    calls.push_back(std::move(call));
    return S_OK;
  }
};

const KOVStartup kWatchedSketch{"TestWatchedSketch", "Test.feat", "Sketch"};

/// Answers the model events of its sketches in place of the host's own answer.
class WatchedEvents : public KOVIModelEvents {
  KOV_CLASS(WatchedEvents, KOVIModelEvents, CodeExtension, "TestWatchedSketch");

 public:
  void ConnectTo(const KOVBaseUnknown_var& /*child*/) override {}
  void Dispatch(KOVModelNotification& notification) override {
    heard.emplace_back(notification.IsA());
  }

  // Static, because the test reads it by class name without holding an extension instance. It
  // therefore outlives a test, and whoever compares it has to clear it first.
  static inline std::vector<std::string> heard;
};

// The parameter type does the work: callers pass a plain KOVBaseUnknown_var or another interface,
// and the handler conversion looks up the geometry interface. The shape is read at the moment of
// the call, so a later change needs another call.
KOVShape2D ShapeOf(const KOVI2DWFGeometry_var& element) { return element->GetShape(); }

class SketchTest : public HostTest {
 protected:
  KOV2DRep_var Rep() const { return KOVI2DGeoVisu_var(sketch)->BuildRep(); }

  // Creating the feature only puts it in the container. Appending it to the descendants is what
  // makes it part of the sketch, so that transformations and pictures of the sketch reach it.
  KOVISubSketch_var AddSubSketch() const {
    const KOVFeature_var sub = KOVFeature::Create("SubSketch", container);
    KOVIDescendants_var(sketch)->Append(sub);
    return sub;
  }

  // The four members are initialized in the order of declaration, and each initializer uses the
  // member before it: document, container, sketch, factory. Reordering them would read a handler
  // that is not yet built.
  KOVDocument_var document = KOVDocument::New("TestSketchbook");
  KOVIContainer_var container = KOVIFactoryOfContainers_var(document->GetCompoundContainer())
                                    ->CreateContainer("TestSketches");
  KOVISketch_var sketch = KOVISketchFactory_var(container)->CreateSketch();
  // The same sketch seen through its factory interface. A test that replaces the sketch has to
  // replace this handler too, or new geometry lands in the old one.
  KOVI2DWFFactory_var factory = sketch;
};

}  // namespace

KOV_REGISTER_TIE(KOVISketchApplPlug, RecordingPlug);
KOV_REGISTER_BOA(KOVIModelEvents, WatchedEvents);

TEST_F(SketchTest, EachKindOfGeometryKeepsItsShapeThroughUndoAndRedo) {
  const std::pair<const char*, KOVShape2D> cases[] = {
      {"2DPoint", KOVMathPoint2D{1, 2}},
      {"2DLine", KOVSegment2D{{1, 2}, {3, 4}}},
      {"2DPolyline", KOVPolyline2D{{{0, 0}, {4, 0}, {4, 3}}, true}},
      {"2DCircle", KOVArc2D{{1, 2}, 3}},
      {"2DArc", KOVArc2D{{1, 2}, 3, 0.5, 2}},
      {"2DEllipse", KOVEllipse2D{{1, 2}, 5, 2, 0.7, 1, 2}},
      {"2DSplineCurve", KOVSpline2D{{{0, 0}, {2, 3}, {5, 1}}}}};
  for (const auto& each : cases) {
    KOVBaseUnknown_var element;
    // The creation runs inside the check, and the lines after it read the same element, so its
    // type, shape and owner are compared once the check is through with it.
    ExpectUndoable(document, [&] { element = factory->Create(each.second); });
    EXPECT_STREQ(element.Impl()->IsA(), each.first);
    EXPECT_EQ(ShapeOf(element), each.second);
    EXPECT_EQ(KOVISketchElement_var(element)->GetSketch(), sketch);
  }
  // Seven elements were made, and the point is the one that is no curve, which leaves six. A new
  // curve kind in the table raises this number.
  EXPECT_EQ(sketch->GetComponents(KOVI2DCurve::ClassName()).Size(), 6);
}

TEST_F(SketchTest, WhatAnElementCannotHoldIsRefusedWithoutAChange) {
  // Created before the check starts, as this creation is itself a change of the document.
  const KOVI2DWFGeometry_var circle = factory->CreateCircle({0, 0}, 5);
  ExpectUnchanged(document, [&] {
    EXPECT_FALSE(factory->CreateCircle({0, 0}, 0));
    EXPECT_FALSE(factory->CreateLine({0, std::nan("")}, {1, 1}));
    EXPECT_FALSE(factory->CreatePolyline({{1, 1}}));
    // An element keeps its kind: a circle takes another arc but not a segment.
    EXPECT_EQ(circle->SetShape(KOVSegment2D{}), E_INVALIDARG);
    // The map stretches x by 2 and y by 1. The circle of radius 5 would become an ellipse with
    // half axes 10 and 5, which its own kind of shape cannot express.
    EXPECT_EQ(sketch->Transform({{2, 0}, {0, 1}, {}}), E_INVALIDARG);
  });
}

TEST_F(SketchTest, ASubSketchRefusesAMoveWhoseScaleItCannotHoldWithoutAChange) {
  const KOVISubSketch_var sub = AddSubSketch();
  // The scale 1e300 is still finite, but the move below multiplies it by 1e10. The product 1e310
  // is beyond the largest double, about 1.8e308, so the whole move is refused, its shift by (5, 5)
  // included.
  ASSERT_EQ(sub->SetScale(1e300), S_OK);
  ExpectUnchanged(document, [&] {
    EXPECT_EQ(KOVI2DTransformable_var(sub)->Transform(
                  KOVMathTransformation2D::Placement({5, 5}, 1, 1e10)),
              E_INVALIDARG);
  });
}

TEST_F(SketchTest, ASplineFollowsItsControlPoints) {
  const KOVIDescendants_var spline = factory->CreateSpline({{0, 0}, {2, 3}, {5, 1}});
  // Positions count from 1, so 2 is the middle control point (2, 3). Only that point is given a
  // new shape; the spline itself is never written, and still has to answer (2, 9) in its place.
  KOVI2DWFGeometry_var(spline->GetChildAtPosition(2))->SetShape(KOVMathPoint2D{2, 9});
  EXPECT_EQ(ShapeOf(spline), KOVShape2D(KOVSpline2D{{{0, 0}, {2, 9}, {5, 1}}}));
}

TEST_F(SketchTest, ThePlugHearsOfAnEditionAndAConstraintGoesWithItsElement) {
  // Both handlers are moved to the plugged sketch in one statement, as CreateLine below goes
  // through the factory and the edition through the sketch.
  sketch = factory = KOVFeature::Create(kPluggedSketch, container);
  sketch->OpenEdition();
  const KOVBaseUnknown_var line = factory->CreateLine({0, 0}, {1, 0});
  KOVI2DConstraintFactory_var(sketch)->CreateConstraint({line}, 1);
  // Only the line is deleted by hand. The constraint that refers to it goes along, and the plug
  // hears of the line first and of the constraint after it.
  KOVFEDelete(line);
  sketch->CloseEdition(1);

  EXPECT_TRUE(sketch->IsEmpty());
  EXPECT_THAT(KOVExtensionOf<RecordingPlug>(sketch.Get())->calls,
              ElementsAre("open", "+2DLine", "+ConstraintDYS", "-2DLine", "-ConstraintDYS",
                          "evaluated", "closed"));
}

TEST_F(SketchTest, AHybridConstraintFollowsGeometryOfAnotherSketch) {
  const KOVI2DWFGeometry_var source = factory->CreateLine({0, 0}, {1, 0});
  const KOVI2DConstraintFactory_var other = KOVISketchFactory_var(container)->CreateSketch();
  const KOVICst_var constraint = other->CreateHybConstraint(source);
  source->SetShape(KOVSegment2D{{0, 0}, {7, 7}});
  // The element of the constraint lives in the other sketch, so the new end point (7, 7) is
  // brought over by this call before the two shapes are compared.
  EXPECT_EQ(KOVISketchExternalReferences_var(other)->SynchronizeHybridConstraints(), S_OK);
  EXPECT_EQ(ShapeOf(constraint->GetElement(1)), source->GetShape());

  // From here on the constraint keeps the shape it last took over. The source goes on to (9, 9),
  // and even a full evaluation of the other sketch must leave the end at (7, 7).
  KOVIIsolate_var(constraint)->Isolate();
  source->SetShape(KOVSegment2D{{0, 0}, {9, 9}});
  EXPECT_EQ(KOVISketch_var(other)->Evaluate(), S_OK);
  EXPECT_EQ(ShapeOf(constraint->GetElement(1)), KOVShape2D(KOVSegment2D{{0, 0}, {7, 7}}));
}

TEST_F(SketchTest, OnlyPropertiesOfTheNamedKindAreStored) {
  const KOVIVisProperties_var line = factory->CreateLine({0, 0}, {1, 0});
  const KOVVisPropertiesValues values{.color = KOVColor{250, 128, 3}, .width = 5, .layer = 9};
  // The values carry a colour, a width and a layer, but the kind names the colour alone. The layer
  // 9 must therefore not arrive, and reads as 0 below.
  ExpectUndoable(document, [&] { line->SetVisProperties(values, KOVVisPropertyKind::Color); });
  KOVVisPropertiesValues read;
  line->GetVisProperties(read);
  EXPECT_EQ(read.color, values.color);
  EXPECT_EQ(read.layer, 0U);
}

TEST_F(SketchTest, TheRepresentationPlacesSubSketchesAndLeavesOutWhatIsHidden) {
  // The hidden line and the construction circle both reach out to 99, far beyond the rest. If
  // either were drawn, the box below would grow visibly.
  KOVIVisProperties_var(factory->CreateLine({0, 0}, {99, 99}))
      ->SetVisProperties({.show = KOVShowMode::Hidden});
  KOVI2DWFGeometry_var(factory->CreateCircle({0, 0}, 99))->SetConstruction(true);
  const KOVISubSketch_var sub = AddSubSketch();
  KOVI2DWFFactory_var(sub)->CreateLine({1, 0}, {3, 0});
  // A point is scaled by 2, turned by a quarter and then shifted. The ends (1, 0) and (3, 0) of
  // the line in the sub-sketch become (0, 2) and (0, 6), then (10, 22) and (10, 26), so the box
  // has no width.
  sketch->Transform(KOVMathTransformation2D::Placement({10, 20}, kFullTurn / 4, 2));

  const KOVMathBox2D box = Rep()->GetBoundingElement();
  EXPECT_THAT((std::array{box.xMin, box.xMax, box.yMin, box.yMax}),
              testing::Pointwise(testing::DoubleNear(1e-9), {10, 10, 22, 26}));
}

TEST(RepresentationTest, TheBoxTakesASharedNodeUnderEachFatherAndAChainOfAnyDepth) {
  const auto line = KOVNew<KOV2DBagRep>();
  line->AddCurve(KOVSegment2D{{0, 0}, {1, 0}});
  const auto root = KOVNew<KOV2DBagRep>();
  // The one line hangs under both bags and counts once for each. The first gives (10, 0) to (11,
  // 0); the second scales by 2, turns and shifts, giving (0, 5) to (0, 7).
  for (const KOVMathTransformation2D& map :
       {KOVMathTransformation2D::Placement({10, 0}, 0, 1),
        KOVMathTransformation2D::Placement({0, 5}, kFullTurn / 4, 2)}) {
    const auto placed = KOVNew<KOV2DBagRep>(map);
    placed->AddChild(line);
    root->AddChild(placed);
  }
  KOV2DRep_var chain = KOVNew<KOV2DCurveRep>(KOVSegment2D{{0, 0}, {0, -1}});
  // Each level shifts by -0.0001, so 100,000 levels bring the segment to x = -10. A walk that
  // called itself once per level would need as many nested calls.
  for (int level = 0; level < 100'000; ++level) {
    const auto next = KOVNew<KOV2DBagRep>(KOVMathTransformation2D::Placement({-0.0001, 0}, 0, 1));
    // The exchange hands the old top to the new node as its child and leaves the new node as the
    // top.
    next->AddChild(std::exchange(chain, next));
  }
  root->AddChild(chain);

  const KOVMathBox2D box = root->GetBoundingElement();
  // The tolerance is wider than elsewhere because the rounding of 100,000 small shifts adds up.
  EXPECT_THAT((std::array{box.xMin, box.xMax, box.yMin, box.yMax}),
              testing::Pointwise(testing::DoubleNear(1e-6), {-10, 11, -1, 7}));
}

/// The segments that show of the leaves below `root`, rounded to millionths.
std::vector<std::array<double, 4>> ShownSegments(const KOV2DRep& root) {
  std::vector<std::array<double, 4>> shown;
  // Rounding hides the last digits of cut points, so that the callers can compare exact numbers.
  const auto round = [](double value) { return std::round(value * 1e6) / 1e6; };
  root.VisitLeaves([&](const KOV2DRep& leaf, const KOVRepContext& context) {
    // Meant for trees whose leaves are curves with straight segments: the reference cast throws on
    // another leaf, and std::get on a piece that is no segment.
    for (const KOVShape2D& piece : context.Show(dynamic_cast<const KOV2DCurveRep&>(leaf).shape)) {
      const auto& [start, end] = std::get<KOVSegment2D>(piece);
      shown.push_back({round(start.x), round(start.y), round(end.x), round(end.y)});
    }
  });
  return shown;
}

TEST(RepresentationTest, FramesInFramesCutWhatCrossesEachAlsoWhenItComesAfterAPicture) {
  using Square = std::vector<KOVMathPoint2D>;
  const auto outer = KOVNew<KOV2DScissorBagRep>(Square{{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  // The placement moves the frame's own polygon as well as its children, so in the outer frame it
  // spans x from 3 to 9 and y from 2 to 8.
  const auto inner = KOVNew<KOV2DScissorBagRep>(Square{{2, 2}, {8, 2}, {8, 8}, {2, 8}},
                                                KOVMathTransformation2D::Placement({1, 0}, 0, 1));
  const auto within = KOVNew<KOV2DBagRep>();
  within->AddCurve(KOVSegment2D{{2, 3}, {6, 7}});
  // Shifted by 1 this runs from (0, 5) to (10, 5), and the inner frame leaves (3, 5) to (9, 5).
  // The diagonal before it becomes (3, 3) to (7, 7) and fits uncut.
  within->AddCurve(KOVSegment2D{{-1, 5}, {9, 5}});
  inner->AddChild(within);
  const auto beside = KOVNew<KOV2DBagRep>();
  beside->AddCurve(KOVSegment2D{{1, 9}, {9, 9}});
  outer->AddChild(inner);
  outer->AddChild(beside);
  EXPECT_THAT(ShownSegments(*outer), ElementsAre(ElementsAre(3, 3, 7, 7), ElementsAre(3, 5, 9, 5),
                                                 ElementsAre(1, 9, 9, 9)));
  const KOVMathBox2D box = outer->GetBoundingElement();
  EXPECT_THAT((std::array{box.xMin, box.xMax, box.yMin, box.yMax}), ElementsAre(1, 9, 3, 9));

  // The outer frame cut nothing so far; now it cuts, and so does the inner one again.
  beside->AddCurve(KOVSegment2D{{-5, 1}, {15, 1}});
  // Both curves are added after the tree has been walked and measured once, so nothing remembered
  // from that time may be used. This one lies at x = 5 after the shift and is cut to y from 2 to
  // 8; the other is cut to x from 0 to 10.
  within->AddCurve(KOVSegment2D{{4, -20}, {4, 20}});
  EXPECT_THAT(ShownSegments(*outer),
              ElementsAre(ElementsAre(3, 3, 7, 7), ElementsAre(3, 5, 9, 5), ElementsAre(5, 2, 5, 8),
                          ElementsAre(1, 9, 9, 9), ElementsAre(0, 1, 10, 1)));
  const KOVMathBox2D cut = outer->GetBoundingElement();
  EXPECT_THAT((std::array{cut.xMin, cut.xMax, cut.yMin, cut.yMax}), ElementsAre(0, 10, 1, 9));
  std::string svg;
  EXPECT_EQ(KOVPrintToMemory(outer, {.paperWidth = 20, .paperHeight = 20}, KOVPageFormat::Svg, svg),
            S_OK);
  std::size_t paths = 0;
  for (std::size_t at = svg.find("<path"); at != std::string::npos; at = svg.find("<path", at + 1))
    ++paths;
  // One path for each of the five segments listed above. The search goes on one character after
  // each hit, so no hit is counted twice.
  EXPECT_EQ(paths, 5);
}

/// What shows of each leaf below `root`, in order; of a text, its anchor, which decides whether it
/// is drawn.
std::vector<std::vector<KOVShape2D>> ShownPieces(const KOV2DRep& root) {
  std::vector<std::vector<KOVShape2D>> shown;
  root.VisitLeaves([&](const KOV2DRep& leaf, const KOVRepContext& context) {
    if (const auto* text = dynamic_cast<const KOV2DTextRep*>(&leaf)) {
      // One entry is pushed for each leaf even if nothing of it shows. An empty list in the middle
      // thus tells which leaf was cut away.
      shown.push_back(context.Show(text->text.anchor));
    } else {
      shown.push_back(context.Show(dynamic_cast<const KOV2DCurveRep&>(leaf).shape));
    }
  });
  return shown;
}

TEST(RepresentationTest, FramesShowOfEachLeafWhatCuttingAtAllTheirPolygonsInTurnShows) {
  using Polygon = std::vector<KOVMathPoint2D>;
  const Polygon outer{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  // A circle that crosses the outer frame between the points that stand for it among many.
  const double half = kFullTurn / 288;
  const KOVArc2D crossing{{5, 5}, 5.0005, half, half + kFullTurn};
  const std::vector<KOVArc2D> small(64, KOVArc2D{{5, 5}, 1});
  const struct {
    std::string name;
    std::vector<KOV2DRep_var> leaves;
  } cases[] = {
      {"an arc without a sweep", {KOVNew<KOV2DCurveRep>(KOVArc2D{{5, 5}, 1, 1, 1})}},
      {"an arc that turns back", {KOVNew<KOV2DCurveRep>(KOVArc2D{{5, 5}, 1, 1, 0})}},
      {"an ellipse that turns back",
       {KOVNew<KOV2DCurveRep>(KOVEllipse2D{{5, 5}, 2, 1, 0.5, 1, -1})}},
      {"a line of one point", {KOVNew<KOV2DCurveRep>(KOVPolyline2D{{{5, 5}}})}},
      {"a spline of one point", {KOVNew<KOV2DCurveRep>(KOVSpline2D{{{5, 5}}})}},
      {"an empty text outside", {KOVNew<KOV2DTextRep>(KOVText2D{"", {20, 5}})}},
      {"a text whose anchor lies outside",
       {KOVNew<KOV2DTextRep>(KOVText2D{"AB", {12, 5}, 1, 0, 3})}},
      {"a text on the edge of a flat inner frame", {}},
      {"a circle among many",
       [&] {
         std::vector<KOV2DRep_var> leaves{KOVNew<KOV2DCurveRep>(crossing)};
         for (const KOVArc2D& arc : small) leaves.push_back(KOVNew<KOV2DCurveRep>(arc));
         return leaves;
       }()},
  };
  for (const auto& [name, leaves] : cases) {
    SCOPED_TRACE(name);
    const auto root = KOVNew<KOV2DScissorBagRep>(outer);
    const auto bag = KOVNew<KOV2DBagRep>();
    for (const KOV2DRep_var& leaf : leaves) bag->AddChild(leaf);
    std::vector<Polygon> polygons{outer};
    if (name.starts_with("a text on the edge")) {
      // Only its anchor lies in the inner frame, which has no area; the outer one cuts it.
      const Polygon flat{{-5, 1}, {9, 1}};
      const auto frame = KOVNew<KOV2DScissorBagRep>(flat);
      // The anchor (-2, 1) lies on the flat frame but left of the outer one, so the text must not
      // show. The segment beside it lies on both.
      frame->AddChild(KOVNew<KOV2DTextRep>(KOVText2D{"ABC", {-2, 1}, 1, kFullTurn / 8}));
      frame->AddCurve(KOVSegment2D{{3, 1}, {4, 1}});
      root->AddChild(frame);
      polygons.push_back(flat);
    } else {
      root->AddChild(bag);
    }
    std::vector<std::vector<KOVShape2D>> expected;
    // The yardstick: a context without a placement that lists all polygons, outer first. It fits
    // because no node in these trees is placed. The walk below only supplies the leaves in their
    // order, and its own context is ignored.
    const KOVRepContext all{.scissors = polygons};
    root->VisitLeaves([&](const KOV2DRep& leaf, const KOVRepContext& /*context*/) {
      if (const auto* text = dynamic_cast<const KOV2DTextRep*>(&leaf)) {
        expected.push_back(all.Show(text->text.anchor));
      } else {
        expected.push_back(all.Show(dynamic_cast<const KOV2DCurveRep&>(leaf).shape));
      }
    });
    EXPECT_EQ(ShownPieces(*root), expected);
  }
}

// A leaf is cut at the outer frame first, and where the frames above have placed it.
TEST(RepresentationTest, FramesShowWhatCuttingAtAllTheirPolygonsInTurnShowsFarAwayAndNested) {
  using Polygon = std::vector<KOVMathPoint2D>;
  const Polygon square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const Polygon inner{{2, 2}, {8, 2}, {8, 8}, {2, 8}};
  {
    const auto root = KOVNew<KOV2DScissorBagRep>(square);
    const auto frame = KOVNew<KOV2DScissorBagRep>(inner);
    const KOVSegment2D line{{-5, 0.1}, {9, 5.1}};
    frame->AddCurve(line);
    root->AddChild(frame);
    // The polygons stand in the order of cutting, outer before inner. The comparison is exact, so
    // the rounding of another order could already make it fail.
    const KOVRepContext both{.scissors = {square, inner}};
    EXPECT_EQ(ShownPieces(*root), std::vector<std::vector<KOVShape2D>>{both.Show(line)});
  }
  {
    const KOVMathTransformation2D far = KOVMathTransformation2D::Placement({6e8, 3e8}, 0.118, 1);
    const auto root = KOVNew<KOV2DBagRep>(far);
    const auto frame = KOVNew<KOV2DScissorBagRep>(square);
    // The point lies 1e-7 inside the edge. Near 6e8 neighbouring doubles are about 1.2e-7 apart,
    // so after the placement rounding decides on which side it falls. It must be judged there, not
    // in the frame's own coordinates.
    const KOVMathPoint2D point{10 - 1e-7, 5};
    frame->AddCurve(point);
    root->AddChild(frame);
    Polygon placed;
    for (const KOVMathPoint2D& corner : square) placed.push_back(far * corner);
    const KOVRepContext placing{.map = far, .scissors = {placed}};
    EXPECT_EQ(ShownPieces(*root), std::vector<std::vector<KOVShape2D>>{placing.Show(point)});
  }
}

TEST(RepresentationTest, LeavesComeInOrderEachThroughItsOwnFathersAndAChainOfAnyDepth) {
  const auto root = KOVNew<KOV2DBagRep>(KOVMathTransformation2D::Placement({1, 0}, 0, 1));
  const auto first = KOVNew<KOV2DBagRep>(KOVMathTransformation2D::Placement({0, 0}, 0, 2));
  first->AddCurve(KOVMathPoint2D{1, 1});
  // The maps apply from the inside out: (2, 2) is shifted to (2, 12), doubled to (4, 24) and
  // shifted by the root to (5, 24).
  const auto inner = KOVNew<KOV2DBagRep>(KOVMathTransformation2D::Placement({0, 10}, 0, 1));
  inner->AddCurve(KOVMathPoint2D{2, 2});
  first->AddChild(inner);
  root->AddChild(first);
  KOV2DRep_var chain = KOVNew<KOV2DCurveRep>(KOVMathPoint2D{3, 3});
  for (int level = 0; level < 100'000; ++level) {
    const auto next = KOVNew<KOV2DBagRep>();
    next->AddChild(std::exchange(chain, next));
  }
  root->AddChild(chain);
  // Added last, so it must also be seen last, after the walk has come back up from the deep chain.
  root->AddCurve(KOVMathPoint2D{4, 4});

  std::vector<KOVMathPoint2D> seen;
  root->VisitLeaves([&](const KOV2DRep& leaf, const KOVRepContext& context) {
    seen.push_back(context.map *
                   std::get<KOVMathPoint2D>(dynamic_cast<const KOV2DCurveRep&>(leaf).shape));
  });
  ASSERT_EQ(seen.size(), 4);
  EXPECT_THAT((std::array{seen[0].x, seen[0].y, seen[1].x, seen[1].y, seen[2].x, seen[2].y,
                          seen[3].x, seen[3].y}),
              ElementsAre(3, 2, 5, 24, 4, 3, 5, 4));
}

TEST_F(SketchTest, AViewpointVisualizesAllBelowItsPath) {
  const KOVI2DGeoVisu_var line = factory->CreateLine({0, 0}, {1, 0});
  const auto viewpoint = KOVNew<KOV2DViewpoint>();
  // The line exists before the viewpoint and is not named here. It gets its representation because
  // it lies below the attached path, and loses it again when the viewpoint is detached.
  EXPECT_EQ(KOVVisManager::GetVisManager()->AttachTo(KOVPathElement(sketch), viewpoint,
                                                     {KOVI2DGeoVisu::ClassId()}),
            S_OK);
  EXPECT_TRUE(line->GetRep());
  EXPECT_EQ(KOVVisManager::GetVisManager()->DetachFrom(viewpoint), S_OK);
  EXPECT_FALSE(line->GetRep());
}

TEST_F(SketchTest, EventsClimbThroughFathersAndConnections) {
  const KOVFeature_var loose = KOVFeature::Create("Sketch", container);
  // The loose sketch is no child of the first one, so this connection is the only way by which its
  // events can reach the callback.
  KOVDibVisuEventsToolbox::Connect(sketch, loose);
  const KOVEventSubscriber subscriber{};
  std::vector<std::string> heard;
  AddCallback(&subscriber, sketch, kModelEvent,
              [&](const KOVEvent& event) { heard.emplace_back(event.notification->IsA()); });
  // The argument is evaluated first, and creating the point already announces KOVCreate. KOVModify
  // from the outer call follows.
  KOVDibVisuEventsToolbox::DispatchModify(KOVI2DWFFactory_var(loose)->CreatePoint({0, 0}));
  EXPECT_THAT(heard, ElementsAre("KOVCreate", "KOVModify"));
}

TEST_F(SketchTest, EventsGoThroughTheAnswerThatALateTypeRegisters) {
  const KOVFeature_var watched = KOVFeature::Create("TestWatchedSketch", container);
  WatchedEvents::heard.clear();
  EXPECT_EQ(KOVDibVisuEventsToolbox::DispatchModify(watched), S_OK);
  EXPECT_EQ(KOVDibVisuEventsToolbox::DispatchCreate(sketch, watched), S_OK);
  EXPECT_THAT(WatchedEvents::heard, ElementsAre("KOVModify", "KOVCreate"));
}

TEST_F(SketchTest, EventsAreHeardOnlyWhereSomeoneListensAlsoThroughAConnectionToAnotherDocument) {
  const KOVDocument_var other = KOVDocument::New("TestSketchbook");
  const KOVFeature_var loose = KOVFeature::Create(
      "Sketch",
      KOVIFactoryOfContainers_var(other->GetCompoundContainer())->CreateContainer("TestSketches"));
  const KOVBaseUnknown_var point = KOVI2DWFFactory_var(loose)->CreatePoint({0, 0});
  auto subscriber = KOVNew<KOVEventSubscriber>();
  std::vector<std::string> heard;
  AddCallback(subscriber.Get(), sketch, kModelEvent,
              [&](const KOVEvent& event) { heard.emplace_back(event.notification->IsA()); });

  // Nobody listens on the way up from the point yet, and that counts as success, not as failure.
  EXPECT_EQ(KOVDibVisuEventsToolbox::DispatchModify(point), S_OK);
  EXPECT_THAT(heard, ElementsAre());
  KOVDibVisuEventsToolbox::Connect(sketch, loose);
  EXPECT_EQ(KOVDibVisuEventsToolbox::DispatchModify(point), S_OK);
  EXPECT_THAT(heard, ElementsAre("KOVModify"));

  // Drops the test's hold on the subscriber while the connection stays. A dispatch has to succeed
  // all the same; only a null object makes it fail.
  subscriber = nullptr;
  EXPECT_EQ(KOVDibVisuEventsToolbox::DispatchModify(point), S_OK);
  EXPECT_EQ(KOVDibVisuEventsToolbox::DispatchModify(nullptr), E_FAIL);
}

TEST_F(SketchTest, APictureIsFittedUprightAndShowsOnlyWhatItsScissorsLeave) {
  constexpr std::uint32_t kWhite = 0xFFFFFFFF;
  constexpr std::uint32_t kRed = 0xFFFF0000;
  // The frame is L-shaped: the upper right quarter is missing from the square that the red area
  // fills.
  const auto rep = KOVNew<KOV2DScissorBagRep>(
      std::vector<KOVMathPoint2D>{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  rep->ImposeColor({255, 0, 0});
  rep->AddChild(KOVNew<KOV2DAreaRep>(std::vector<KOVMathPoint2D>{{0, 0}, {2, 0}, {2, 2}, {0, 2}}));

  const KOVPixelImage_var image = KOVPixelImage::Render(rep, 100, 100);
  // Pixels are stored row by row from the top, 100 to a row, whereas y in the model points up. Row
  // 30 is thus the upper half, and (80, 30) falls into the missing quarter.
  const auto pixel = [&](int column, int row) { return image->pixels[row * 100 + column]; };
  EXPECT_THAT((std::array{pixel(20, 30), pixel(80, 30), pixel(20, 70), pixel(80, 70)}),
              ElementsAre(kRed, kWhite, kRed, kRed));
  std::string png;
  EXPECT_EQ(WriteToMemoryPNGPixelImage(*image, png), S_OK);
  // A PNG signature starts with one byte that is no letter; the three letters follow it.
  EXPECT_EQ(png.substr(1, 3), "PNG");
}

TEST_F(SketchTest, APictureShowsABagInsideScissors) {
  const auto rep =
      KOVNew<KOV2DScissorBagRep>(std::vector<KOVMathPoint2D>{{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  rep->ImposeColor({255, 0, 0});
  const auto inner = KOVNew<KOV2DBagRep>();
  // The area sits one bag deeper than in the test above, so both the colour and the frame have to
  // pass through the bag in between.
  inner->AddChild(
      KOVNew<KOV2DAreaRep>(std::vector<KOVMathPoint2D>{{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
  rep->AddChild(inner);
  const KOVPixelImage_var image = KOVPixelImage::Render(rep, 100, 100);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixels[50 * 100 + 50], 0xFFFF0000);
}

TEST_F(SketchTest, TextsPrintEvenWhenTheyAreNoValidUtf8) {
  const auto rep = KOVNew<KOV2DBagRep>();
  // The byte 0xFF never occurs in valid UTF-8. It stands at the end of the literal because a hex
  // escape takes in any hex digits that follow it.
  rep->AddText({.text = "Front\nview \xFF", .anchor = {20, 20}});
  std::string svg;
  EXPECT_EQ(KOVPrintToMemory(rep, {100, 50}, KOVPageFormat::Svg, svg), S_OK);
  EXPECT_THAT(svg, testing::HasSubstr("glyph"));
}

TEST_F(SketchTest, ATextPrintsWhatFollowsANullCharacterInIt) {
  // The number of glyphs that a picture of the text places.
  const auto glyphs = [](const std::string& text) {
    const auto rep = KOVNew<KOV2DBagRep>();
    rep->AddText({.text = text, .anchor = {20, 20}});
    std::string svg;
    EXPECT_EQ(KOVPrintToMemory(rep, {100, 50}, KOVPageFormat::Svg, svg), S_OK);
    int count = 0;
    for (std::size_t at = svg.find("<use"); at != std::string::npos; at = svg.find("<use", at + 1))
      ++count;
    return count;
  };
  // The length is given because a string made from the bare literal would end at the null
  // character: 5 letters, the null and 4 letters make 10. The null itself places no glyph, so both
  // texts count the same.
  EXPECT_EQ(glyphs(std::string("Front\0view", 10)), glyphs("Frontview"));
}

// Sub-sketches in one another, as deep as a user stacks them.

#include "DrawingTest.h"
#include "KOVPageFormats.h"
#include "Recorders.h"
#include "Staging.h"

namespace {

/// A view that holds a chain of sub-sketches, the innermost of which holds a line.
class NestedSubSketches : public DrawingTest {
 public:
  static constexpr int kLevels = 1000;
  /// How far each sub-sketch moves what it holds.
  static constexpr double kStep = 0.01;

  NestedSubSketches() {
    KOVFeature_var owner = view;
    for (int level = 0; level < kLevels; ++level) {
      const KOVFeature_var subSketch = KOVFeature::Create("DftSubSketch", container);
      KOVIDescendants_var(owner)->Append(subSketch);
      KOVISubSketch_var(subSketch)->SetOrigin({kStep, 0});
      if (level == 0) outermost = subSketch;
      owner = subSketch;
    }
    innermost = owner;
    line = DrawLine(innermost, {0, 0}, {1, 1});
  }

  KOVIDftView_var view = AddView("Nested");
  KOVBaseUnknown_var outermost;
  KOVBaseUnknown_var innermost;
  KOVFeature_var line;
};

TEST_F(NestedSubSketches, GoWithTheirViewOnAShortStackAndComeBackWithAnUndo) {
  struct RecordedRemoval : LifeCycleObject {
    void remove(int /*closing*/) override {
      frame = StackPosition();
      line->Erase();
    }
    KOVFeature_var line;
    std::intptr_t frame = 0;
  };
  const auto recorded = KOVNew<RecordedRemoval>();
  recorded->line = line;
  const Staged staged = Replace<LifeCycleObject>(line, recorded);
  ExpectUndoable(document, [&] { KOVFEDelete(view); });

  EXPECT_NE(recorded->frame, 0);
  EXPECT_LT(std::abs(StackPosition() - recorded->frame), kShortStack);
}

TEST_F(NestedSubSketches, AreUpdatedOnAShortStackAndStayOutOfDateAfterAFailure) {
  ASSERT_EQ(Update(), kUpdateSucceeded);
  const auto build = KOVNew<CountedBuild>();
  const Staged counted = Replace<KOVIFeatureBuild>(line, build);
  KOVI2DWFGeometry_var(line)->SetShape(KOVSegment2D{{0, 0}, {2, 2}});
  const KOVISpecObject_var outer = outermost;
  const KOVISpecObject_var inner = innermost;

  build->status = E_FAIL;
  EXPECT_EQ(Update(), kUpdateFailed);
  EXPECT_FALSE(outer->IsUpToDate());
  EXPECT_FALSE(inner->IsUpToDate());
  build->status = S_OK;
  EXPECT_EQ(Update(), kUpdateSucceeded);
  EXPECT_TRUE(outer->IsUpToDate());
  EXPECT_TRUE(inner->IsUpToDate());
  EXPECT_EQ(build->count, 2);
  EXPECT_LT(std::abs(StackPosition() - build->frame), kShortStack);
}

TEST_F(NestedSubSketches, AreDrawnAndBoundedOnAShortStack) {
  const auto recorded = KOVNew<RecordedLine>(KOVSegment2D{{0, 0}, {1, 1}});
  const Staged staged = Replace<KOVI2DGeoVisu>(line, recorded);
  const KOV2DRep_var rep = KOVI2DGeoVisu_var(view)->BuildRep();
  EXPECT_EQ(recorded->count, 1);
  EXPECT_LT(std::abs(StackPosition() - recorded->frame), kShortStack);

  const KOVMathBox2D box = rep->GetBoundingElement();
  const double shift = kLevels * kStep;
  EXPECT_THAT(
      (std::array{box.xMin, box.yMin, box.xMax, box.yMax}),
      testing::Pointwise(testing::DoubleNear(1e-9), std::array{shift, 0.0, shift + 1, 1.0}));
  std::string svg;
  ASSERT_EQ(KOVPrintToMemory(rep, {.paperWidth = 420, .paperHeight = 297}, KOVPageFormat::Svg, svg),
            S_OK);
  EXPECT_NE(svg.find("<path"), std::string::npos);
}

}  // namespace

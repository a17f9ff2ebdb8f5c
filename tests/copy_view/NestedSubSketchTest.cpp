// Sub-sketches in one another, as deep as a user stacks them.
#include <bit>

#include "DrawingTest.h"
#include "Staging.h"

namespace {

std::intptr_t StackPosition() { return std::bit_cast<std::intptr_t>(__builtin_frame_address(0)); }

/// Far less than the calls of a road that goes one level deeper for each sub-sketch would take.
constexpr std::intptr_t kShortStack = 100'000;

/// A view that holds a chain of sub-sketches, the innermost of which holds a line.
class NestedSubSketches : public DrawingTest {
 public:
  static constexpr int kLevels = 1000;

  NestedSubSketches() {
    KOVFeature_var owner = view;
    for (int level = 0; level < kLevels; ++level) {
      const KOVFeature_var subSketch = KOVFeature::Create("DftSubSketch", container);
      KOVIDescendants_var(owner)->Append(subSketch);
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

}  // namespace

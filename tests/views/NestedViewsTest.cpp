// Views appended to one another, as no factory makes them: such views have no dress-up.

#include "HostTest.h"
#include "SmallStack.h"
#include "TestDrawing.h"

namespace {

using testing::ElementsAreArray;

/// A view that holds a chain of views, each holding the next and then a line.
class NestedViews : public HostTest, public TestDrawing {
 public:
  /// Well past where a listing by calls within calls overflows a short stack.
  static constexpr int kLevels = 1000;

  NestedViews() {
    KOVFeature_var owner = top;
    for (int level = 0; level < kLevels; ++level) {
      const KOVFeature_var inner = KOVFeature::Create("View", container);
      KOVIDescendants_var(owner)->Append(KOVISpecObject_var(inner));
      lines.push_back(DrawLine(owner, {0, 1.0 * level}));
      views.push_back(inner);
      owner = inner;
    }
    lines.push_back(DrawLine(owner));
  }

  KOVIDftView_var top = AddView();
  std::vector<KOVBaseUnknown_var> views;  // from the outermost in
  std::vector<KOVBaseUnknown_var> lines;  // of the top view, then of each view in turn
};

TEST_F(NestedViews, ManyLevelsDeepAreListedOnAShortStackInTheOrderOfCallsWithinCalls) {
  KOVListValKOVISpecObject_var curves;
  KOVListValKOVISpecObject_var listedViews;
  OnASmallStack([&] {
    KOVIDescendants_var(top)->GetAllChildren("KOVI2DCurve", curves);
    KOVIDescendants_var(top)->GetAllChildren("KOVIView", listedViews);
  });
  // A view lists all below it before the line drawn after it.
  EXPECT_THAT(curves, ElementsAreArray(lines.rbegin(), lines.rend()));
  // A view begins its listing with itself, and one in a list is added again once all below it is.
  std::vector<KOVBaseUnknown_var> expected{top};
  expected.insert(expected.end(), views.begin(), views.end());
  expected.insert(expected.end(), views.rbegin(), views.rend());
  EXPECT_THAT(listedViews, ElementsAreArray(expected));
}

}  // namespace

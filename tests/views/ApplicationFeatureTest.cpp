// Features that an application attaches to a view, as deep as it nests them.

#include "DrawingTest.h"
#include "KOVDrawingServices.h"
#include "SmallStack.h"

namespace {

/// An application's own feature, which may hold another.
const KOVStartup kNested{"TestNested", "", kFeatureType, {attr::Component("Inner")}};

/// A view to which an application attached a chain of its features, each holding the next, the
/// innermost of which holds a sub-sketch with a line.
class ApplicationFeatures : public DrawingTest {
 public:
  /// Well past where a walk of calls within calls overflows a short stack.
  static constexpr int kLevels = 5000;

  ApplicationFeatures() {
    subSketch = KOVFeature::Create("DftSubSketch", container);
    line = DrawLine(subSketch, {1, 2}, {3, 5});
    KOVFeature_var inner = subSketch;
    for (int level = 0; level < kLevels; ++level) {
      const KOVFeature_var nested = KOVFeature::Create(kNested, container);
      EXPECT_EQ(nested->SetSpecObject("Inner", inner), S_OK);
      chain.push_back(nested);
      inner = nested;
    }
    std::ranges::reverse(chain);
    EXPECT_EQ(KOVIDrwTechnoSpec_var(view)->AddTechnoFeature(chain.front()), S_OK);
  }

  KOVIDftView_var view = AddView("Attached");
  KOVFeature_var subSketch;
  KOVBaseUnknown_var line;
  std::vector<KOVFeature_var> chain;  // from the outermost in
};

TEST_F(ApplicationFeatures, NestedManyLevelsDeepAreListedOnAShortStackInTheOrderOfTheTree) {
  KOVListValKOVISpecObject_var all;
  OnASmallStack([&] { KOVIDescendants_var(view)->GetAllChildren("KOVISpecObject", all); });
  std::vector<KOVBaseUnknown_var> expected{view};
  expected.insert(expected.end(), chain.begin(), chain.end());
  // A sub-sketch lists what it holds; the view lists it only from a list of components.
  expected.emplace_back(line);
  KOVObjectSet expectedOnes;
  for (const KOVBaseUnknown_var& each : expected) expectedOnes.Insert(each);
  std::vector<KOVBaseUnknown_var> listed;
  for (const KOVISpecObject_var& feature : all) {
    if (expectedOnes.Contains(feature)) listed.emplace_back(feature);
  }
  EXPECT_EQ(listed, expected);
}

TEST_F(ApplicationFeatures, NestedManyLevelsDeepAreDrawnOnAShortStack) {
  KOV2DRep_var rep;
  OnASmallStack([&] { rep = KOVI2DGeoVisu_var(view)->BuildRep(); });
  ASSERT_TRUE(rep);
  const KOVMathBox2D box = rep->GetBoundingElement();
  EXPECT_THAT((std::array{box.xMin, box.yMin, box.xMax, box.yMax}),
              testing::Pointwise(testing::DoubleNear(1e-9), std::array{1.0, 2.0, 3.0, 5.0}));
}

}  // namespace

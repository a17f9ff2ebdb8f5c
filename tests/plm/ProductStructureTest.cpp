#include "HostTest.h"
#include "KOVPLMStore.h"
#include "KOVProductComponents.h"
#include "SmallStack.h"

namespace {

using Structure = KOVProductStructure;

class ProductStructureTest : public HostTest {
 public:
  ~ProductStructureTest() override { KOVPLMStore::Clear(); }
};

// Each occurrence holds the one above it, and each reference the instances it holds: a long chain
// of either goes without releasing its members from within one another.
TEST_F(ProductStructureTest, AProductManyLevelsDeepAndItsDeepestOccurrenceGoAway) {
  constexpr int kDepth = 10000;
  KOVIPLMComponent_var root = Structure::CreateReference("Level");
  KOVProductOccurrence_var deepest = KOVProductReference_var(root)->Occurrence();
  KOVIPLMComponent_var last = root;
  for (int level = 1; level <= kDepth; ++level) {
    const KOVIPLMComponent_var next = Structure::CreateReference("Level");
    deepest = deepest->Child(Structure::AddInstance(last, next, "Step", {.origin = {1, 0, 0}}));
    last = next;
  }
  KOVMathTransformation position;
  ASSERT_EQ(KOVIMovable_var(deepest)->GetAbsPosition(position), S_OK);
  EXPECT_EQ(position * KOVMathPoint{}, (KOVMathPoint{kDepth, 0, 0}));
  const KOVBaseUnknown_WR bottom(last);
  OnASmallStack([&] {
    deepest = nullptr;
    last = nullptr;
    EXPECT_TRUE(bottom.Lock()) << "The root holds every level.";
    root = nullptr;
  });
  EXPECT_FALSE(bottom.Lock());
}

}  // namespace

#include <gmock/gmock.h>

#include "KOVFeature.h"

namespace {

/// Fails a test after which more features exist than before it. By then its fixture is gone, and
/// with it the last handles on its documents, which closed and freed their features; one that is
/// left is held by a reference that nobody released.
class FeaturesOutliveNoTest : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& /*test*/) override {
    before_ = KOVFeature::CountExisting();
  }

  void OnTestEnd(const testing::TestInfo& /*test*/) override {
    const std::int64_t left = KOVFeature::CountExisting() - before_;
    EXPECT_EQ(left, 0)
        << "features of documents outlive the test, held by references that were "
           "never released (LeakSanitizer, in the sanitize build, shows where a lost one was made)";
  }

  std::int64_t before_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FeaturesOutliveNoTest);
  return RUN_ALL_TESTS();
}

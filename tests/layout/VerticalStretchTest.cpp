/*
 * Checks that a view's vertical stretch is stored as given, zero and negative factors included,
 * and reads as 1 without its attribute.
 */
#include "DrawingTest.h"
#include "KOVDftVerticalAlign.h"

namespace {

class VerticalStretchTest : public DrawingTest {
 protected:
  double Stretch() const {
    // Differs from each expected factor, so a getter that writes nothing is noticed.
    double factor = -1;
    EXPECT_EQ(view->GetVerticalStretch(&factor), S_OK);
    return factor;
  }

  KOVIDftVerticalAlignView_var view = AddView();
};

TEST_F(VerticalStretchTest, AnyFactorIsStored) {
  EXPECT_EQ(Stretch(), 1);
  for (const double factor : {0.5, 0.0, -2.0}) {
    ExpectUndoable(document, [&] { EXPECT_EQ(view->SetVerticalStretch(factor), S_OK); });
    EXPECT_EQ(Stretch(), factor);
  }
}

TEST_F(VerticalStretchTest, AViewWithoutTheAttributeIsNotStretched) {
  ASSERT_EQ(KOVFeature_var(view)->RemoveKey("VertStretch"), S_OK);
  // The setter does not recreate the attribute.
  EXPECT_EQ(view->SetVerticalStretch(2), E_UNEXPECTED);
  ExpectLogged({"ON POINTER"});
  EXPECT_EQ(Stretch(), 1);
}

}  // namespace

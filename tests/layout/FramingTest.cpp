/*
 * Checks how a view's frame is stored and how it affects measuring on the sheet. A frame goes in
 * through SetFramePoints and, once made available, cuts down what FindCorner and
 * ComputeViewVisuBounds see of the view. The fixture keeps one view at (100, 50), its framing
 * interface, and output variables with recognisable starting values, so a test can tell a written
 * result from an untouched one. Points have to be set before the status or availability can be,
 * and expected corners are sheet coordinates: view origin plus scaled view coordinates.
 */
#include "DrawingTest.h"
#include "KOVDfsBoundsToolbox.h"
#include "KOVDftDisplay.h"
#include "KOVQntParameters.h"

using testing::ElementsAre;
using testing::FloatEq;

namespace {

// Four corners as x, y pairs: a square of side 20 that starts 5 to the right of the view's origin
// and reaches 10 below it.
constexpr std::array<double, 8> kSquare{5, -10, 25, -10, 25, 10, 5, 10};

class FramingTest : public DrawingTest {
 protected:
  HRESULT FindCorner(const KOVListValKOVBaseUnknown_var& views) {
    return KOVDfsBoundsToolbox::GetViewsBottomLeftHandCorner(views, corner[0], corner[1]);
  }

  KOVIDftView_var view = AddView("Framed", {100, 50});
  // Initialised from `view`, so it has to stay declared after it.
  KOVIDftFramingDefinition_var framing = view;
  // No expected corner is negative, so -1 left in place means that the call wrote nothing.
  std::array<float, 2> corner{-1, -1};
  bool available = true;
  bool status = false;
  int count = 0;
};

TEST_F(FramingTest, OnlyPointsBringAFramingAbout) {
  ExpectUnchanged(document, [&] {
    EXPECT_EQ(framing->SetFramingStatus(true), E_FAIL);
    EXPECT_EQ(framing->SetFramingAvailability(true), E_FAIL);
    EXPECT_EQ(framing->GetFramingState(&available, &count, &status), E_FAIL);
    EXPECT_EQ(framing->SetFramePoints(nullptr, 3), E_INVALIDARG);
  });
  ExpectUndoable(document, [&] {
    EXPECT_EQ(framing->SetFramePoints(kSquare.data(), 4), S_OK);
    EXPECT_EQ(framing->SetFramingStatus(true), S_OK);
  });
  EXPECT_EQ(framing->GetFramingState(&available, &count, &status), S_OK);
  // Setting points does not make the frame available: the count is 4 and the status is the one set
  // above, but availability is still false.
  EXPECT_EQ(std::tuple(available, count, status), std::tuple(false, 4, true));
  EXPECT_EQ(framing->GetFramingState(&available, nullptr, &status), E_INVALIDARG);
}

TEST_F(FramingTest, AShorterFrameReplacesALongerOneWhole) {
  framing->SetFramePoints(kSquare.data(), 4);
  framing->SetFramePoints(std::array<double, 6>{1, 2, 3, 4, 5, 6}.data(), 3);
  // A count of zero is accepted even with a null pointer and keeps the stored frame: the three
  // points set before are still read back below.
  EXPECT_EQ(framing->SetFramePoints(nullptr, 0), S_OK);

  std::array<double, 8> points{};
  EXPECT_EQ(framing->GetFramePoints(4, points.data()), E_INVALIDARG);
  EXPECT_EQ(framing->GetFramePoints(3, nullptr), E_INVALIDARG);
  EXPECT_EQ(framing->GetFramePoints(3, points.data()), S_OK);
  // The two trailing zeros show that three points write exactly six doubles, with nothing left
  // over from the four-point frame.
  EXPECT_THAT(points, ElementsAre(1, 2, 3, 4, 5, 6, 0, 0));
}

TEST_F(FramingTest, AnAvailableFrameMovesTheCornerOnlyUpAndRight) {
  view->SetScale(2);
  DrawLine(view, {-20, -5}, {20, 5});
  framing->SetFramePoints(kSquare.data(), 4);
  EXPECT_EQ(FindCorner({view}), S_OK);
  // At scale 2 the line's lower left end (-20, -5) lands at 100 - 40 = 60 and 50 - 10 = 40. The
  // frame is stored but not available, so it has no effect yet.
  EXPECT_THAT(corner, ElementsAre(FloatEq(60), FloatEq(40)));

  framing->SetFramingAvailability(true);
  EXPECT_EQ(FindCorner({view}), S_OK);
  // The frame's own corner is 100 + 2 * 5 = 110 and 50 - 2 * 10 = 30. Each coordinate takes the
  // larger of frame and geometry, so x rises from 60 to 110 while y stays at 40.
  EXPECT_THAT(corner, ElementsAre(FloatEq(110), FloatEq(40)));
}

TEST_F(FramingTest, AnEmptyViewCountsWithItsAxisAndTheCurrentViewStays) {
  DrawLine(view);
  const KOVIDftView_var empty = AddView("Empty", {30, 200});
  view->Activate();
  EXPECT_EQ(FindCorner({view, empty}), S_OK);
  // The minimum is taken for each coordinate apart: x = 30 comes from the axis of the empty view,
  // y = 50 from the view with the line.
  EXPECT_THAT(corner, ElementsAre(FloatEq(30), FloatEq(50)));
  EXPECT_EQ(KOVISheet_var(sheet)->GetCurrentView(), view);
}

TEST_F(FramingTest, AFaultyListIsReportedWholeAndChangesNothing) {
  const KOVIDftView_var stranger = AddView("Stranger", {}, KOVDrwViewType::Front, AddSheet());
  ExpectUnchanged(document, [&] {
    EXPECT_EQ(FindCorner({}), E_FAIL);
    // The sheet is no view and `stranger` lies on another sheet. Both faults are logged, so the
    // check does not stop at the first one.
    EXPECT_EQ(FindCorner({view, sheet, stranger}), E_FAIL);
  });
  ExpectLogged({"An element of the list don't", "All views are not on the same sheet"});
  EXPECT_THAT(corner, ElementsAre(-1, -1));
}

TEST_F(FramingTest, AViewThatCannotBeMeasuredFailsTheCallButNotTheOthers) {
  const KOVIDftView_var blind = AddView("Blind", {1, 1});
  const Staged noVisu = Hide<KOVI2DGeoVisu>(KOVDftModelToolbox::FindMakeup(blind));
  const Staged noFraming = Hide<KOVIDftFramingDefinition>(view);
  EXPECT_EQ(FindCorner({blind, view}), E_FAIL);
  ExpectLogged({"Failed to get KOVI2DGeoVisu", "Failed to get the framing definition"});
  // `blind` at (1, 1) would have pulled the corner down had its axis counted. The other view still
  // gives its axis although its framing is missing, so the corner is filled in even when the call
  // returns E_FAIL.
  EXPECT_THAT(corner, ElementsAre(FloatEq(100), FloatEq(50)));
}

TEST_F(FramingTest, AnUnreadableAxisLeavesTheViewOutAndUnreadablePointsFailTheCall) {
  // Claims an available frame of four points but refuses to hand them over, which gets the caller
  // past the state query and into the failing read.
  struct Unreadable : KOVIDftFramingDefinition {
    HRESULT SetFramePoints(const double* /*points*/, int /*count*/) override { return E_FAIL; }
    HRESULT GetFramePoints(int /*count*/, double* /*points*/) override { return E_FAIL; }
    HRESULT GetFramingState(bool* available, int* count, bool* status) override {
      *available = *status = true;
      *count = 4;
      return S_OK;
    }
    HRESULT SetFramingAvailability(bool /*available*/) override { return E_FAIL; }
    HRESULT SetFramingStatus(bool /*status*/) override { return E_FAIL; }
  };
  DrawLine(view, {-20, -5}, {20, 5});
  const KOVIDftView_var empty = AddView("Empty", {30, 20});
  const KOVISpecAttrAccess_var stored = KOVDftModelToolbox::FindMakeup(empty);
  // A text in place of the number makes the axis position unreadable. The view at (30, 20) then
  // drops out, and the corner is that of the line alone: 100 - 20 = 80 and 50 - 5 = 45.
  stored->SetSpecObject("Y", KOVIQntParmFactory_var(container)->CreateString("Y", "up"));
  EXPECT_EQ(FindCorner({view, empty}), S_OK);
  ExpectLogged({"Couldn't get VMU data"});
  EXPECT_THAT(corner, ElementsAre(FloatEq(80), FloatEq(45)));

  const Staged unreadable = Replace<KOVIDftFramingDefinition>(view, KOVNew<Unreadable>());
  // Reset so that the same corner below is proven to come from the failing call, which falls back
  // on the unframed geometry.
  corner = {-1, -1};
  EXPECT_EQ(FindCorner({view}), E_FAIL);
  ExpectLogged({"Failed to get frame points"});
  EXPECT_THAT(corner, ElementsAre(FloatEq(80), FloatEq(45)));
}

TEST_F(FramingTest, TheVisualBoundsAreThoseOfWhatTheSheetShows) {
  std::array<float, 4> box{};
  const auto measure = [&](const KOVBaseUnknown_var& object) {
    return KOVDfsBoundsToolbox::ComputeViewVisuBounds(object, box[0], box[1], box[2], box[3]);
  };
  EXPECT_EQ(measure(view), E_FAIL);
  EXPECT_EQ(measure(sheet), E_FAIL);
  EXPECT_EQ(measure(nullptr), E_UNEXPECTED);
  ExpectLogged({"ON POINTER"});

  view->SetAngle(kFullTurn / 8);
  KOVI2DWFFactory_var(view)->CreateCircle({0, 0}, 10);
  EXPECT_EQ(measure(view), S_OK);
  // The order is least x, greatest x, least y, greatest y. Turning a circle by an eighth leaves
  // its extent at 10 either way; turning its bounding square instead would have given about 14.1.
  EXPECT_THAT(box, ElementsAre(FloatEq(90), FloatEq(110), FloatEq(40), FloatEq(60)));
}

TEST_F(FramingTest, AFrameThatShrinksToAPointOnTheSheetShowsNothing) {
  DrawLine(view, {-20, 0}, {20, 0});
  DrawLine(view, {0, -20}, {0, 20});
  int shown = 0;
  std::array<float, 4> box{};
  // On the sheet the view's origin lies at (100, 50), where 1e-300 and even 1e-20 are nothing.
  for (const double side : {1e-300, 1e-20}) {
    ASSERT_EQ(framing->SetFramePoints(std::array{0.0, 0.0, side, 0.0, side, side}.data(), 3), S_OK);
    // Has to follow SetFramePoints, because availability is refused while there are no points.
    framing->SetFramingAvailability(true);
    ASSERT_EQ(
        KOVDfsBoundsToolbox::ComputeViewVisuBounds(view, shown, box[0], box[1], box[2], box[3]),
        S_OK);
    // The call succeeds even when nothing is visible, so `shown` carries the answer rather than
    // the HRESULT.
    EXPECT_EQ(shown, KOVIDibVisu2DBE::kEmpty) << side;
  }
}

}  // namespace

/*
 * Measures how far views reach on their sheet. Two methods ask a single view for its visual
 * bounds. The third finds the lowest left corner of a list of views: it attaches a temporary
 * viewpoint to their common sheet, with the main view made current, and merges the corners of the
 * views one by one. A view's corner comes from its displayed content and is then limited by its
 * frame. Faults are reported view by view, and the remaining views are still examined.
 */
#include "KOVDfsBoundsToolbox.h"

#include "KOV2DBoundingBox.h"
#include "KOVDftDisplay.h"
#include "KOVDftModelToolbox.h"
#include "KOVRep.h"
#include "KOVScopeGuard.h"

namespace {

constexpr const char* kNoView = "An element of the list don't implement KOVIView";

struct Corner {
  float x;
  float y;
};

Corner Narrowed(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

/// Reports an assertion that has only a text, unless the condition holds.
template <class Condition>
bool Expect(const Condition& condition, const char* text,
            const KOVHere& where = KOVHere::current()) {
  if (!condition) Report(text, where);
  return static_cast<bool>(condition);
}

/// The sheet that all the views lie on, or null. Reports every entry that is at fault.
KOVISheet_var CommonSheet(const KOVListValKOVBaseUnknown_var& views) {
  // The first sheet found is the one that the others are compared with. An empty list finds none
  // and so gives null, which the caller turns into E_FAIL.
  KOVISheet_var common;
  bool agreed = true;
  for (const KOVIView_var view : views) {
    const KOVISheet_var sheet = view ? view->GetSheet() : nullptr;
    if (!common) common = sheet;
    // `agreed` stands last so that the tests still run, and report, for entries after a faulty
    // one. Within one entry the first fault ends the tests.
    agreed = Expect(view, kNoView) && Expect(sheet, "View without sheet") &&
             Expect(sheet == common, "All views are not on the same sheet") && agreed;
  }
  return agreed ? common : nullptr;
}

KOV2DRep_var DisplayedRep(const KOVBaseUnknown_var& makeUp) {
  if (!Expect(makeUp, "Can't find the makeup of the view")) return nullptr;
  const KOVI2DGeoVisu_var visu = makeUp;
  if (!Expect(visu, "Failed to get KOVI2DGeoVisu on the makeup.")) return nullptr;
  KOV2DRep_var rep = visu->GetRep();
  Expect(rep, "The Rep of KOVI2DGeoVisu does not exists!");
  return rep;
}

std::optional<Corner> ContentCorner(const KOV2DRep& rep, const KOVIDftViewMakeUp_var& makeUp) {
  const KOV2DBoundingBox box(rep.GetBoundingElement());
  if (box.IsInvalid()) Report("bounding box is invalid");
  // A view that shows nothing has no corner to measure, so the origin of its axis, as its makeup
  // gives it, stands in.
  if (box.IsEmpty()) {
    KOVMathPoint2D axis;
    if (!Expect(makeUp && SUCCEEDED(makeUp->GetAxisData(&axis.x, &axis.y)),
                "Couldn't get VMU data"))
      return std::nullopt;
    return Narrowed(axis.x, axis.y);
  }
  if (box.xMin > box.xMax) Report("xmin > xmax in a BE!");
  if (box.yMin > box.yMax) Report("ymin > ymax in a BE!");
  // The smaller of each pair is taken so that reversed bounds still give the lower left: xMin 5
  // and xMax 2 give 2.
  return Corner{std::min(box.xMin, box.xMax), std::min(box.yMin, box.yMax)};
}

/// Moves the corner up and right to that of the view's frame. False when the frame is unreadable.
bool BoundByFraming(const KOVIView_var& view, std::optional<Corner>& corner) {
  const KOVIDftFramingDefinition_var framing = view;
  if (!Expect(framing, "Failed to get the framing definition")) return false;
  bool available = false;
  bool status = false;
  int count = 0;
  // A view without a usable frame is no failure: its corner stays as the content gave it.
  if (FAILED(framing->GetFramingState(&available, &count, &status)) || !available || count < 1)
    return true;
  // Each point takes two numbers, x then y, so 4 points need 8.
  std::vector<double> points(2 * static_cast<std::size_t>(count));
  if (!Expect(SUCCEEDED(framing->GetFramePoints(count, points.data())),
              "Failed to get frame points"))
    return false;

  const KOVDrwCoordConverter converter(view);
  KOVMathBox2D frame;
  // The frame points are in view coordinates and the corner is in sheet coordinates, so they are
  // converted before they are compared.
  for (std::size_t i = 0; i < points.size(); i += 2)
    frame.Grow(converter.ViewToSheet({points[i], points[i + 1]}));
  // The larger value wins on each axis, as content left of or below the frame does not count. A
  // corner (0, 0) with a frame that starts at (10, -3) becomes (10, 0).
  if (corner)
    corner =
        Narrowed(std::max<double>(corner->x, frame.xMin), std::max<double>(corner->y, frame.yMin));
  return true;
}

/// Lowers `lowest` to the corner of one view, as far as that can be measured. False on a failure.
bool MergeCorner(const KOVIView_var& view, std::optional<Corner>& lowest) {
  if (!Expect(view, kNoView)) return false;
  const KOVBaseUnknown_var makeUp = KOVDftModelToolbox::FindMakeup(view);
  const KOV2DRep_var rep = DisplayedRep(makeUp);
  if (!rep) return false;
  std::optional<Corner> corner = ContentCorner(*rep, makeUp);
  const bool bounded = BoundByFraming(view, corner);
  if (corner) {
    // The first measured view is merged with itself, so no artificial start value can win. After
    // that (3, 8) and (5, 2) give (3, 2), a point that need not be the corner of either view.
    const Corner others = lowest.value_or(*corner);
    lowest = {std::min(others.x, corner->x), std::min(others.y, corner->y)};
  }
  // A corner whose frame could not be read has been merged nonetheless; the false tells the caller
  // that the result is incomplete.
  return bounded;
}

}  // namespace

HRESULT KOVDfsBoundsToolbox::ComputeViewVisuBounds(const KOVBaseUnknown_var& view, int& status,
                                                   float& xMin, float& xMax, float& yMin,
                                                   float& yMax) {
  if (!Present(view, "")) return E_UNEXPECTED;
  const KOVIDibVisu2DBE_var bounds = view;
  return bounds ? bounds->GetBounds(status, xMin, xMax, yMin, yMax) : E_FAIL;
}

HRESULT KOVDfsBoundsToolbox::ComputeViewVisuBounds(const KOVBaseUnknown_var& view, float& xMin,
                                                   float& xMax, float& yMin, float& yMax) {
  // Starts as empty, so that just a status set to bounded or framed turns into S_OK. The floats
  // may have been written even if E_FAIL is returned.
  int status = KOVIDibVisu2DBE::kEmpty;
  const HRESULT result = ComputeViewVisuBounds(view, status, xMin, xMax, yMin, yMax);
  if (FAILED(result)) return result;
  return status == KOVIDibVisu2DBE::kBounded || status == KOVIDibVisu2DBE::kFramed ? S_OK : E_FAIL;
}

// Writes x and y as soon as one view could be measured, even if another failed and the answer is
// E_FAIL. If none could be measured they keep their values.
HRESULT KOVDfsBoundsToolbox::GetViewsBottomLeftHandCorner(const KOVListValKOVBaseUnknown_var& views,
                                                          float& x, float& y) {
  KOVVisManager* manager = KOVVisManager::GetVisManager();
  if (!Present(manager, "")) return E_UNEXPECTED;
  const KOVISheet_var sheet = CommonSheet(views);
  if (!sheet) return E_FAIL;
  const KOVIView_var mainView = sheet->GetMainView();
  if (!Expect(mainView, "Main view is NULL_var")) return E_FAIL;

  const auto viewpoint = KOVNew<KOV2DViewpoint>();
  std::optional<Corner> lowest;
  bool complete = true;
  {
    // The current view is captured here, before the main view replaces it, and is put back when
    // the block ends, also on the return after a failed attachment.
    const KOVScopeGuard restore(
        [&, current = sheet->GetCurrentView()] { sheet->SetCurrentView(current); });
    sheet->SetCurrentView(mainView);
    const HRESULT attached =
        manager->AttachTo(KOVPathElement(sheet), viewpoint, {KOVI2DGeoVisu::ClassId()});
    if (!Expect(SUCCEEDED(attached), "unable to attach viewpoint.")) return E_FAIL;
    // MergeCorner stands before `complete`, as the short circuit would otherwise skip the views
    // after the first failure.
    for (const KOVBaseUnknown_var& view : views) complete = MergeCorner(view, lowest) && complete;
  }
  if (lowest) {
    x = lowest->x;
    y = lowest->y;
  }
  if (!Expect(SUCCEEDED(manager->DetachFrom(viewpoint)), "Unable to detach the viewpoint."))
    return E_FAIL;
  return complete && lowest ? S_OK : E_FAIL;
}

// How sheets and make-ups show. A view shows as the sketch that it is.
#include "KOV2DBoundingBox.h"
#include "KOVDftDisplay.h"
#include "KOVDftFormats.h"
#include "KOVDftModelToolbox.h"
#include "KOVRep.h"
#include "KOVStartup.h"

namespace {

const KOVStartup kFraming{"DrwFraming",
                          "DraftCatalog.feat",
                          kFeatureType,
                          {attr::List(attr::Real("ptliste")), attr::Boolean("availability", false),
                           attr::Boolean("status", false)}};

constexpr double kBorder = 10;
constexpr double kCentringMark = 5;  // on either side of the frame
constexpr KOVPen kFramePen{.width = 4};
// Fewer than three points enclose no area to clip to.
constexpr int kFewestFramePoints = 3;

/// The view's framing in the coordinates of its sheet; empty unless it is available.
std::vector<KOVMathPoint2D> FramingOnSheet(const KOVBaseUnknown_var& view) {
  const KOVIDftFramingDefinition_var framing = view;
  bool available = false;
  bool status = false;
  int count = 0;
  // An empty result means no clipping, so a view whose framing is absent, unavailable or
  // unreadable is drawn whole.
  if (!framing || FAILED(framing->GetFramingState(&available, &count, &status)) || !available ||
      count < kFewestFramePoints)
    return {};
  // Points are stored as x and y in turn, so four points need eight numbers.
  std::vector<double> coordinates(2 * static_cast<std::size_t>(count));
  if (FAILED(framing->GetFramePoints(count, coordinates.data()))) return {};
  const KOVDrwCoordConverter converter(view);
  std::vector<KOVMathPoint2D> polygon;
  // The polygon clips from outside the make-up, whose own bag does the mapping from view to sheet.
  // Its corners therefore have to be in sheet coordinates already.
  for (std::size_t i = 0; i < coordinates.size(); i += 2)
    polygon.push_back(converter.ViewToSheet({coordinates[i], coordinates[i + 1]}));
  return polygon;
}

// Wraps a view's make-up in a plain bag, or in a clipping one if the view has a framing. GetBounds
// reads the class of this bag to tell the two cases apart, so a change here affects the status it
// reports.
KOV2DRep_var RepOnSheet(const KOVBaseUnknown_var& view) {
  std::vector<KOVMathPoint2D> framing = FramingOnSheet(view);
  const KOV2DBagRep_var rep = framing.empty()
                                  ? KOVNew<KOV2DBagRep>()
                                  : KOV2DBagRep_var(KOVNew<KOV2DScissorBagRep>(std::move(framing)));
  rep->AddElement(KOVDftModelToolbox::FindMakeup(view));
  return rep;
}

void DrawPaperFrame(const KOVPaperSize& paper, KOV2DBagRep& rep) {
  const KOVMathBox2D frame{kBorder, kBorder, paper.width - kBorder, paper.height - kBorder};
  // Paper narrower or lower than two borders, 20 in all, has no room for a frame and gets no marks
  // either.
  if (frame.IsEmpty()) return;
  const std::array corners = frame.Corners();
  rep.AddCurve(KOVPolyline2D{{corners.begin(), corners.end()}, true}, kFramePen);
  // Puts a mark across the middle of each side. On paper of 297 by 210 the frame runs from (10,
  // 10) to (287, 200); the side at y = 10 has its middle at x = 148.5, and its mark goes from y =
  // 5 to y = 15.
  for (std::size_t side = 0; side < corners.size(); ++side) {
    const KOVMathVector2D along = corners[(side + 1) % corners.size()] - corners[side];
    const KOVMathPoint2D middle = corners[side] + 0.5 * along;
    const KOVMathVector2D across = kCentringMark * KOVDirectionAt(along.Angle() + kFullTurn / 4);
    rep.AddCurve(KOVSegment2D{middle - across, middle + across}, kFramePen);
  }
}

class KOVSheetVisu : public KOV2DGeoVisuAdapter {
  KOV_CLASS(KOVSheetVisu, KOVI2DGeoVisu, CodeExtension, "DrwSheetBase");

 public:
  KOV2DRep_var BuildRep() override {
    const KOVISheet_var sheet = this;
    if (!sheet) return nullptr;
    const auto rep = KOVNew<KOV2DBagRep>();
    // A sheet that does not answer KOVIDftSheetFormat is drawn without a frame. The frame is added
    // before the views.
    if (const KOVIDftSheetFormat_var format = this) DrawPaperFrame(format->GetPaperSize(), *rep);
    ForEachViewDrawn(sheet,
                     [&](const KOVBaseUnknown_var& view) { rep->AddChild(RepOnSheet(view)); });
    return rep;
  }

  /// The make-ups of the views, in the order that BuildRep adds them.
  std::optional<std::vector<KOVBaseUnknown_var>> GetLinkedElements() override {
    std::vector<KOVBaseUnknown_var> makeUps;
    if (const KOVISheet_var sheet = this) {
      ForEachViewDrawn(sheet, [&](const KOVBaseUnknown_var& view) {
        makeUps.push_back(KOVDftModelToolbox::FindMakeup(view));
      });
    }
    return makeUps;
  }

 private:
  /// The background view first, then the others in the sheet's order.
  template <class Visit>
  static void ForEachViewDrawn(const KOVISheet_var& sheet, Visit visit) {
    // The background view may also be in the sheet's list, so the loop skips it there; otherwise
    // it would be added twice. BuildRep and GetLinkedElements share this walk, which keeps their
    // orders the same.
    const KOVIView_var background = sheet->GetBackgroundView();
    visit(background);
    for (const KOVISpecObject_var& view : sheet->GetViewList()) {
      if (view != background) visit(view);
    }
  }
};

// Stands between a sheet and a view. Its bag carries the transformation from view to sheet, so the
// view below it can be drawn in its own coordinates.
class KOVMakeUpVisu : public KOV2DGeoVisuAdapter {
  KOV_CLASS(KOVMakeUpVisu, KOVI2DGeoVisu, CodeExtension, "DrwMakeUpBase");

 public:
  KOV2DRep_var BuildRep() override {
    const KOVIView_var view = View();
    if (!view) return nullptr;
    const auto rep = KOVNew<KOV2DBagRep>(KOVDrwCoordConverter(view).GetTransformation());
    rep->AddElement(view);
    return rep;
  }

  /// Its view.
  std::optional<std::vector<KOVBaseUnknown_var>> GetLinkedElements() override {
    std::vector<KOVBaseUnknown_var> views;
    if (const KOVIView_var view = View()) views.emplace_back(view);
    return views;
  }

 private:
  // Gives null both for an object that is no make-up and for one whose view cannot be had.
  // BuildRep then returns null and GetLinkedElements an empty list.
  KOVIView_var View() {
    const KOVIDftViewMakeUp_var makeUp = this;
    KOVIView_var view;
    if (!makeUp || FAILED(makeUp->GetView(static_cast<KOVIView**>(view.Out())))) return nullptr;
    return view;
  }
};

class KOVViewVisuBounds : public KOVIDibVisu2DBE {
  KOV_CLASS(KOVViewVisuBounds, KOVIDibVisu2DBE, CodeExtension, "DrwViewBase", "DrwDetail");

 public:
  HRESULT GetBounds(int& status, float& xMin, float& xMax, float& yMin, float& yMax) override {
    // Without a make-up there is nothing to put in the bag, and the caller gets a failure instead
    // of an empty box.
    if (!KOVDftModelToolbox::FindMakeup(this)) return E_FAIL;
    const KOV2DRep_var rep = RepOnSheet(this);
    const KOV2DBoundingBox box(rep->GetBoundingElement());
    // Set before the early return: an empty view succeeds with kEmpty and leaves the four bounds
    // untouched, so callers must look at the status before they use them.
    status = kEmpty;
    if (box.IsEmpty()) return S_OK;
    status = Is<KOV2DScissorBagRep>(rep) ? kFramed : kBounded;
    xMin = box.xMin;
    xMax = box.xMax;
    yMin = box.yMin;
    yMax = box.yMax;
    return S_OK;
  }
};

}  // namespace

// The sheet and make-up classes serve the same interface; the types named in their KOV_CLASS lines
// decide which one answers.
KOV_REGISTER_BOA(KOVI2DGeoVisu, KOVSheetVisu);
KOV_REGISTER_BOA(KOVI2DGeoVisu, KOVMakeUpVisu);
KOV_REGISTER_BOA(KOVIDibVisu2DBE, KOVViewVisuBounds);

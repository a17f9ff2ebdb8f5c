/*
 * Gives section, projection, detail and broken-line operators their callout strokes and label
 * positions, and works out the plane that an operator gives its view. An operator stores a link to
 * its reference view and a figure made of two points, and the rest is derived from these at each
 * call. The shared base class reads both and converts lengths on paper to the view's scale.
 * PlaneDefinedBy starts from the plane of the reference view, so that link must be set before it
 * is called.
 */
#include "KOVDrwOperators.h"

#include "../annotations/KOVDrwAnnotations.h"
#include "KOVDrawingModel.h"
#include "ties/KOVIDetail.h"
#include "ties/KOVIDrwBrokenLines.h"
#include "ties/KOVIDrwCalloutSpec.h"
#include "ties/KOVIProjection.h"
#include "ties/KOVISection.h"
#include "ties/LifeCycleObject.h"

namespace {

constexpr const char* kCatalog = "DraftCatalog.feat";

// In millimetres on paper.
constexpr double kArrowLength = 10;
constexpr double kLabelDistance = 4;

// The operators below derive from this start-up and so have the link and the figure; only the
// section adds an attribute of its own.
const KOVStartup kOperator{"DrwOperator",
                           kCatalog,
                           kFeatureType,
                           {attr::Link("ReferenceView"), attr::List(attr::Real("Figure"))}};
const KOVStartup kDetailOperator{"DrwDetailOperator", kCatalog, "DrwOperator"};
const KOVStartup kSectionOperator{
    "DrwSectionOperator", kCatalog, "DrwOperator", {attr::Integer("Kind")}};
const KOVStartup kProjectionOperator{"DrwProjectionOperator", kCatalog, "DrwOperator"};
const KOVStartup kBrokenLines{"DrwBrokenLines", kCatalog, "DrwOperator"};

/// Turns a plane about its line that crosses `sight`, until it faces one who looks along `sight`.
KOVMathPlane Unfolded(const KOVMathPlane& plane, const KOVMathDirection2D& sight) {
  // The sight must have length 1. For sight (1, 0) the turn is the normal minus u, so the new u is
  // the old normal, v stays, and the new normal is the old -u, facing the one who looks. The
  // origin does not move.
  const KOVMathVector turn = plane.Normal() + -sight.x * plane.u + -sight.y * plane.v;
  return {plane.origin, plane.u + sight.x * turn, plane.v + sight.y * turn};
}

class KOVOperatorExt : public KOVBaseUnknown {
 public:
  using Stroke = KOVIDrwCalloutSpec::Stroke;

  KOVIView_var GetView() { return Self().Target(kReferenceView); }

  HRESULT SetView(const KOVIView_var& view) {
    // A null view clears the link instead of storing an empty one.
    return view ? Self().SetSpecObject(kReferenceView, view) : Self().Unset(kReferenceView);
  }

  // A callout is drawn in the dress-up of the reference view, so without that view it has no
  // support.
  KOVBaseUnknown_var GetCalloutSupport() {
    const KOVIView_var view = GetView();
    return view ? view->GetDressUp() : nullptr;
  }

 protected:
  KOVFeature& Self() const { return KOVFeature::Of(this); }
  KOVFigure Figure() const { return KOVFigure(Self()); }

  /// One millimetre on paper, in the reference view.
  double Millimetre() const {
    const KOVFeature* view = Self().Target(kReferenceView);
    // Lengths meant for paper are multiplied by this. Without a reference view there is no scale
    // to apply, and they are taken as they are.
    return view != nullptr ? PaperMillimetre(*view) : 1;
  }

  Stroke ArrowInto(const KOVMathPoint2D& tip, const KOVMathDirection2D& direction) const {
    // The shaft starts 10 mm behind the tip and ends at it, so the tip is where the arrow points
    // and not its middle.
    return {{tip - kArrowLength * Millimetre() * direction, tip}, true};
  }
  KOVMathPoint2D BehindArrow(const KOVMathPoint2D& tip, const KOVMathDirection2D& direction) const {
    // 14 mm behind the tip, which is 4 mm beyond the tail, in line with the arrow.
    return tip - (kArrowLength + kLabelDistance) * Millimetre() * direction;
  }
};

class KOVDetailOperatorExt : public KOVOperatorExt {
  KOV_CLASS(KOVDetailOperatorExt, KOVBaseUnknown, CachedExtension, "DrwDetailOperator");

 public:
  bool IsClipping() { return Figure().Length() > 0; }

  std::vector<Stroke> GetCalloutStrokes() {
    // The figure runs from the centre to the rim, so its length is the radius.
    return {{KOVFlatten(KOVArc2D{Figure().from, Figure().Length()})}};
  }
  std::vector<KOVMathPoint2D> GetLabelPositions() {
    // The label lies on a circle 4 mm wider on paper, an eighth of a turn round from its start, so
    // it clears the ring at every radius.
    const KOVArc2D ring{Figure().from, Figure().Length() + kLabelDistance * Millimetre()};
    return {ring.At(kFullTurn / 8)};
  }
};

class KOVSectionOperatorExt : public KOVOperatorExt {
  KOV_CLASS(KOVSectionOperatorExt, KOVBaseUnknown, CachedExtension, "DrwSectionOperator");

 public:
  std::vector<Stroke> GetCalloutStrokes() {
    const KOVFigure line = Figure();
    // The cutting line, with an arrow at either end that points to its left. PlaneDefinedBy takes
    // the same direction as the line of sight, so the two have to change together.
    return {
        {{line.from, line.to}}, ArrowInto(line.from, line.Left()), ArrowInto(line.to, line.Left())};
  }
  std::vector<KOVMathPoint2D> GetLabelPositions() {
    const KOVFigure line = Figure();
    return {BehindArrow(line.from, line.Left()), BehindArrow(line.to, line.Left())};
  }
};

class KOVProjectionOperatorExt : public KOVOperatorExt {
  KOV_CLASS(KOVProjectionOperatorExt, KOVBaseUnknown, CachedExtension, "DrwProjectionOperator");

 public:
  // The figure starts at the tip, so the arrow ends there and its shaft lies on the side away from
  // the view.
  std::vector<Stroke> GetCalloutStrokes() { return {ArrowInto(Figure().from, Figure().Along())}; }
  std::vector<KOVMathPoint2D> GetLabelPositions() {
    return {BehindArrow(Figure().from, Figure().Along())};
  }
};

class KOVBrokenLinesExt : public KOVOperatorExt {
  KOV_CLASS(KOVBrokenLinesExt, KOVBaseUnknown, CachedExtension, "DrwBrokenLines");

 public:
  /// The two edges of the band, as high as what the view shows.
  std::vector<Stroke> GetCalloutStrokes() {
    // A break belongs to the view that it interrupts, so the box comes from its father and not
    // from a reference view.
    const KOVIDrwResult_var result = Self().Father();
    const KOVIHlrView_var generated = result ? result->GetResult() : nullptr;
    const std::optional<KOVDraftingBox2D> box = generated ? generated->GetBox() : std::nullopt;
    // Until the view has a generated box there is no height to draw the edges at, and the callout
    // has no strokes.
    if (!box) return {};
    const auto edge = [&](double x) { return Stroke{{{x, box->yMin}, {x, box->yMax}}}; };
    return {edge(Figure().from.x), edge(Figure().to.x)};
  }
  std::vector<KOVMathPoint2D> GetLabelPositions() { return {}; }
};

/// No callout outlives what it stands for.
class KOVOperatorLifeCycleExt : public LifeCycleObject {
  KOV_CLASS(KOVOperatorLifeCycleExt, LifeCycleObject, CachedExtension, "DrwOperator");

 public:
  void remove(int /*closing*/) override {
    KOVFeature& self = KOVFeature::Of(this);
    for (const KOVBaseUnknown_var& user : self.ListPointingObjects(KOVISpecObject::ClassId())) {
      // Other features may point at the operator too, such as the view that holds it, so only
      // callouts are deleted.
      if (IsKindOf(user, "DrwCalloutBase")) KOVFEDelete(user);
    }
    // Comes last, because the callouts are found through their links to this operator.
    self.Erase();
  }
};

}  // namespace

// Each operator class is tied twice: to the interface of its own kind, which PlaneDefinedBy tests
// for, and to KOVIDrwCalloutSpec, which callouts are created from.
KOV_REGISTER_TIE(KOVIDetail, KOVDetailOperatorExt);
KOV_REGISTER_TIE(KOVIDrwCalloutSpec, KOVDetailOperatorExt);
KOV_REGISTER_TIE(KOVISection, KOVSectionOperatorExt);
KOV_REGISTER_TIE(KOVIDrwCalloutSpec, KOVSectionOperatorExt);
KOV_REGISTER_TIE(KOVIProjection, KOVProjectionOperatorExt);
KOV_REGISTER_TIE(KOVIDrwCalloutSpec, KOVProjectionOperatorExt);
KOV_REGISTER_TIE(KOVIDrwBrokenLines, KOVBrokenLinesExt);
KOV_REGISTER_TIE(KOVIDrwCalloutSpec, KOVBrokenLinesExt);
KOV_REGISTER_BOA(LifeCycleObject, KOVOperatorLifeCycleExt);

std::optional<KOVMathPlane> PlaneDefinedBy(const KOVFeature& definition) {
  const KOVIGenerSpec_var reference = definition.Target(kReferenceView);
  if (!reference) return std::nullopt;
  KOVMathPlane plane = reference->GetProjectionPlane();
  const KOVFigure figure(definition);
  if (Is<KOVIProjection>(&definition)) return Unfolded(plane, figure.Along());
  // A detail shows the same view of the model as its reference, so it takes that plane unchanged.
  if (!Is<KOVISection>(&definition)) return plane;

  // The plane of a section is the cutting plane itself.
  const KOVMathDirection2D sight = figure.Left();
  // The signed distance of the cutting line from the view's origin, measured along the sight. With
  // sight (0, 1) and a line at y = 30 it is 30, whichever point of the line is used.
  const double depth = sight.Dot(figure.from - KOVMathPoint2D{});
  // The origin is moved while u and v are still those of the reference view, in which the sight is
  // expressed; Unfolded then turns the plane about its new place.
  plane.origin = plane.origin + depth * (sight.x * plane.u + sight.y * plane.v);
  return Unfolded(plane, sight);
}

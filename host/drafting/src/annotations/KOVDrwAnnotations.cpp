/*
 * Holds what the annotations of a drawing have in common: their stored form, how they join a
 * dress-up, and helpers for paper scale, arrowheads and number text. An annotation keeps its
 * points as x, y pairs in the flat list "Points", which PointOf reads and SetPoints rewrites as a
 * whole. CreateAnnotation and AttachToView both find the dress-up through DressUpOf and hand the
 * annotation to its AddElement.
 */
#include "KOVDrwAnnotations.h"

#include "KOVDftModelToolbox.h"
#include "KOVModelEvents.h"
#include "ties/KOVI2DTransformable.h"
#include "ties/KOVIDbiPrivateViewElt.h"

namespace {

constexpr double kArrowLength = 3;
constexpr double kArrowHalfWidth = 0.5;

const KOVStartup kAnnotation{
    "DrwAnnotation", "DraftCatalog.feat", "GraphicFeature", {attr::List(attr::Real("Points"))}};

// A view answers with its dress-up. Any other owner must offer the dress-up interface itself, or
// the result is null.
KOVIDrwDressUp_var DressUpOf(const KOVBaseUnknown_var& owner) {
  const KOVIView_var view = owner;
  return view ? view->GetDressUp() : KOVIDrwDressUp_var(owner);
}

class KOVDrwAnnotationExt : public KOVBaseUnknown {
  KOV_CLASS(KOVDrwAnnotationExt, KOVBaseUnknown, CachedExtension, "DrwAnnotation");

 public:
  HRESULT AttachToView(const KOVBaseUnknown_var& view) {
    const KOVIDrwDressUp_var dressUp = DressUpOf(view);
    KOVFeature& self = KOVFeature::Of(this);
    if (!dressUp || KOVDocumentOf(dressUp) != self.Document()) return E_INVALIDARG;
    // The checks come first, so a refused call leaves the annotation where it was. It is detached
    // only from a different father.
    if (dressUp != self.Father()) self.Detach();
    return dressUp->AddElement(&self);
  }

  HRESULT Transform(const KOVMathTransformation2D& map) {
    KOVFeature& self = KOVFeature::Of(this);
    if (map.Determinant() == 0) return E_INVALIDARG;
    std::vector<KOVMathPoint2D> points;
    // Positions count from 1, so six numbers give positions 1 to 3. With five the loop ends after
    // position 2, as 2 * 3 is more than 5.
    for (int position = 1; 2 * position <= self.GetListSize("Points"); ++position) {
      points.push_back(map * PointOf(self, position));
    }
    return SetPoints(self, points);
  }
};

}  // namespace

KOV_REGISTER_TIE(KOVIDbiPrivateViewElt, KOVDrwAnnotationExt);
KOV_REGISTER_TIE(KOVI2DTransformable, KOVDrwAnnotationExt);

double PaperMillimetre(const KOVFeature& annotation) {
  // The search starts at the annotation and climbs through its fathers until a make-up has a
  // positive scale. At a scale of 0.5 a paper millimetre is 1 / 0.5 = 2 units long.
  for (const KOVFeature* above = &annotation; above != nullptr; above = above->Father()) {
    double scale = 0;
    const KOVIDftViewMakeUp_var makeUp = KOVDftModelToolbox::FindMakeup(above);
    if (makeUp && SUCCEEDED(makeUp->GetScale(&scale)) && scale > 0) return 1 / scale;
  }
  return 1;
}

KOV2DRep_var ArrowheadRep(const KOVMathPoint2D& tip, const KOVMathDirection2D& direction,
                          double millimetre, const KOVPen& pen) {
  // With a millimetre of 2, a tip at (10, 0) and the direction (1, 0), the base is at (4, 0) and
  // the two back corners are at (4, 1) and (4, -1).
  const KOVMathPoint2D base = tip - kArrowLength * millimetre * direction;
  const KOVMathVector2D wing =
      kArrowHalfWidth * millimetre * KOVMathVector2D{-direction.y, direction.x};
  return KOVNew<KOV2DAreaRep>(std::vector{tip, base + wing, base - wing}, pen);
}

KOVMathPoint2D PointOf(const KOVFeature& annotation, int position) {
  return {annotation.GetDouble("Points", 2 * position - 1),
          annotation.GetDouble("Points", 2 * position)};
}

HRESULT SetPoints(KOVFeature& annotation, std::span<const KOVMathPoint2D> points) {
  std::vector<double> numbers;
  for (const KOVMathPoint2D& point : points) {
    // One number that is not finite refuses the whole set before anything is written.
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return E_INVALIDARG;
    numbers.insert(numbers.end(), {point.x, point.y});
  }
  const HRESULT status = annotation.SetDoubles("Points", numbers);
  KOVDibVisuEventsToolbox::DispatchModify(&annotation);
  return status;
}

KOVFeature_var CreateAnnotation(const KOVBaseUnknown_var& owner, std::string_view lateType) {
  const KOVIDrwDressUp_var dressUp = DressUpOf(owner);
  if (!dressUp) return nullptr;
  KOVFeature_var annotation =
      KOVFeature::Create(lateType, KOVFeature::Of(dressUp.Get()).Container());
  // An annotation that the dress-up does not take is erased, or it would stay in the container
  // without a father.
  if (annotation && FAILED(dressUp->AddElement(annotation))) {
    annotation->Erase();
    return nullptr;
  }
  return annotation;
}

KOVUnicodeString ShortNumber(double number) {
  // From 2^52 on a number is whole, and a hundred times it may overflow.
  constexpr double kWhole = 0x1p52;
  // 12.346 becomes 1235 / 100 and then "12.350000", which the lines below trim to "12.35".
  KOVUnicodeString text =
      std::to_string(std::abs(number) < kWhole ? std::round(number * 100) / 100 : number);
  // to_string writes a finite number with six decimals, so the trim stops at the point at the
  // latest: "100.000000" becomes "100." and then "100".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

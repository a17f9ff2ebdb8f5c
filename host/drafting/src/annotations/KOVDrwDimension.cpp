// A length dimension. Its points are the two that it measures, and one on its dimension line.
#include "KOVDrwAnnotations.h"
#include "ties/KOVIDrwDimDimension.h"

namespace {

// In millimetres on paper.
constexpr double kExtensionGap = 1;
constexpr double kExtensionOverrun = 2;
constexpr double kValueGap = 1;

const KOVStartup kDimension{"DrwDimension", "DraftCatalog.feat", "DrwAnnotation"};

// Draws the dimension anew from its three points and stores no value, so the text follows the
// points whenever they are moved or transformed.
class KOVDrwDimensionExt : public KOV2DGeoVisuAdapter {
  KOV_CLASS(KOVDrwDimensionExt, KOVI2DGeoVisu, CachedExtension, "DrwDimension");

 public:
  KOVDrwDimensionKind GetKind() { return KOVDrwDimensionKind::Length; }
  double GetValue() { return (Point(2) - Point(1)).Norm(); }

  KOV2DRep_var BuildRep() override {
    const double length = GetValue();
    // Two equal points give no direction, and the division below would be by zero.
    if (length == 0) return nullptr;
    const double millimetre = PaperMillimetre(KOVFeature::Of(this));
    KOVPen pen = KOVPen::Of(this);
    pen.width = kThinPen.width;

    const KOVMathDirection2D along = 1 / length * (Point(2) - Point(1));
    const KOVMathDirection2D left{-along.y, along.x};
    // Only the distance of the third point across the measured line counts. For (0, 0), (10, 0)
    // and (3, 5) it is 5, and the 3 has no effect. It is negative to the right of the way from
    // point 1 to point 2.
    const double distance = left.Dot(Point(3) - Point(1));
    const KOVMathVector2D offset = distance * left;
    // One paper millimetre towards the side of the dimension line. copysign picks a side even at a
    // distance of zero, so the extension lines still get a direction.
    const KOVMathVector2D outward = std::copysign(millimetre, distance) * left;

    const auto bag = KOVNew<KOV2DBagRep>();
    bag->AddCurve(KOVSegment2D{Point(1) + offset, Point(2) + offset}, pen);
    // Each extension line starts a gap away from the measured point and runs past the dimension
    // line: from 1 to 7 for a distance of 5 at a millimetre of 1. The arrowheads point away from
    // each other.
    for (const auto& [end, direction] : {std::pair{Point(1), -along}, std::pair{Point(2), along}}) {
      bag->AddCurve(
          KOVSegment2D{end + kExtensionGap * outward, end + offset + kExtensionOverrun * outward},
          pen);
      bag->AddChild(ArrowheadRep(end + offset, direction, millimetre, pen));
    }

    // The value reads from the bottom or from the right of the sheet.
    const bool forward = along.x > 0 || (along.x == 0 && along.y > 0);
    const KOVMathPoint2D middle = Point(1) + offset + length / 2 * along;
    // A dimension from (10, 0) to (0, 0) is not forward, so both its direction and its side are
    // turned round: the text has an angle of 0 and stands above the line.
    bag->AddText({.text = ShortNumber(length),
                  .anchor = middle + kValueGap * millimetre * (forward ? left : -left),
                  .height = kTextHeight * millimetre,
                  .angle = (forward ? along : -along).Angle(),
                  .alignment = 0.5},
                 pen);
    return bag;
  }

 private:
  KOVMathPoint2D Point(int position) const { return PointOf(KOVFeature::Of(this), position); }
};

}  // namespace

KOV_REGISTER_BOA(KOVI2DGeoVisu, KOVDrwDimensionExt);
KOV_REGISTER_TIE(KOVIDrwDimDimension, KOVDrwDimensionExt);

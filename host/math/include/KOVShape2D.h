// The curves of a drawing, as plain values.
#pragma once

#include <numbers>
#include <variant>
#include <vector>

#include "KOVMath2D.h"

// As in KOVStatus.h, which this service does not see: the short names live in the namespace KOV.
namespace KOV {}
#ifdef KOV_OWN_BUILD
using namespace KOV;
#endif

namespace KOV {
constexpr double kFullTurn = 2 * std::numbers::pi;
}

struct KOVSegment2D {
  KOVMathPoint2D start;
  KOVMathPoint2D end;
  bool operator==(const KOVSegment2D&) const = default;
};

struct KOVPolyline2D {
  std::vector<KOVMathPoint2D> points;
  bool closed = false;
  bool operator==(const KOVPolyline2D&) const = default;
};

/// Runs counterclockwise from `start` to `end`, which is the greater. By default a whole circle.
struct KOVArc2D {
  KOVMathPoint2D centre;
  double radius = 0;
  double start = 0;
  double end = KOV::kFullTurn;

  KOVMathPoint2D At(double angle) const { return centre + radius * KOVDirectionAt(angle); }
  bool operator==(const KOVArc2D&) const = default;
};

/// Like an arc; `radiusX` lies along the direction `angle`, from which the parameters count.
struct KOVEllipse2D {
  KOVMathPoint2D centre;
  double radiusX = 0;
  double radiusY = 0;
  double angle = 0;
  double start = 0;
  double end = KOV::kFullTurn;

  /// Takes the unit circle onto the ellipse.
  KOVMathTransformation2D Frame() const {
    const KOVMathDirection2D axis = KOVDirectionAt(angle);
    return {radiusX * axis, radiusY * KOVMathVector2D{-axis.y, axis.x}, centre};
  }
  KOVMathPoint2D At(double parameter) const {
    return Frame() * KOVMathPoint2D{std::cos(parameter), std::sin(parameter)};
  }
  bool operator==(const KOVEllipse2D&) const = default;
};

/// A smooth curve through its control points.
struct KOVSpline2D {
  std::vector<KOVMathPoint2D> points;
  bool operator==(const KOVSpline2D&) const = default;
};

using KOVShape2D =
    std::variant<KOVMathPoint2D, KOVSegment2D, KOVPolyline2D, KOVArc2D, KOVEllipse2D, KOVSpline2D>;

/// Whether the map scales alike in all directions.
bool KOVIsSimilarity(const KOVMathTransformation2D& map);

/// The exact image. An arc that is not scaled alike in all directions becomes an ellipse.
KOVShape2D KOVTransformed(const KOVShape2D& shape, const KOVMathTransformation2D& map);

/// Points on the shape, from its start to its end, so close that their chords can stand for it.
std::vector<KOVMathPoint2D> KOVFlatten(const KOVShape2D& shape);

KOVMathBox2D KOVBounds(const KOVShape2D& shape);

/// The pieces of the shape that lie in the polygon: the shape itself when all of it does.
std::vector<KOVShape2D> KOVClip(const KOVShape2D& shape,
                                const std::vector<KOVMathPoint2D>& polygon);

bool KOVIsInside(const KOVMathPoint2D& point, const std::vector<KOVMathPoint2D>& polygon);

/// One visitor from several lambdas: `std::visit(KOVCases{[](const KOVArc2D&) {...}, ...}, shape)`.
template <class... Cases>
struct KOVCases : Cases... {
  using Cases::operator()...;
};
template <class... Cases>
KOVCases(Cases...) -> KOVCases<Cases...>;

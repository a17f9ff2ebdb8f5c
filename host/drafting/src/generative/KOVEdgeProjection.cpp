/*
 * Cuts each straight edge of a part down to the pieces a view shows, and turns those into segments
 * or points in the plane of the view. ProjectEdges projects the ends of an edge, and
 * ShownStretches then narrows the edge by section, window and breaks, in that order. What is left
 * is kept as shares of the edge from 0 to 1, so that heights in space and places in the image can
 * be intersected with one another. Pieces already drawn are dropped last.
 */
#include "KOVEdgeProjection.h"

#include <cmath>
#include <set>

#include "KOVDrwOperators.h"

namespace {

/// A stretch of an edge, from 0 at its start to 1 at its end.
struct Stretch {
  double from = 0;
  double to = 1;

  // A stretch of one point, with `from` equal to `to`, is not empty: it is what a cut leaves of an
  // edge that pierces the plane.
  bool IsEmpty() const { return from > to; }
  Stretch Within(const Stretch& other) const {
    return {std::max(from, other.from), std::min(to, other.to)};
  }
};

// Runs backwards, so that it stays empty whatever stretch within 0 to 1 it is intersected with.
constexpr Stretch kNowhere{1, 0};

/// Where a quantity that runs evenly from `start` to `end` is at most 0.
Stretch NotPositive(double start, double end) {
  const bool startsInside = start <= kModelTolerance;
  const bool endsInside = end <= kModelTolerance;
  if (startsInside == endsInside) return startsInside ? Stretch{} : kNowhere;
  // From -1 to 3 the crossing is -1 / -4 = 0.25, which gives 0 to 0.25. The clamp is for an end
  // that is inside by tolerance only: from 5e-8 to 1 the quotient is just below 0.
  const double crossing = std::clamp(start / (start - end), 0.0, 1.0);
  return startsInside ? Stretch{0, crossing} : Stretch{crossing, 1};
}

Stretch InCircle(const KOVSegment2D& segment, const KOVArc2D& circle) {
  const KOVMathVector2D way = segment.end - segment.start;
  const KOVMathVector2D toCentre = circle.centre - segment.start;
  const double length = way.Norm();
  if (length < kModelTolerance) return toCentre.Norm() <= circle.radius ? Stretch{} : kNowhere;
  const double distance = std::abs(way.Cross(toCentre)) / length;
  // Also keeps the root below from a negative number.
  if (distance > circle.radius) return kNowhere;
  const double nearest = way.Dot(toCentre) / length;
  const double halfChord = std::sqrt(circle.radius * circle.radius - distance * distance);
  // For a segment from (0, 0) to (10, 0) and a circle of radius 5 round (5, 3), the distance is 3
  // and half the chord 4, so the result is 0.1 to 0.9. It can reach beyond 0 and 1; the caller
  // intersects it with a stretch that does not.
  return {(nearest - halfChord) / length, (nearest + halfChord) / length};
}

std::vector<Stretch> ShownStretches(const KOVMathPoint& start, const KOVMathPoint& end,
                                    const KOVSegment2D& image, const KOVProjectionRecipe& recipe) {
  Stretch shown;
  if (recipe.section) {
    const double startHeight = recipe.plane.Normal().Dot(start - recipe.plane.origin);
    const double endHeight = recipe.plane.Normal().Dot(end - recipe.plane.origin);
    shown = NotPositive(startHeight, endHeight);
    if (recipe.section == KOVDrwSectionKind::Cut) {
      // Both conditions together leave the height 0: a single share for an edge through the plane,
      // the whole edge for one that lies in it.
      shown = shown.Within(NotPositive(-startHeight, -endHeight));
    }
  }
  if (recipe.window) shown = shown.Within(InCircle(image, *recipe.window));

  std::vector stretches{shown};
  for (const KOVProjectionRecipe::Band& band : recipe.breaks) {
    // A band hides what lies between its sides. An image from x = 0 to 10 with a band from 4 to 6
    // keeps 0 to 0.4 and 0.6 to 1.
    const Stretch left = NotPositive(image.start.x - band.left, image.end.x - band.left);
    const Stretch right = NotPositive(band.right - image.start.x, band.right - image.end.x);
    std::vector<Stretch> outside;
    for (const Stretch& stretch : stretches) {
      outside.insert(outside.end(), {stretch.Within(left), stretch.Within(right)});
    }
    std::erase_if(outside, std::mem_fn(&Stretch::IsEmpty));
    stretches = std::move(outside);
  }
  std::erase_if(stretches, std::mem_fn(&Stretch::IsEmpty));
  return stretches;
}

using Cell = std::pair<double, double>;

bool IsFinite(const KOVSegment2D& piece) {
  return std::isfinite(piece.start.x) && std::isfinite(piece.start.y) &&
         std::isfinite(piece.end.x) && std::isfinite(piece.end.y);
}

Cell CellOf(const KOVMathPoint2D& point) {
  return {std::round(point.x / kModelTolerance), std::round(point.y / kModelTolerance)};
}

}  // namespace

// Nine numbers for the plane, one for the section, three for the circle and two for each band. The
// places of absent parts are filled too, so a number has the same meaning in every list.
std::vector<double> KOVProjectionRecipe::Numbers() const {
  const auto& [o, u, v] = plane;
  const KOVArc2D circle = window.value_or(KOVArc2D{});
  std::vector<double> numbers{o.x, o.y, o.z, u.x, u.y, u.z, v.x, v.y, v.z};
  numbers.push_back(section ? static_cast<int>(*section) : -1);
  numbers.insert(numbers.end(), {circle.centre.x, circle.centre.y, circle.radius});
  for (const Band& band : breaks) numbers.insert(numbers.end(), {band.left, band.right});
  return numbers;
}

std::vector<KOVShape2D> ProjectEdges(const KOVList<KOVIPartEdge_var>& edges,
                                     const KOVProjectionRecipe& recipe) {
  std::vector<KOVShape2D> shapes;
  std::set<std::pair<Cell, Cell>> drawn;
  for (const KOVIPartEdge_var& edge : edges) {
    const KOVMathPoint start = edge->GetStart();
    const KOVMathPoint end = edge->GetEnd();
    const KOVSegment2D image{recipe.plane.Project(start), recipe.plane.Project(end)};
    const auto at = [&](double share) {
      // The end is returned as it is, since the sum could miss it by a rounding error.
      return share == 1 ? image.end : image.start + share * (image.end - image.start);
    };
    for (const Stretch& stretch : ShownStretches(start, end, image, recipe)) {
      const KOVSegment2D piece{at(stretch.from), at(stretch.to)};
      // A piece that is not finite has no place in the view, and would leave the set of cells
      // drawn without an order, so that the edges after it could be taken for ones drawn.
      if (!IsFinite(piece)) continue;
      const Cell first = CellOf(piece.start);
      const Cell last = CellOf(piece.end);
      if (first == last && recipe.section != KOVDrwSectionKind::Cut) continue;
      // The lower cell goes first, so that an edge and its reverse count as the same.
      if (!drawn.emplace(std::min(first, last), std::max(first, last)).second) continue;
      shapes.push_back(first == last ? KOVShape2D(piece.start) : KOVShape2D(piece));
    }
  }
  return shapes;
}

#include "KOVShape2D.h"

#include <optional>

namespace {

using Points = std::vector<KOVMathPoint2D>;

constexpr int kChordsPerTurn = 144;
constexpr int kChordsPerSpan = 24;
constexpr double kRelativeTolerance = 1e-12;
// How far beyond its ends, as a share of its length, an edge is taken to reach by a crossing.
constexpr double kEdgeMargin = 1e-3;

Points Mapped(Points points, const KOVMathTransformation2D& map) {
  for (KOVMathPoint2D& point : points) point = map * point;
  return points;
}

KOVEllipse2D AsEllipse(const KOVArc2D& arc) {
  return {arc.centre, arc.radius, arc.radius, 0, arc.start, arc.end};
}

KOVArc2D MappedArc(const KOVArc2D& arc, const KOVMathTransformation2D& map) {
  const double start = map.u.Angle() + (map.Determinant() < 0 ? -arc.end : arc.start);
  return {map * arc.centre, arc.radius * map.u.Norm(), start, start + (arc.end - arc.start)};
}

// The images of the axes are conjugate diameters; a shift of the parameter makes them axes again.
KOVEllipse2D MappedEllipse(const KOVEllipse2D& ellipse, const KOVMathTransformation2D& map) {
  const KOVMathTransformation2D frame = map * ellipse.Frame();
  const double shift =
      KOVIsSimilarity(map)
          ? 0
          : std::atan2(2 * frame.u.Dot(frame.v), frame.u.Dot(frame.u) - frame.v.Dot(frame.v)) / 2;
  const KOVMathTransformation2D axes = frame * KOVMathTransformation2D::Placement({}, shift);
  const double start = axes.Determinant() < 0 ? shift - ellipse.end : ellipse.start - shift;
  return {axes.origin,    axes.u.Norm(), axes.v.Norm(),
          axes.u.Angle(), start,         start + (ellipse.end - ellipse.start)};
}

/// The same angle, in the turn that begins at `start`.
double AngleFrom(double start, double angle) {
  return angle - kFullTurn * std::floor((angle - start) / kFullTurn);
}

Points Chords(const KOVEllipse2D& ellipse) {
  const double sweep = ellipse.end - ellipse.start;
  const int count = std::max(1, static_cast<int>(std::ceil(sweep / kFullTurn * kChordsPerTurn)));
  Points points;
  for (int step = 0; step <= count; ++step)
    points.push_back(ellipse.At(ellipse.start + sweep * step / count));
  return points;
}

// Cubic spans whose tangent at each control point runs from its predecessor to its successor.
Points Chords(const KOVSpline2D& spline) {
  const Points& p = spline.points;
  if (p.size() < 2) return p;
  const auto tangent = [&](std::size_t i) {
    return 0.5 * (p[std::min(i + 1, p.size() - 1)] - p[i == 0 ? 0 : i - 1]);
  };
  Points points;
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    for (int step = 0; step < kChordsPerSpan; ++step) {
      const double t = static_cast<double>(step) / kChordsPerSpan;
      points.push_back(p[i] + t * t * (3 - 2 * t) * (p[i + 1] - p[i]) +
                       t * (1 - t) * (1 - t) * tangent(i) - t * t * (1 - t) * tangent(i + 1));
    }
  }
  points.push_back(p.back());
  return points;
}

KOVMathBox2D BoxAround(const KOVEllipse2D& ellipse) {
  KOVMathBox2D box;
  box.Grow(ellipse.At(ellipse.start));
  box.Grow(ellipse.At(ellipse.end));
  const KOVMathTransformation2D frame = ellipse.Frame();
  for (double extreme : {std::atan2(frame.v.x, frame.u.x), std::atan2(frame.v.y, frame.u.y)}) {
    for (double parameter : {extreme, extreme + std::numbers::pi}) {
      if (AngleFrom(ellipse.start, parameter) <= ellipse.end) box.Grow(ellipse.At(parameter));
    }
  }
  return box;
}

template <class Visit>
void ForEachEdge(const Points& polygon, Visit visit) {
  for (std::size_t i = 0; i < polygon.size(); ++i)
    visit(polygon[i], polygon[(i + 1) % polygon.size()]);
}

struct Interval {
  double start;
  double end;
};

/// Hands `keep` the stretches of a curve that lie in the polygon, in order. `cuts` holds the
/// parameters of its two ends and of every point where it may cross an edge.
template <class PointAt, class Keep>
void VisitInnerStretches(std::vector<double>& cuts, const Points& polygon, PointAt at, Keep keep) {
  std::ranges::sort(cuts);
  std::optional<Interval> open;
  for (std::size_t i = 1; i < cuts.size(); ++i) {
    const bool continues = open && open->end == cuts[i - 1];
    const bool negligible = cuts[i] - cuts[i - 1] <= kRelativeTolerance;
    if (negligible ? !continues : !KOVIsInside(at((cuts[i - 1] + cuts[i]) / 2), polygon)) continue;
    if (continues) {
      open->end = cuts[i];
    } else {
      if (open) keep(*open);
      open = Interval{cuts[i - 1], cuts[i]};
    }
  }
  if (open) keep(*open);
}

template <class PointAt>
std::vector<Interval> InnerStretches(std::vector<double> cuts, const Points& polygon, PointAt at) {
  std::vector<Interval> stretches;
  VisitInnerStretches(cuts, polygon, at,
                      [&](const Interval& stretch) { stretches.push_back(stretch); });
  return stretches;
}

/// Whether the segment lies so far above or below the polygon that no point of it can be inside
/// the polygon or on its edges. Above or below, no edge spans a point's height, so the test of
/// KOVIsInside answers this by comparisons alone, free of rounding.
bool PassesWidelyOver(const KOVSegment2D& segment, const Points& polygon) {
  KOVMathBox2D box;
  for (const KOVMathPoint2D& corner : polygon) box.Grow(corner);
  const double margin = 1e-9 * ((box.xMax - box.xMin) + (box.yMax - box.yMin));
  if (!(margin > 0)) return false;
  const auto [low, high] = std::minmax(segment.start.y, segment.end.y);
  return low > box.yMax + margin || high < box.yMin - margin;
}

/// Hands `keep` the pieces of the segment in the polygon, in order.
template <class Keep>
void ClipSegment(const KOVSegment2D& segment, const Points& polygon, Keep keep) {
  if (PassesWidelyOver(segment, polygon)) return;
  const KOVMathVector2D along = segment.end - segment.start;
  std::vector<double> cuts;
  cuts.reserve(polygon.size() + 2);
  cuts.assign({0, 1});
  ForEachEdge(polygon, [&](const KOVMathPoint2D& a, const KOVMathPoint2D& b) {
    if (a == b) {
      // An edge shrunk to a point, which the segment may pass through without a crossing.
      const double t = (a - segment.start).Dot(along) / along.Dot(along);
      if ((a - segment.start).Cross(along) == 0 && t > kRelativeTolerance &&
          t < 1 - kRelativeTolerance)
        cuts.push_back(t);
      return;
    }
    const double t = (a - segment.start).Cross(b - a) / along.Cross(b - a);
    if (!(t > kRelativeTolerance && t < 1 - kRelativeTolerance)) return;
    // A crossing of the edge's line beyond the edge cuts nothing; a cut too many is harmless, so
    // one near an end of the edge is kept, and the stretches stay few however many edges there are.
    const double s = (a - segment.start).Cross(along) / along.Cross(b - a);
    if (s >= -kEdgeMargin && s <= 1 + kEdgeMargin) cuts.push_back(t);
  });
  // Where the frame turns back along the segment's own line, as at the tip of a spike, no edge
  // crosses the segment, yet what lies on the frame ends there.
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const KOVMathPoint2D& corner = polygon[i];
    const KOVMathPoint2D& before = polygon[(i + polygon.size() - 1) % polygon.size()];
    const KOVMathPoint2D& after = polygon[(i + 1) % polygon.size()];
    if ((corner - segment.start).Cross(along) != 0 || (corner - before).Cross(along) != 0 ||
        (after - corner).Cross(along) != 0)
      continue;
    const double t = (corner - segment.start).Dot(along) / along.Dot(along);
    if (t > kRelativeTolerance && t < 1 - kRelativeTolerance) cuts.push_back(t);
  }
  const auto at = [&](double t) { return t == 1 ? segment.end : segment.start + t * along; };
  VisitInnerStretches(cuts, polygon, at, [&](const Interval& stretch) {
    keep(KOVSegment2D{at(stretch.start), at(stretch.end)});
  });
}

std::vector<Interval> ClipEllipse(const KOVEllipse2D& ellipse, const Points& polygon) {
  std::vector<double> cuts{ellipse.start, ellipse.end};
  // In its own frame the ellipse is the unit circle.
  ForEachEdge(Mapped(polygon, ellipse.Frame().Inverse()), [&](const KOVMathPoint2D& a,
                                                              const KOVMathPoint2D& b) {
    const KOVMathVector2D normal{a.y - b.y, b.x - a.x};
    const double spread = std::acos(normal.Dot(a - KOVMathPoint2D{}) / normal.Norm());
    for (double crossing : {normal.Angle() - spread, normal.Angle() + spread}) {
      const double parameter = AngleFrom(ellipse.start, crossing);  // not a number if they miss
      if (!(parameter > ellipse.start + kRelativeTolerance && parameter < ellipse.end)) continue;
      // As for a segment, only where the circle crosses the edge itself.
      const double s =
          (KOVMathPoint2D{} + KOVDirectionAt(crossing) - a).Dot(b - a) / (b - a).Dot(b - a);
      if (s >= -kEdgeMargin && s <= 1 + kEdgeMargin) cuts.push_back(parameter);
    }
  });
  return InnerStretches(cuts, polygon, [&](double parameter) { return ellipse.At(parameter); });
}

template <class Conic>
std::vector<KOVShape2D> PiecesOf(Conic conic, const std::vector<Interval>& stretches) {
  std::vector<KOVShape2D> pieces;
  for (auto [start, end] : stretches) {
    conic.start = start;
    conic.end = end;
    pieces.emplace_back(conic);
  }
  return pieces;
}

std::vector<KOVShape2D> ClipByChords(const KOVShape2D& shape, const Points& polygon) {
  const Points points = KOVFlatten(shape);
  std::vector<KOVPolyline2D> runs;
  for (std::size_t i = 1; i < points.size(); ++i) {
    ClipSegment({points[i - 1], points[i]}, polygon, [&](const KOVSegment2D& piece) {
      if (runs.empty() || runs.back().points.back() != piece.start) runs.push_back({{piece.start}});
      runs.back().points.push_back(piece.end);
    });
  }
  if (runs.size() == 1 && runs.front().points == points) return {shape};
  return {runs.begin(), runs.end()};
}

}  // namespace

bool KOVIsSimilarity(const KOVMathTransformation2D& map) {
  const double tolerance = kRelativeTolerance * map.u.Dot(map.u);
  return std::abs(map.u.Dot(map.v)) <= tolerance &&
         std::abs(map.u.Dot(map.u) - map.v.Dot(map.v)) <= tolerance;
}

KOVShape2D KOVTransformed(const KOVShape2D& shape, const KOVMathTransformation2D& map) {
  return std::visit<KOVShape2D>(
      KOVCases{
          [&](const KOVMathPoint2D& point) { return map * point; },
          [&](const KOVSegment2D& line) { return KOVSegment2D{map * line.start, map * line.end}; },
          [&](const KOVPolyline2D& line) {
            return KOVPolyline2D{Mapped(line.points, map), line.closed};
          },
          [&](const KOVArc2D& arc) -> KOVShape2D {
            if (KOVIsSimilarity(map)) return MappedArc(arc, map);
            return MappedEllipse(AsEllipse(arc), map);
          },
          [&](const KOVEllipse2D& ellipse) { return MappedEllipse(ellipse, map); },
          [&](const KOVSpline2D& spline) { return KOVSpline2D{Mapped(spline.points, map)}; },
      },
      shape);
}

Points KOVFlatten(const KOVShape2D& shape) {
  return std::visit(KOVCases{
                        [](const KOVMathPoint2D& point) { return Points{point}; },
                        [](const KOVSegment2D& line) { return Points{line.start, line.end}; },
                        [](const KOVPolyline2D& line) {
                          Points points = line.points;
                          if (line.closed && !points.empty()) points.push_back(points.front());
                          return points;
                        },
                        [](const KOVArc2D& arc) { return Chords(AsEllipse(arc)); },
                        [](const auto& curve) { return Chords(curve); },
                    },
                    shape);
}

KOVMathBox2D KOVBounds(const KOVShape2D& shape) {
  if (const auto* arc = std::get_if<KOVArc2D>(&shape)) return BoxAround(AsEllipse(*arc));
  if (const auto* ellipse = std::get_if<KOVEllipse2D>(&shape)) return BoxAround(*ellipse);
  KOVMathBox2D box;
  for (const KOVMathPoint2D& point : KOVFlatten(shape)) box.Grow(point);
  return box;
}

bool KOVIsInside(const KOVMathPoint2D& point, const Points& polygon) {
  bool inside = false;
  bool onEdge = false;
  ForEachEdge(polygon, [&](const KOVMathPoint2D& a, const KOVMathPoint2D& b) {
    const double side = (b - a).Cross(point - a);
    onEdge = onEdge || (std::abs(side) <= kRelativeTolerance * (b - a).Dot(b - a) &&
                        (a - point).Dot(b - point) <= 0);
    if ((a.y > point.y) != (b.y > point.y) && (side > 0) == (b.y > a.y)) inside = !inside;
  });
  return inside || onEdge;
}

std::vector<KOVShape2D> KOVClip(const KOVShape2D& shape, const Points& polygon) {
  using Pieces = std::vector<KOVShape2D>;
  return std::visit(
      KOVCases{
          [&](const KOVMathPoint2D& point) {
            return KOVIsInside(point, polygon) ? Pieces{shape} : Pieces{};
          },
          [&](const KOVSegment2D& line) {
            Pieces pieces;
            ClipSegment(line, polygon,
                        [&](const KOVSegment2D& piece) { pieces.emplace_back(piece); });
            return pieces;
          },
          [&](const KOVArc2D& arc) { return PiecesOf(arc, ClipEllipse(AsEllipse(arc), polygon)); },
          [&](const KOVEllipse2D& ellipse) {
            return PiecesOf(ellipse, ClipEllipse(ellipse, polygon));
          },
          [&](const auto& /*curve*/) { return ClipByChords(shape, polygon); },
      },
      shape);
}

/*
 * Tests the plane geometry of shapes: mapping, bounding boxes and clipping against a polygon.
 * Curves are compared through KOVFlatten(), which turns a shape into points, so one check serves
 * segments, arcs, ellipses and splines alike. Clipped pieces are judged by their number and their
 * total length.
 */
#include <gmock/gmock.h>

#include "KOVShape2D.h"

namespace {

using Map = KOVMathTransformation2D;
using Points = std::vector<KOVMathPoint2D>;

// Sums the chords between flattened points, so a curve comes out slightly short. An empty list
// gives 0.
double LengthOf(const std::vector<KOVShape2D>& shapes) {
  double length = 0;
  for (const KOVShape2D& shape : shapes) {
    const Points points = KOVFlatten(shape);
    for (std::size_t i = 1; i < points.size(); ++i) length += (points[i] - points[i - 1]).Norm();
  }
  return length;
}

TEST(ShapeTest, TheImageOfAShapeRunsThroughTheImagesOfItsPoints) {
  const KOVShape2D shapes[] = {
      KOVSegment2D{{1, 2}, {3, 5}}, KOVPolyline2D{{{0, 0}, {4, 0}, {4, 3}}, true},
      KOVArc2D{{1, 2}, 3, 0.3, 2}, KOVEllipse2D{{1, 2}, 5, 2, 0.7, -1, 2.5},
      KOVSpline2D{{{0, 0}, {2, 3}, {5, 1}}}};
  // In order: a placement that turns and scales, a mirroring, a skew, and a mirroring with uneven
  // stretch. The last two turn a circle into an ellipse.
  const Map maps[] = {Map::Placement({7, -3}, 1.1, 2),
                      {{0, 2}, {2, 0}, {1, 1}},
                      {{2, 0.5}, {1, 1}, {}},
                      {{-3, 0}, {1, 1}, {4, 0}}};
  for (const KOVShape2D& shape : shapes) {
    for (const Map& map : maps) {
      const Points points = KOVFlatten(shape);
      Points images = KOVFlatten(KOVTransformed(shape, map));
      // A mirrored conic still runs counterclockwise.
      if ((images.front() - map * points.front()).Norm() > 1e-9) std::ranges::reverse(images);
      // The points are compared in pairs, so a shape and its image must flatten into equally many.
      ASSERT_EQ(images.size(), points.size());
      for (std::size_t i = 0; i < points.size(); ++i) {
        ASSERT_LT((images[i] - map * points[i]).Norm(), 1e-9)
            << "shape " << shape.index() << ", map " << &map - maps;
      }
    }
  }
}

TEST(ShapeTest, AnArcIsBoundedByItsEndsAndTheExtremesThatItPasses) {
  // The arc runs from -30 to 60 degrees. Its end gives xMin = 10 + 2 * 0.5 and yMax, its start
  // gives yMin = 20 - 1, and xMax = 12 comes from passing 0 degrees between them.
  const KOVMathBox2D box = KOVBounds(KOVArc2D{{10, 20}, 2, -kFullTurn / 12, kFullTurn / 6});
  EXPECT_NEAR(box.xMin, 11, 1e-9);
  EXPECT_NEAR(box.xMax, 12, 1e-9);
  EXPECT_NEAR(box.yMin, 19, 1e-9);
  EXPECT_NEAR(box.yMax, 20 + std::sqrt(3), 1e-9);
}

TEST(ShapeTest, ClippingKeepsWhatLiesInAPolygonThatNeedNotBeConvex) {
  // A block of 30 by 20 with a slot from x = 10 to 20, open at the top. The line at y = 15 crosses
  // both arms, which makes two pieces of 10 each.
  const Points cup{{0, 0}, {30, 0}, {30, 20}, {20, 20}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
  const struct {
    KOVShape2D shape;
    std::size_t pieces;
    double length;
  } cases[] = {
      {KOVSegment2D{{-5, 15}, {35, 15}}, 2, 20},
      {KOVSegment2D{{-5, 0}, {35, 0}}, 1, 30},
      {KOVSegment2D{{12, 12}, {18, 18}}, 0, 0},
      {KOVArc2D{{30, 0}, 4}, 1, kFullTurn},
      {KOVArc2D{{5, 5}, 4}, 1, 4 * kFullTurn},
      {KOVPolyline2D{{{-5, 5}, {5, 5}, {5, 25}}}, 1, 20},
      {KOVSegment2D{{-5, 20}, {5, 20}}, 1, 5},
      {KOVSegment2D{{35, 21}, {-5, 21}}, 0, 0},
      {KOVSegment2D{{-5, -1}, {35, -1e-9}}, 0, 0},
  };
  for (const auto& each : cases) {
    const std::vector<KOVShape2D> pieces = KOVClip(each.shape, cup);
    EXPECT_EQ(pieces.size(), each.pieces) << &each - cases;
    // The looser tolerance allows for flattened arcs. The circle around the corner (30, 0) keeps a
    // quarter: 4 * kFullTurn / 4 = kFullTurn.
    EXPECT_NEAR(LengthOf(pieces), each.length, 0.01) << &each - cases;
  }
}

TEST(ShapeTest, ASegmentAlongAnEdgeThatTheFrameTurnsBackOnIsCutWhereTheEdgeEnds) {
  // What runs along the frame is kept, as far as the frame goes and no farther.
  const struct {
    Points frame;
    KOVSegment2D segment;
    double length;
  } cases[] = {
      {{{0, 0}, {40, 0}, {40, 40}, {20, 40}, {20, 60}, {20, 40}, {0, 40}},
       {{20, 80}, {20, 30}},
       30},
      {{{-2, 4}, {-1, 2}, {3, -2}, {1, -2}, {2, -2}, {2, -2}}, {{-3, -2}, {2, -2}}, 1},
  };
  // In the first case the frame has a spike from y = 40 up to 60, so the segment is kept from 60
  // down to 30. In the second the frame runs along y = -2 from x = 1 and the segment ends at 2,
  // which leaves 1.
  for (const auto& each : cases) {
    const std::vector<KOVShape2D> pieces = KOVClip(each.segment, each.frame);
    EXPECT_EQ(pieces.size(), 1U) << &each - cases;
    EXPECT_NEAR(LengthOf(pieces), each.length, 1e-9) << &each - cases;
  }
}

}  // namespace

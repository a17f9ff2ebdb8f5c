/*
 * Prints one 2D representation as one page. Print opens the page, works out the map from drawing
 * to paper, and has the representation hand its leaves to a Plotter, which turns curves, areas and
 * texts into generator calls. Before each leaf the Plotter takes up its pen, and the pen last set
 * is the state that leaves share. Curves arrive from the context already mapped and cut, whereas
 * areas and texts are mapped here.
 */
#include "KOVPrint.h"

namespace {

// One slot serves the whole page, since TakeUp redefines it whenever the pen changes.
constexpr int kColorIndex = 1;
constexpr double kPointArm = 0.75;  // of the cross that marks a point

// A hair above the exact share, so that a generator that truncates gets its byte back.
float ShareOf(unsigned char part) {
  // Zero stays exactly 0, and 255 stays exactly 1 because the step upwards ends at 1.
  return part == 0 ? 0 : std::nextafter(static_cast<float>(part) / 255, 1.0F);
}

std::vector<double> CoordinatesOf(const std::vector<KOVMathPoint2D>& points) {
  std::vector<double> coordinates;
  for (const KOVMathPoint2D& point : points)
    coordinates.insert(coordinates.end(), {point.x, point.y});
  return coordinates;
}

/// What lies in `polygon` and on the left of the line from `a` to `b`.
std::vector<KOVMathPoint2D> LeftPart(const std::vector<KOVMathPoint2D>& polygon,
                                     const KOVMathPoint2D& a, const KOVMathPoint2D& b) {
  std::vector<KOVMathPoint2D> part;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const KOVMathPoint2D& from = polygon[i];
    const KOVMathPoint2D& to = polygon[(i + 1) % polygon.size()];
    // Positive when the corner lies left of the line, zero when it lies on it.
    const double fromSide = (b - a).Cross(from - a);
    const double toSide = (b - a).Cross(to - a);
    if (fromSide >= 0) part.push_back(from);
    // Only a strict change of side adds a crossing, so a corner on the line is not added twice.
    // With sides 3 and -1 the crossing lies 3 / (3 + 1) = 0.75 of the way along the edge.
    if (fromSide * toSide < 0) part.push_back(from + fromSide / (fromSide - toSide) * (to - from));
  }
  return part;
}

using Outlines = std::vector<std::vector<KOVMathPoint2D>>;

// By the even-odd rule any polygon is the sum of the triangles that fan out from its first corner.
Outlines Intersection(const Outlines& area, const std::vector<KOVMathPoint2D>& scissor) {
  Outlines pieces;
  // A scissor of fewer than three corners gives no triangle, and so leaves nothing of the area.
  for (std::size_t i = 2; i < scissor.size(); ++i) {
    KOVMathPoint2D b = scissor[i - 1];
    KOVMathPoint2D c = scissor[i];
    const double turn = (b - scissor[0]).Cross(c - scissor[0]);
    // A flat triangle covers nothing, and must be skipped: with two equal corners, LeftPart would
    // find every point on the line and keep it.
    if (turn == 0) continue;
    // LeftPart keeps the left side, so the triangle has to run counterclockwise for its inside to
    // be kept.
    if (turn < 0) std::swap(b, c);
    // Where the scissor is not convex, its triangles overlap and yield the same region twice. Both
    // pieces are kept, for even-odd filling cancels them.
    for (const std::vector<KOVMathPoint2D>& outline : area) {
      auto piece = LeftPart(LeftPart(LeftPart(outline, scissor[0], b), b, c), c, scissor[0]);
      if (!piece.empty()) pieces.push_back(std::move(piece));
    }
  }
  return pieces;
}

KOVMathTransformation2D OntoPaper(const KOV2DRep& rep, const KOVPrintParameters& page) {
  const KOVMathBox2D box = page.mapToPaper ? rep.GetBoundingElement() : KOVMathBox2D{};
  if (box.IsEmpty()) return KOVMathTransformation2D::Placement(page.position, 0, page.scale);
  // The tighter direction decides. On paper of 210 by 297 with a margin of 10, a box of 100 by 100
  // gets min(1.9, 2.77) = 1.9.
  const double fit = std::min((page.paperWidth - 2 * page.margin) / box.Width(),
                              (page.paperHeight - 2 * page.margin) / box.Height());
  // A box without width or height divides by zero; if both are missing, no finite fit remains.
  const double scale = std::isfinite(fit) ? fit : 1;
  // Brings the middle of the box to the middle of the paper: for x from 0 to 100 at scale 1.9 on a
  // width of 210, the offset is (210 - 190) / 2 = 10.
  return KOVMathTransformation2D::Placement(
      {(page.paperWidth - scale * (box.xMin + box.xMax)) / 2,
       (page.paperHeight - scale * (box.yMin + box.yMax)) / 2},
      0, scale);
}

/// Turns leaves into the primitives of a generator.
class Plotter {
 public:
  explicit Plotter(KOVPrintGenerator& generator) : generator_(generator) {}

  void Plot(const KOV2DRep& leaf, const KOVRepContext& context) {
    if (const auto* curve = dynamic_cast<const KOV2DCurveRep*>(&leaf)) {
      TakeUp(curve->pen, context);
      for (const KOVShape2D& piece : context.Show(curve->shape)) {
        std::visit([this](const auto& shape) { Draw(shape); }, piece);
      }
    } else if (const auto* area = dynamic_cast<const KOV2DAreaRep*>(&leaf)) {
      TakeUp(area->pen, context);
      Fill(area->polygon, context);
    } else if (const auto* text = dynamic_cast<const KOV2DTextRep*>(&leaf)) {
      TakeUp(text->pen, context);
      Write(text->text, context);
    }
  }

 private:
  void TakeUp(KOVPen pen, const KOVRepContext& context) {
    pen.color = context.color.value_or(pen.color);
    // The context's colour is put in before this comparison, so a change of that colour alone also
    // reaches the generator.
    if (std::exchange(pen_, pen) == pen) return;
    generator_.DefineColor(kColorIndex, ShareOf(pen.color.red), ShareOf(pen.color.green),
                           ShareOf(pen.color.blue));
    generator_.SelectDrawColor(kColorIndex);
    generator_.SelectFillColor(kColorIndex);
    generator_.SetOpacity(static_cast<float>(pen.opacity) / 255);
    generator_.SetDrawWidth(KOVWidthOfThickness(pen.width));
    generator_.SetLineStyle(pen.lineType);
  }

  void Draw(const KOVMathPoint2D& point) {
    // The point is already in paper coordinates, so the cross measures 1.5 across at any scale of
    // the drawing.
    for (const KOVMathVector2D arm : {KOVMathVector2D{kPointArm, 0}, {0, kPointArm}})
      Draw(KOVSegment2D{point - arm, point + arm});
  }
  void Draw(const KOVSegment2D& line) {
    generator_.MoveTo(line.start.x, line.start.y);
    generator_.LineTo(line.end.x, line.end.y);
  }
  void Draw(const KOVPolyline2D& line) {
    generator_.DrawPolyline(static_cast<int>(line.points.size()), CoordinatesOf(line.points).data(),
                            line.closed);
  }
  void Draw(const KOVArc2D& arc) {
    generator_.DrawArcCircle(arc.centre.x, arc.centre.y, arc.radius, arc.start, arc.end);
  }
  void Draw(const KOVEllipse2D& ellipse) {
    generator_.MoveTo(ellipse.At(0).x, ellipse.At(0).y);
    generator_.DrawArcEllipse(ellipse.centre.x, ellipse.centre.y, ellipse.radiusX, ellipse.radiusY,
                              ellipse.start, ellipse.end);
  }
  void Draw(const KOVSpline2D& spline) { Draw(KOVPolyline2D{KOVFlatten(spline)}); }

  void Fill(const std::vector<KOVMathPoint2D>& polygon, const KOVRepContext& context) {
    Outlines outlines{KOVFlatten(KOVTransformed(KOVPolyline2D{polygon}, context.map))};
    // Each scissor cuts what the one before it left, in the coordinates that the map leads to.
    for (const auto& scissor : context.scissors) outlines = Intersection(outlines, scissor);
    std::vector<int> counts;
    std::vector<KOVMathPoint2D> points;
    for (const auto& outline : outlines) {
      counts.push_back(static_cast<int>(outline.size()));
      points.insert(points.end(), outline.begin(), outline.end());
    }
    // All outlines go in one call, as the pieces cancel only when filled together.
    generator_.FillArea(static_cast<int>(counts.size()), counts.data(),
                        CoordinatesOf(points).data());
  }

  // A text is never mirrored or cut: it shows whole where its anchor does.
  void Write(KOVText2D text, const KOVRepContext& context) {
    // Show takes the anchor before mapping, so this test must precede the next line.
    if (context.Show(text.anchor).empty()) return;
    text.anchor = context.map * text.anchor;
    // Mapping a direction rather than adding an angle also covers maps that mirror.
    text.angle = (context.map * KOVDirectionAt(text.angle)).Angle();
    text.height *= context.map.Scale();
    generator_.DrawText(text);
  }

  KOVPrintGenerator& generator_;
  // Empty until the first leaf, which therefore always sets the generator's attributes.
  std::optional<KOVPen> pen_;
};

}  // namespace

HRESULT KOVPrintDevice::Print(const KOV2DRep_var& rep, const KOVPrintParameters& parameters) {
  if (!rep) return E_INVALIDARG;
  if (!IsReady() || !generator_) return E_FAIL;
  const HRESULT status = generator_->BeginPage(parameters.paperWidth, parameters.paperHeight);
  if (FAILED(status)) return status;
  Plotter plotter(*generator_);
  // The plotter is bound by address and has to outlive the visit.
  rep->VisitLeaves(std::bind_front(&Plotter::Plot, &plotter), {.map = OntoPaper(*rep, parameters)},
                   parameters.finest);
  return generator_->EndPage();
}

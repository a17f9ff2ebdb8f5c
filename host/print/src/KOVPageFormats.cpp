// The only file that knows Cairo.
#include "KOVPageFormats.h"

#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <cairo-svg.h>

#include <map>
#include <sstream>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr double kPointsPerMillimetre = 72 / 25.4;
constexpr double kPixelsPerMillimetre = 4;
constexpr int kLargestImageSide = 16384;
constexpr double kImageMargin = 0.04;    // of the shorter side
constexpr double kCapitalHeight = 0.73;  // of the font size
// Cairo holds the coordinates of its device in fixed point, with 24 bits before the point, and
// wraps what lies beyond them. A page keeps within half of that range, and a path is cut at it.
constexpr double kLargestCoordinate = 1 << 22;
// The font engine refuses a glyph of more units of the device than this, and Cairo the whole page.
constexpr double kLargestFontSize = 0xFFFF;
// Beyond that reach a curve is drawn by chords that stray from it by at most this, in millimetres.
constexpr double kChordTolerance = 0.001;
constexpr double kMostChords = 1 << 20;
// Farther out, in millimetres, doubles can no longer place a point of a curve within that.
constexpr double kFarthestCurve = 1e12;

constexpr wchar_t kReplacementCharacter = 0xFFFD;

/// U+FDD0 to U+FDEF, and the last two code points of each plane.
bool IsNoncharacter(wchar_t character) {
  constexpr wchar_t kPlaneEnd = 0xFFFE;
  return (character >= 0xFDD0 && character <= 0xFDEF) || (character & kPlaneEnd) == kPlaneEnd;
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

cairo_status_t AppendTo(void* bytes, const unsigned char* data, unsigned length) {
  static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

/// Lengths of ink and gap by turns, in millimetres.
std::vector<double> DashesOf(int lineType) {
  switch (lineType) {
    case 2:
      return {0, 1};
    case 3:
      return {4, 1.5};
    case 4:
      return {8, 1.2, 0.5, 1.2};
    case 5:
      return {8, 1.2, 0.5, 1.2, 0.5, 1.2};
    case 6:
      return {2, 1.2};
    case 7:
      return {1, 1};
    default:
      return {};
  }
}

using Outline = std::vector<KOVMathPoint2D>;

double& Coordinate(KOVMathPoint2D& point, bool ofY) { return ofY ? point.y : point.x; }
double Coordinate(const KOVMathVector2D& vector, bool ofY) { return ofY ? vector.y : vector.x; }

/// The point at `share` of the way from `a` to `b`, lying exactly on the edge that it was found
/// on, however many digits the far end takes from the other coordinate.
KOVMathPoint2D OnEdge(const KOVMathPoint2D& a, const KOVMathPoint2D& b, double share, bool ofY,
                      double edge) {
  KOVMathPoint2D point = a + share * (b - a);
  Coordinate(point, ofY) = edge;
  return point;
}

/// One edge of a box: where a coordinate meets its bound, and on which side of it the box lies.
struct Edge {
  bool ofY;
  double bound;
  double inward;

  double Depth(KOVMathPoint2D point) const { return inward * (Coordinate(point, ofY) - bound); }
  KOVMathPoint2D Crossing(const KOVMathPoint2D& a, const KOVMathPoint2D& b) const {
    return OnEdge(a, b, Depth(a) / (Depth(a) - Depth(b)), ofY, bound);
  }
};

std::array<Edge, 4> EdgesOf(const KOVMathBox2D& box) {
  return {{{false, box.xMin, 1}, {false, box.xMax, -1}, {true, box.yMin, 1}, {true, box.yMax, -1}}};
}

bool Inside(const KOVMathBox2D& box, const KOVMathPoint2D& point) {
  return box.xMin <= point.x && point.x <= box.xMax && box.yMin <= point.y && point.y <= box.yMax;
}

/// The part of the segment from `a` to `b` that lies in `box`, if any.
std::optional<KOVSegment2D> PartWithin(const KOVMathBox2D& box, const KOVMathPoint2D& a,
                                       const KOVMathPoint2D& b) {
  const KOVMathVector2D way = b - a;
  if (!std::isfinite(way.x) || !std::isfinite(way.y)) return std::nullopt;
  KOVSegment2D part{a, b};
  double enter = 0;
  double leave = 1;
  for (const Edge& edge : EdgesOf(box)) {
    const double depth = edge.Depth(a);
    const double rise = edge.inward * Coordinate(way, edge.ofY);
    if (rise == 0) {
      if (depth < 0) return std::nullopt;
      continue;
    }
    const double share = -depth / rise;
    if (rise > 0 && share > enter) {
      enter = share;
      part.start = OnEdge(a, b, share, edge.ofY, edge.bound);
    } else if (rise < 0 && share < leave) {
      leave = share;
      part.end = OnEdge(a, b, share, edge.ofY, edge.bound);
    }
    if (enter > leave) return std::nullopt;
  }
  return part;
}

/// What of a closed outline lies in `box`, cut edge after edge.
Outline AreaWithin(const KOVMathBox2D& box, Outline outline) {
  for (const Edge& edge : EdgesOf(box)) {
    Outline kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const KOVMathPoint2D& from = outline[i];
      const KOVMathPoint2D& to = outline[(i + 1) % outline.size()];
      if (edge.Depth(from) >= 0) kept.push_back(from);
      if ((edge.Depth(from) < 0) != (edge.Depth(to) < 0)) kept.push_back(edge.Crossing(from, to));
    }
    outline = std::move(kept);
  }
  return outline;
}

/// The point at `angle` of the curve whose semi-axes are `u` and `v`, as Cairo traces an arc.
struct Curve {
  KOVMathPoint2D centre;
  KOVMathVector2D u;
  KOVMathVector2D v;

  KOVMathPoint2D At(double angle) const {
    return centre + std::cos(angle) * u + std::sin(angle) * v;
  }
};

/// Chords of what of the curve from `start` to `end` lies in `box`, one outline for each piece.
/// Nothing for a curve so far out that its chords cannot be placed.
std::vector<Outline> ChordsWithin(const KOVMathBox2D& box, const Curve& curve, double start,
                                  double end) {
  const double largest = std::max(
      {std::abs(curve.centre.x), std::abs(curve.centre.y), curve.u.Norm(), curve.v.Norm()});
  if (!(largest <= kFarthestCurve) || !std::isfinite(start) || !std::isfinite(end)) return {};
  // Cairo draws an arc that ends before it starts up to the end in the turn that follows.
  double sweep = end - start;
  if (sweep < 0) sweep = kFullTurn - std::fmod(-sweep, kFullTurn);
  sweep = std::min(sweep, kFullTurn);

  // The angles, from the start, where the curve crosses the lines that bound the box.
  std::vector<double> cuts{0, sweep};
  for (const Edge& edge : EdgesOf(box)) {
    const double along = Coordinate(curve.u, edge.ofY);
    const double across = Coordinate(curve.v, edge.ofY);
    const double reach = std::hypot(along, across);
    KOVMathPoint2D centre = curve.centre;
    const double offset = edge.bound - Coordinate(centre, edge.ofY);
    if (!(reach > 0) || std::abs(offset) > reach) continue;
    const double phase = std::atan2(across, along);
    const double spread = std::acos(offset / reach);
    for (const double angle : {phase + spread, phase - spread}) {
      const double from = std::fmod(std::fmod(angle - start, kFullTurn) + kFullTurn, kFullTurn);
      if (from < sweep) cuts.push_back(from);
    }
  }
  std::ranges::sort(cuts);

  // A chord of a parameter step strays by at most an eighth of its square times the speed squared
  // over the smallest radius of curvature.
  const double fastest = std::max(curve.u.Norm(), curve.v.Norm());
  const double slowest = std::min(curve.u.Norm(), curve.v.Norm());
  const double step = std::sqrt(8 * kChordTolerance * slowest * slowest / fastest) / fastest;
  std::vector<Outline> pieces;
  for (std::size_t i = 1; i < cuts.size(); ++i) {
    const double from = cuts[i - 1];
    const double to = cuts[i];
    if (!(to > from) || !Inside(box, curve.At(start + (from + to) / 2))) continue;
    const double chords = std::clamp(std::ceil((to - from) / step), 1.0, kMostChords);
    Outline piece;
    for (double chord = 0; chord <= chords; ++chord)
      piece.push_back(curve.At(start + from + (to - from) * chord / chords));
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

/// Draws on a surface that is as large as the paper, with `resolution` of its units per millimetre.
class CairoGenerator final : public KOVPrintGenerator {
 public:
  CairoGenerator(Surface surface, double resolution)
      : KOVPrintGenerator("Cairo"), surface_(std::move(surface)), resolution_(resolution) {}

  HRESULT BeginPage(double /*width*/, double height) override {
    const double reach = kLargestCoordinate / resolution_;
    reach_ = {-reach, height - reach, reach, height + reach};
    cairo_scale(Cr(), resolution_, -resolution_);
    cairo_translate(Cr(), 0, -height);
    cairo_set_source_rgb(Cr(), 1, 1, 1);
    cairo_paint(Cr());
    cairo_set_line_cap(Cr(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(Cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_fill_rule(Cr(), CAIRO_FILL_RULE_EVEN_ODD);
    return Status();
  }

  HRESULT EndPage() override {
    cairo_surface_finish(surface_.get());
    return Status();
  }

  void DefineColor(int index, float red, float green, float blue) override {
    colors_[index] = {red, green, blue};
  }
  void SelectDrawColor(int index) override { drawColor_ = index; }
  void SelectFillColor(int index) override { fillColor_ = index; }
  void SetOpacity(float opacity) override { opacity_ = opacity; }
  void SetDrawWidth(double width) override { cairo_set_line_width(Cr(), width); }
  void SetLineStyle(int style) override {
    const std::vector<double> dashes = DashesOf(style);
    cairo_set_dash(Cr(), dashes.data(), static_cast<int>(dashes.size()), 0);
  }

  void MoveTo(double x, double y) override { current_ = {x, y}; }
  void LineTo(double x, double y) override {
    const std::array coordinates{current_.x, current_.y, x, y};
    DrawPolyline(2, coordinates.data(), false);
    MoveTo(x, y);
  }

  void DrawPolyline(int count, const double* coordinates, bool closed) override {
    const Outline points = PointsOf(count, coordinates);
    if (std::ranges::all_of(points,
                            [&](const KOVMathPoint2D& point) { return Inside(reach_, point); })) {
      Trace(points);
      if (closed) cairo_close_path(Cr());
    } else {
      TraceWithin(points, closed);
    }
    Stroke();
  }

  void DrawArcCircle(double x, double y, double radius, double start, double end) override {
    if (Reaches({x, y}, radius)) {
      cairo_arc(Cr(), x, y, radius, start, end);
    } else {
      TraceWithin({{x, y}, {radius, 0}, {0, radius}}, start, end);
    }
    Stroke();
  }

  void DrawArcEllipse(double x, double y, double radiusX, double radiusY, double start,
                      double end) override {
    if (!std::isnormal(radiusX * radiusY)) return;  // Cairo would give up the whole page
    const double angle = (current_ - KOVMathPoint2D{x, y}).Angle();
    if (!Reaches({x, y}, std::max(radiusX, radiusY))) {
      const KOVMathVector2D axis = KOVDirectionAt(angle);
      TraceWithin({{x, y}, radiusX * axis, radiusY * KOVMathVector2D{-axis.y, axis.x}}, start, end);
      Stroke();
      return;
    }
    cairo_save(Cr());
    cairo_translate(Cr(), x, y);
    cairo_rotate(Cr(), angle);
    cairo_scale(Cr(), radiusX, radiusY);
    cairo_arc(Cr(), 0, 0, 1, start, end);
    cairo_restore(Cr());
    Stroke();
  }

  void FillArea(int count, const int* counts, const double* coordinates) override {
    for (int outline = 0; outline < count; ++outline) {
      Outline points = PointsOf(counts[outline], coordinates);
      coordinates += 2 * static_cast<std::ptrdiff_t>(counts[outline]);
      if (!std::ranges::all_of(points,
                               [&](const KOVMathPoint2D& point) { return Inside(reach_, point); }))
        points = AreaWithin(reach_, std::move(points));
      Trace(points);
    }
    Dip(fillColor_);
    cairo_fill(Cr());
  }

  void DrawText(const KOVText2D& text) override {
    // Beyond the reach of the device a text would take the whole page with it.
    if (!std::isnormal(text.height) || text.height * resolution_ > kLargestCoordinate ||
        text.height / kCapitalHeight * resolution_ > kLargestFontSize ||
        !Inside(reach_, text.anchor))
      return;
    cairo_save(Cr());
    Dip(drawColor_);
    cairo_translate(Cr(), text.anchor.x, text.anchor.y);
    cairo_rotate(Cr(), text.angle);
    cairo_scale(Cr(), 1, -1);
    LoadFont(text.height / kCapitalHeight);
    std::wstring characters = KOVToWide(text.text);
    std::erase(characters, L'\0');  // which Cairo would take for the end of the text
    // Cairo refuses a text that holds a noncharacter, and the whole page with it.
    std::ranges::replace_if(characters, IsNoncharacter, kReplacementCharacter);
    std::istringstream rows(KOVFromWide(characters.c_str()));  // as valid UTF-8
    // Cairo holds where a line starts in fixed point, which wraps beyond the reach of the device:
    // a line that starts beyond it is left out, and the others show where they would alone.
    const KOVMathVector2D along = KOVDirectionAt(text.angle);
    int row = 0;
    for (std::string line; std::getline(rows, line); ++row) {
      cairo_text_extents_t extents;
      cairo_text_extents(Cr(), line.c_str(), &extents);
      const KOVMathPoint2D start{-text.alignment * extents.x_advance,
                                 row * KOVText2D::kLinePitch * text.height};
      if (!Inside(reach_,
                  text.anchor + start.x * along + start.y * KOVMathVector2D{along.y, -along.x})) {
        continue;
      }
      cairo_move_to(Cr(), start.x, start.y);
      cairo_show_text(Cr(), line.c_str());
    }
    cairo_new_path(Cr());
    cairo_restore(Cr());
  }

 private:
  cairo_t* Cr() const { return context_.get(); }

  HRESULT Status() const {
    const bool good = cairo_status(Cr()) == CAIRO_STATUS_SUCCESS &&
                      cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS;
    return good ? S_OK : E_FAIL;
  }

  static Outline PointsOf(int count, const double* coordinates) {
    Outline points;
    for (int point = 0; point < count; ++point, coordinates += 2)
      points.push_back({coordinates[0], coordinates[1]});
    return points;
  }

  void Trace(const Outline& points) {
    cairo_new_sub_path(Cr());
    for (const KOVMathPoint2D& point : points) cairo_line_to(Cr(), point.x, point.y);
  }

  /// Whether all within `radius` of `centre` lies within the reach of the device.
  bool Reaches(const KOVMathPoint2D& centre, double radius) const {
    return Inside(reach_, {centre.x - radius, centre.y - radius}) &&
           Inside(reach_, {centre.x + radius, centre.y + radius});
  }

  void TraceWithin(const Curve& curve, double start, double end) {
    for (const Outline& piece : ChordsWithin(reach_, curve, start, end)) TraceWithin(piece, false);
  }

  /// Adds to the path what of the line through the points lies within the reach of the device.
  void TraceWithin(const Outline& points, bool closed) {
    const std::size_t segments = points.size() < 2 ? 0 : points.size() - (closed ? 0 : 1);
    bool joined = false;  // whether the last part ended where the next one may go on
    KOVMathPoint2D last;
    for (std::size_t i = 0; i < segments; ++i) {
      const std::optional<KOVSegment2D> part =
          PartWithin(reach_, points[i], points[(i + 1) % points.size()]);
      if (!part) {
        joined = false;
        continue;
      }
      if (!joined || last != part->start) cairo_move_to(Cr(), part->start.x, part->start.y);
      cairo_line_to(Cr(), part->end.x, part->end.y);
      joined = true;
      last = part->end;
    }
  }

  void LoadFont(double size) {
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler fontCaches;  // Fontconfig keeps them in a form that looks lost
#endif
    cairo_select_font_face(Cr(), "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(Cr(), size);
    cairo_get_scaled_font(Cr());
  }

  void Dip(int color) {
    const auto [red, green, blue] = colors_[color];
    cairo_set_source_rgba(Cr(), red, green, blue, opacity_);
  }

  void Stroke() {
    Dip(drawColor_);
    cairo_stroke(Cr());
  }

  Surface surface_;
  Context context_{cairo_create(surface_.get()), cairo_destroy};
  double resolution_;
  std::map<int, std::array<float, 3>> colors_;
  int drawColor_ = 0;
  int fillColor_ = 0;
  float opacity_ = 1;
  KOVMathPoint2D current_;
  KOVMathBox2D reach_;  // what the device can address, in the coordinates of the paper
};

Surface PageSurface(KOVPageFormat format, double width, double height, std::string& bytes) {
  const auto create = format == KOVPageFormat::Svg   ? cairo_svg_surface_create_for_stream
                      : format == KOVPageFormat::Pdf ? cairo_pdf_surface_create_for_stream
                                                     : cairo_ps_surface_create_for_stream;
  Surface surface(
      create(AppendTo, &bytes, width * kPointsPerMillimetre, height * kPointsPerMillimetre),
      cairo_surface_destroy);
  if (format == KOVPageFormat::Svg)
    cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PT);
  return surface;
}

Surface ImageSurface(std::vector<std::uint32_t>& pixels, int width, int height) {
  return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                              CAIRO_FORMAT_ARGB32, width, height,
                                              width * static_cast<int>(sizeof(std::uint32_t))),
          cairo_surface_destroy};
}

HRESULT PrintOn(Surface surface, double resolution, const KOV2DRep_var& rep,
                const KOVPrintParameters& parameters) {
  KOVPrintDevice device;
  device.SetGenerator(
      KOVPrintGenerator_var::Adopt(new CairoGenerator(std::move(surface), resolution)));
  return device.Print(rep, parameters);
}

}  // namespace

HRESULT KOVPrintToMemory(const KOV2DRep_var& rep, const KOVPrintParameters& parameters,
                         KOVPageFormat format, std::string& bytes) {
  bytes.clear();
  if (!(parameters.paperWidth > 0 && parameters.paperHeight > 0)) return E_INVALIDARG;
  if (std::max(parameters.paperWidth, parameters.paperHeight) * kPointsPerMillimetre >
      kLargestCoordinate)
    return E_INVALIDARG;
  return PrintOn(PageSurface(format, parameters.paperWidth, parameters.paperHeight, bytes),
                 kPointsPerMillimetre, rep, parameters);
}

KOVPixelImage_var KOVPixelImage::Render(const KOV2DRep_var& rep, int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > kLargestImageSide) return nullptr;
  const auto image = KOVNew<KOVPixelImage>();
  image->width = width;
  image->height = height;
  image->pixels.resize(static_cast<std::size_t>(width) * height);
  const KOVPrintParameters page{
      .paperWidth = width / kPixelsPerMillimetre,
      .paperHeight = height / kPixelsPerMillimetre,
      .mapToPaper = true,
      .margin = kImageMargin * std::min(width, height) / kPixelsPerMillimetre,
      .finest = 1 / kPixelsPerMillimetre};
  return SUCCEEDED(
             PrintOn(ImageSurface(image->pixels, width, height), kPixelsPerMillimetre, rep, page))
             ? image
             : nullptr;
}

HRESULT WriteToMemoryPNGPixelImage(const KOVPixelImage& image, std::string& bytes) {
  bytes.clear();
  if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
    return E_INVALIDARG;
  std::vector<std::uint32_t> pixels = image.pixels;
  const Surface surface = ImageSurface(pixels, image.width, image.height);
  return cairo_surface_write_to_png_stream(surface.get(), AppendTo, &bytes) == CAIRO_STATUS_SUCCESS
             ? S_OK
             : E_FAIL;
}

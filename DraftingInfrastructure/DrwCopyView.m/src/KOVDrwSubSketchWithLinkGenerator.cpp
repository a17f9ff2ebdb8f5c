#include "KOVDftStandard.h"
#include "KOVDibView.h"
#include "KOVDrawingModel.h"
#include "KOVDrwCopyView.h"
#include "KOVDrwSubSketchWithLinkPrintDevice.h"
#include "KOVModelEvents.h"
#include "KOVSketchElements.h"

/// Makes 2D geometry of the primitives of a print, each with the pen that is current.
class KOVDrwSubSketchWithLinkGenerator : public KOVPrintGenerator {
 public:
  KOVDrwSubSketchWithLinkGenerator() : KOVPrintGenerator("KOVDrawing") {}

  HRESULT SetFactory(const KOVBaseUnknown_var& target) {
    factory_ = target;
    return Present(factory_) ? S_OK : E_UNEXPECTED;
  }

  void DefineColor(int index, float red, float green, float blue) override {
    const auto byte = [](float share) {
      return static_cast<unsigned char>(std::clamp(share, 0.0F, 1.0F) * 255);
    };
    if (IsColorIndex(index)) colors_[index] = {byte(red), byte(green), byte(blue)};
  }
  void SelectDrawColor(int index) override {
    if (IsColorIndex(index)) drawColor_ = index;
  }
  void SelectFillColor(int index) override {
    if (IsColorIndex(index)) fillColor_ = index;
  }
  void SetLineStyle(int style) override { lineType_ = style; }

  void SetDrawWidth(double width) override {
    const KOVIDftElementWithStandard_var element = factory_;
    if (!Present(element)) return;
    const KOVIDrwStandard_var standard = element->GetStandard();
    if (Present(standard)) Succeeded(standard->GetThicknessNumber(width, width_));
  }

  void MoveTo(double x, double y) override { current_ = {x, y}; }

  void LineTo(double x, double y) override {
    Create(KOVSegment2D{current_, {x, y}});
    MoveTo(x, y);
  }

  void DrawPolyline(int count, const double* coordinates, bool closed) override {
    if (count < 1 || coordinates == nullptr) return;
    KOVPolyline2D line{.closed = closed && count >= 3};
    for (int i = 0; i < 2 * count; i += 2)
      line.points.push_back({coordinates[i], coordinates[i + 1]});
    Create(line);
  }

  void DrawArcCircle(double x, double y, double radius, double start, double end) override {
    if (radius < kMinimumRadius) return;
    Create(KOVArc2D{{x, y}, radius, start, std::min(end, start + kFullTurn)});
  }

  void DrawArcEllipse(double x, double y, double radiusX, double radiusY, double start,
                      double end) override {
    if (radiusX < kMinimumRadius || radiusY < kMinimumRadius) return;
    const KOVMathPoint2D centre{x, y};
    Create(KOVEllipse2D{centre, radiusX, radiusY, (current_ - centre).Angle(), start, end});
  }

  /// A sketch has no element for a filled area.
  void FillArea(int /*count*/, const int* /*counts*/, const double* /*coordinates*/) override {}

 private:
  static constexpr int kColorCount = 256;
  static constexpr double kMinimumRadius = GetDibTolerance(KOVDibFixedTolerance::MinimumRadius);

  static bool IsColorIndex(int index) { return index >= 0 && index < kColorCount; }

  void Create(const KOVShape2D& shape) const {
    if (!Present(factory_)) return;
    const KOVIVisProperties_var element = factory_->Create(shape);
    if (!Present(element)) return;
    Style(element, KOVVisGeometryKind::Line, KOVVisPropertyKind::All,
          {.color = colors_[drawColor_], .lineType = lineType_, .width = width_});
    Style(element, KOVVisGeometryKind::Area, KOVVisPropertyKind::Color,
          {.color = colors_[fillColor_]});
  }

  static void Style(const KOVIVisProperties_var& element, KOVVisGeometryKind geometry,
                    KOVVisPropertyKind kind, const KOVVisPropertiesValues& values) {
    if (element->HasGeometryKind(geometry) != S_OK) return;
    element->SetVisProperties(values, kind, geometry);
    KOVDibVisuEventsToolbox::DispatchModifyVisProperties(element, geometry, kind, values);
  }

  KOVI2DWFFactory_var factory_;
  KOVMathPoint2D current_;
  int drawColor_ = 0;
  int fillColor_ = 0;
  std::array<KOVColor, kColorCount> colors_{};
  int width_ = 1;
  int lineType_ = 1;
};

KOVPrintDevice_var KOVDrwSubSketchWithLinkPrintDeviceServices::CreateDevice(
    const KOVBaseUnknown_var& target) {
  if (!Is<KOVIDrwSubSketchWithLink>(target) && !Is<KOVIView>(target)) return nullptr;
  const auto generator = KOVNew<KOVDrwSubSketchWithLinkGenerator>();
  generator->SetFactory(target);
  auto device = KOVPrintDevice_var::Adopt(new KOVDrwSubSketchWithLinkPrintDevice);
  device->SetGenerator(generator.Get());
  return device;
}

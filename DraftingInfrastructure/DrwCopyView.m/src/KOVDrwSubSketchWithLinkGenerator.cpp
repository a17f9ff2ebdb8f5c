#include "KOVDrwSubSketchWithLinkGenerator.h"

#include "KOVDibView.h"
#include "KOVModelEvents.h"

namespace {

constexpr double kMinimumRadius = GetDibTolerance(KOVDibFixedTolerance::MinimumRadius);

void Style(const KOVIVisProperties_var& element, KOVVisGeometryKind geometry,
           KOVVisPropertyKind kind, const KOVVisPropertiesValues& values) {
  if (element->HasGeometryKind(geometry) != S_OK) return;
  element->SetVisProperties(values, kind, geometry);
  KOVDibVisuEventsToolbox::DispatchModifyVisProperties(element, geometry, kind, values);
}

}  // namespace

HRESULT KOVDrwSubSketchWithLinkGenerator::SetFactory(const KOVBaseUnknown_var& target) {
  factory_ = target;
  return Present(factory_) ? S_OK : E_UNEXPECTED;
}

void KOVDrwSubSketchWithLinkGenerator::DefineColor(int index, float red, float green, float blue) {
  const auto byte = [](float share) {
    return static_cast<unsigned char>(std::clamp(share, 0.0F, 1.0F) * 255);
  };
  if (IsColorIndex(index)) colors_[index] = {byte(red), byte(green), byte(blue)};
}

void KOVDrwSubSketchWithLinkGenerator::SelectDrawColor(int index) {
  if (IsColorIndex(index)) drawColor_ = index;
}

void KOVDrwSubSketchWithLinkGenerator::SelectFillColor(int index) {
  if (IsColorIndex(index)) fillColor_ = index;
}

void KOVDrwSubSketchWithLinkGenerator::SetDrawWidth(double width) {
  const KOVIDftElementWithStandard_var element = factory_;
  if (!Present(element)) return;
  const KOVIDrwStandard_var standard = element->GetStandard();
  if (Present(standard)) Succeeded(standard->GetThicknessNumber(width, width_));
}

void KOVDrwSubSketchWithLinkGenerator::LineTo(double x, double y) {
  Create(KOVSegment2D{current_, {x, y}});
  MoveTo(x, y);
}

void KOVDrwSubSketchWithLinkGenerator::DrawPolyline(int count, const double* coordinates,
                                                    bool closed) {
  if (count < 1 || coordinates == nullptr) return;
  KOVPolyline2D line{.closed = closed && count >= 3};
  for (int i = 0; i < 2 * count; i += 2)
    line.points.push_back({coordinates[i], coordinates[i + 1]});
  Create(line);
}

void KOVDrwSubSketchWithLinkGenerator::DrawArcCircle(double x, double y, double radius,
                                                     double start, double end) {
  if (radius < kMinimumRadius) return;
  Create(KOVArc2D{{x, y}, radius, start, std::min(end, start + kFullTurn)});
}

void KOVDrwSubSketchWithLinkGenerator::DrawArcEllipse(double x, double y, double radiusX,
                                                      double radiusY, double start, double end) {
  if (radiusX < kMinimumRadius || radiusY < kMinimumRadius) return;
  const KOVMathPoint2D centre{x, y};
  Create(KOVEllipse2D{centre, radiusX, radiusY, (current_ - centre).Angle(), start, end});
}

void KOVDrwSubSketchWithLinkGenerator::Create(const KOVShape2D& shape) const {
  if (!Present(factory_)) return;
  const KOVIVisProperties_var element = factory_->Create(shape);
  if (!Present(element)) return;
  Style(element, KOVVisGeometryKind::Line, KOVVisPropertyKind::All,
        {.color = colors_[drawColor_], .lineType = lineType_, .width = width_});
  Style(element, KOVVisGeometryKind::Area, KOVVisPropertyKind::Color,
        {.color = colors_[fillColor_]});
}

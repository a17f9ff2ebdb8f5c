#pragma once

#include <array>

#include "KOVDftStandard.h"
#include "KOVPrint.h"
#include "KOVSketchElements.h"

/// Makes 2D geometry of the primitives of a print, each with the pen that is current.
class KOVDrwSubSketchWithLinkGenerator : public KOVPrintGenerator {
 public:
  KOVDrwSubSketchWithLinkGenerator() : KOVPrintGenerator("KOVDrawing") {}

  HRESULT SetFactory(const KOVBaseUnknown_var& target);

  void DefineColor(int index, float red, float green, float blue) override;
  void SelectDrawColor(int index) override;
  void SelectFillColor(int index) override;
  void SetLineStyle(int style) override { lineType_ = style; }
  void SetDrawWidth(double width) override;

  void MoveTo(double x, double y) override { current_ = {x, y}; }
  void LineTo(double x, double y) override;
  void DrawPolyline(int count, const double* coordinates, bool closed) override;
  void DrawArcCircle(double x, double y, double radius, double start, double end) override;
  void DrawArcEllipse(double x, double y, double radiusX, double radiusY, double start,
                      double end) override;
  /// A sketch has no element for a filled area.
  void FillArea(int /*count*/, const int* /*counts*/, const double* /*coordinates*/) override {}

 private:
  static constexpr int kColorCount = 256;

  static bool IsColorIndex(int index) { return index >= 0 && index < kColorCount; }

  void Create(const KOVShape2D& shape) const;

  KOVI2DWFFactory_var factory_;
  KOVMathPoint2D current_;
  int drawColor_ = 0;
  int fillColor_ = 0;
  std::array<KOVColor, kColorCount> colors_{};
  int width_ = 1;
  int lineType_ = 1;
};

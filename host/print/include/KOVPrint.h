// Printing: a device walks a representation, and hands what it finds to a generator.
#pragma once

#include "KOVRep.h"

KOV_HANDLES(KOVPrintGenerator, KOVPrintDevice);

/// Lengths are in millimetres, from the lower left corner of the paper.
struct KOVPrintParameters {
  double paperWidth = 0;
  double paperHeight = 0;
  /// A point p of the representation is printed at position + scale * p...
  KOVMathPoint2D position;
  double scale = 1;
  /// ...unless the whole is to be centred on the paper, as large as the margin allows.
  bool mapToPaper = false;
  double margin = 0;
  /// On paper: what is smaller is left out, as a picture with pixels of this size does.
  double finest = 0;
};

/// Receives primitives that are already placed and clipped, each after the settings that it needs.
class KOVPrintGenerator : public KOVBaseUnknown {
  KOV_CLASS(KOVPrintGenerator, KOVBaseUnknown, Component);

 public:
  explicit KOVPrintGenerator(std::string_view name) : name_(name) {}

  const KOVString& GetName() const { return name_; }

  /// A generator without pages needs neither of these.
  virtual HRESULT BeginPage(double /*width*/, double /*height*/) { return S_OK; }
  virtual HRESULT EndPage() { return S_OK; }

  /// The parts of a colour run from 0 to 1.
  virtual void DefineColor(int index, float red, float green, float blue) = 0;
  virtual void SelectDrawColor(int index) = 0;
  virtual void SelectFillColor(int index) = 0;
  /// From 0 to 1. A generator that ignores it draws opaquely.
  virtual void SetOpacity(float /*opacity*/) {}
  virtual void SetDrawWidth(double width) = 0;
  /// A line type, as visual properties count them: from 1.
  virtual void SetLineStyle(int style) = 0;

  virtual void MoveTo(double x, double y) = 0;
  virtual void LineTo(double x, double y) = 0;
  /// `coordinates` holds x and y of each of `count` points.
  virtual void DrawPolyline(int count, const double* coordinates, bool closed) = 0;
  virtual void DrawArcCircle(double x, double y, double radius, double start, double end) = 0;
  /// The axis of `radiusX` points from the centre to the current point.
  virtual void DrawArcEllipse(double x, double y, double radiusX, double radiusY, double start,
                              double end) = 0;
  /// Fills `count` outlines, of `counts` points each, by the even-odd rule.
  virtual void FillArea(int count, const int* counts, const double* coordinates) = 0;
  /// A generator without fonts leaves texts out.
  virtual void DrawText(const KOVText2D& /*text*/) {}

 private:
  KOVString name_;
};

class KOVPrintDevice : public KOVBaseUnknown {
  KOV_CLASS(KOVPrintDevice, KOVBaseUnknown, Component);

 public:
  void SetGenerator(const KOVPrintGenerator_var& generator) { generator_ = generator; }
  const KOVPrintGenerator_var& GetGenerator() const { return generator_; }

  /// Whether it can print.
  virtual bool IsReady() { return static_cast<bool>(generator_); }
  /// Prints one page. E_FAIL when the device is not ready.
  HRESULT Print(const KOV2DRep_var& rep, const KOVPrintParameters& parameters);

 private:
  KOVPrintGenerator_var generator_;
};

#pragma once

#include "KOVMath2D.h"

/// A box as a display measures it, in single precision.
struct KOV2DBoundingBox {
  explicit KOV2DBoundingBox(const KOVMathBox2D& box)
      : xMin(static_cast<float>(box.xMin)),
        xMax(static_cast<float>(box.xMax)),
        yMin(static_cast<float>(box.yMin)),
        yMax(static_cast<float>(box.yMax)) {}

  /// True for a box that was never grown.
  bool IsEmpty() const { return std::isinf(xMin) && xMin > xMax; }
  bool IsInvalid() const { return !IsEmpty() && !std::isfinite(xMax - xMin + yMax - yMin); }

  float xMin;
  float xMax;
  float yMin;
  float yMax;
};

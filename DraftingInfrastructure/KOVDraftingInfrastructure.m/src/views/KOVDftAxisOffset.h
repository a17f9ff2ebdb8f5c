#pragma once

#include "KOVDrwGenerative.h"
#include "KOVMath2D.h"

/// From the position of a generated view's make-up to the view's axis, on the sheet.
inline KOVMathVector2D AxisOffsetOnSheet(const KOVIGenerSpec_var& view, double angle,
                                         double scale) {
  return KOVMathTransformation2D::Placement({}, angle, scale) * view->GetAxisOffset();
}

inline HRESULT Shift(double& x, double& y, const KOVMathVector2D& offset) {
  x += offset.x;
  y += offset.y;
  return S_OK;
}

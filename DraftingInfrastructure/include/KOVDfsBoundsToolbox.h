#pragma once

#include "KOVObjectModel.h"

/// Where views lie on their sheet as they are displayed. All coordinates are the sheet's.
class KOV_EXPORT KOVDfsBoundsToolbox {
 public:
  /// The box around a view, with a status of KOVIDibVisu2DBE. E_FAIL for what is no view.
  static HRESULT ComputeViewVisuBounds(const KOVBaseUnknown_var& view, int& status, float& xMin,
                                       float& xMax, float& yMin, float& yMax);
  /// The same, and E_FAIL also for a view that shows nothing.
  static HRESULT ComputeViewVisuBounds(const KOVBaseUnknown_var& view, float& xMin, float& xMax,
                                       float& yMin, float& yMax);

  /// The lower left corner of some views of one sheet. A view that shows nothing counts with its
  /// axis, and a framed one only from its frame on. When a view cannot be measured the answer is
  /// E_FAIL, with the corner of the others; when none can, `x` and `y` stay as they are.
  static HRESULT GetViewsBottomLeftHandCorner(const KOVListValKOVBaseUnknown_var& views, float& x,
                                              float& y);
};

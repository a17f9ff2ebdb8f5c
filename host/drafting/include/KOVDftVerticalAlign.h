#pragma once

#include "KOVObjectModel.h"

KOV_HANDLES(KOVIDftVerticalAlignView);

/// The factor by which a view is stretched vertically.
class KOVIDftVerticalAlignView : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftVerticalAlignView, KOVBaseUnknown);

 public:
  virtual HRESULT GetVerticalStretch(double* factor) = 0;
  virtual HRESULT SetVerticalStretch(double factor) = 0;
};

// Views and annotations as the services of the drafting base see them.
#pragma once

#include "KOVObjectModel.h"

KOV_HANDLES(KOVIDibView, KOVIDibViewComponent, KOVIDrwAnnotation);

/// Marks views and details.
class KOVIDibView : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDibView, KOVBaseUnknown);
};

class KOVIDibViewComponent : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDibViewComponent, KOVBaseUnknown);

 public:
  virtual KOVIDibView_var GetView() = 0;
};

class KOVIDrwAnnotation : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwAnnotation, KOVBaseUnknown);

 public:
  /// The size of what the annotation shows, in the coordinates of its owner.
  virtual HRESULT GetExtent(double& width, double& height) = 0;
  /// Has the annotation displayed anew.
  virtual HRESULT Refresh() = 0;
};

/// The limits that are the same in every drawing.
enum class KOVDibFixedTolerance { MinimumRadius = 5 };

constexpr double GetDibTolerance(KOVDibFixedTolerance kind) {
  return kind == KOVDibFixedTolerance::MinimumRadius ? 1e-6 : 0;
}

// What a sheet keeps for printing and for its generated views.
#pragma once

#include "KOVSpecObject.h"

KOV_HANDLES(KOVIDft2DPrintArea, KOVIDibPrintArea, KOVIGenerativeSheet, KOVIDrwGenDim);

/// A print area is four numbers: x and y of its origin, its width and its height.
namespace KOV {
constexpr int kPrintAreaValueCount = 4;
}

class KOVIDft2DPrintArea : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDft2DPrintArea, KOVBaseUnknown);

 public:
  /// S_OK for an active area, S_FALSE for an inactive one, E_FAIL when the sheet has none.
  virtual HRESULT GetPrintArea(double* area) = 0;
  virtual HRESULT GetPrintAreaActivationState(bool* active) = 0;
};

class KOVIDibPrintArea : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDibPrintArea, KOVBaseUnknown);

 public:
  virtual HRESULT GetPrintArea(double* area) = 0;
  /// Does not activate the area.
  virtual HRESULT SetPrintArea(const double* area) = 0;
  virtual HRESULT GetPrintAreaActivationState(bool* active) = 0;
  virtual HRESULT SetPrintAreaActivationState(bool active) = 0;
};

/// Gathers the dimensions generated on a sheet; the startup "DrwGenDim".
class KOVIDrwGenDim : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwGenDim, KOVBaseUnknown);
};

/// What stays in place when a generated view is renewed: its centre or its axis.
enum KOVGenViewsPosMode { KOVGenViewsFixedCenter = 0, KOVGenViewsFixedAxis = 1 };

class KOVIGenerativeSheet : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIGenerativeSheet, KOVBaseUnknown);

 public:
  /// A KOVGenViewsPosMode. S_FALSE when the sheet has that mode already.
  virtual HRESULT SetGenViewsPosMode(int mode) = 0;
  virtual HRESULT GetGenViewsPosMode(int& mode) = 0;
  virtual KOVIDrwGenDim_var GetGenDim() = 0;
  virtual void SetGenDim(const KOVISpecObject_var& dimensions) = 0;
  virtual void RemoveGenDims() = 0;
};

#pragma once

#include "KOVDrwGenerative.h"

/// Cuts a generated view from its 3D source. The view keeps its geometry and its type; annotations
/// and constraints that cannot let go of what they point at are deleted.
class KOV_EXPORT KOVExtIISolateViewAdapter : public KOVBaseUnknown {
  KOV_CLASS(KOVExtIISolateViewAdapter, KOVIIsolate, Component, "KOVNull");

 public:
  /// The adapter is of use only as the base of an extension: always null.
  static KOVBaseUnknown* CreateItself() { return nullptr; }

  /// Appends the view to `isolated`, when that is given. E_FAIL, and no change, for a view that is
  /// locked or not generated.
  virtual HRESULT Isolate(KOVListValKOVBaseUnknown_var* isolated = nullptr);

 protected:
  /// The last step of an isolation, for a derived class to fill.
  virtual HRESULT DoSpecificIsolate() { return S_OK; }

 private:
  HRESULT IsolateInternal();
};

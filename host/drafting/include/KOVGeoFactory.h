// The geometric modeler, as far as drafting meets it: containers in which geometry can be made.
#pragma once

#include "KOVMath3D.h"
#include "KOVObjectModel.h"

KOV_HANDLES(KOVGeometry, KOVGeoFactory);

/// A "KOVHVBObject" of the modeler, or a "KOVElement" of the older document generation. The only
/// geometry of this host is the point.
class KOVGeometry : public KOVBaseUnknown {
  KOV_INTERFACE(KOVGeometry, KOVBaseUnknown);

 public:
  virtual KOVMathPoint GetPosition() const = 0;
};

/// Answered by the containers "HVBGeom" and "KOVGEO3D".
class KOVGeoFactory : public KOVBaseUnknown {
  KOV_INTERFACE(KOVGeoFactory, KOVBaseUnknown);

 public:
  virtual double GetResolution() const = 0;
  /// Empty once the container is closed.
  virtual KOVGeometry_var CreatePoint(const KOVMathPoint& position) = 0;
};

/// A factory that belongs to no user's document. It lasts until it is closed.
KOVGeoFactory_var HVBCreateRootContainer(double resolution);

class KOVHVBDebug {
 public:
  /// Deletes a factory of `HVBCreateRootContainer` with its geometry, and leaves any other alone.
  static void KOVCloseHVBContainer(const KOVGeoFactory_var& factory);
};

// What the sketcher shares with the services that build on it.
#pragma once

#include "KOVFeature.h"
#include "KOVSketchElements.h"

/// A new element of that shape in the container, without a father; null for a shape that is
/// invalid.
KOVFeature_var KOVCreateGeometry(const KOVShape2D& shape, const KOVBaseUnknown_var& container);

/// The shape of a feature of the kind "2DGeometry".
KOVShape2D KOVShapeOf(const KOVFeature& geometry);

/// Appends a new element to a sketch, and tells the sketch's plug and those who display it.
void KOVAddToSketch(KOVFeature& sketch, KOVFeature& element);

/// How a sketch takes new geometry. A service above the sketcher derives from it for a kind of
/// sketch that holds no geometry of its own.
class KOVSketchWFFactory : public KOVI2DWFFactory {
  KOV_CLASS(KOVSketchWFFactory, KOVI2DWFFactory, CodeExtension, "Sketch");

 public:
  KOVBaseUnknown_var Create(const KOVShape2D& shape) override;
  HRESULT InstanciateDetail(const KOVBaseUnknown_var& detail, const IID& interface,
                            void** instance) override;

 protected:
  /// When false, a creation answers null and changes nothing.
  virtual bool TakesGeometry() const { return true; }
};

/// The sketch's plug, if it has one that wants to be called.
KOVISketchApplPlug_var KOVPlugOf(const KOVBaseUnknown* sketch);

/// How a sketch shows: its components through its placement, and its plug's decoration.
class KOVSketchVisu : public KOV2DGeoVisuAdapter {
  KOV_CLASS(KOVSketchVisu, KOVI2DGeoVisu, CodeExtension, "Sketch");

 public:
  KOV2DRep_var BuildRep() override;
};

/// From a sub-sketch's coordinates to its father's; the identity for any other feature.
KOVMathTransformation2D KOVSubSketchPlacement(const KOVFeature& sketch);

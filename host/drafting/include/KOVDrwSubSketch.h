// The sub-sketches of views ("DftSubSketch" of "DraftSubSketchCatalog.feat").
#pragma once

#include "KOVSpecObject.h"
#include "KOVVisProperties.h"

KOV_HANDLES(KOVIDrwSubSketch, KOVIDrwCopyViewClipping);

/// Marks a sub-sketch as drafting's. Besides its children, it owns what its list "objects" holds.
class KOVIDrwSubSketch : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwSubSketch, KOVBaseUnknown);
};

/// What a sub-sketch shows of the view that it copies: a polygon, and properties per layer.
class KOVIDrwCopyViewClipping : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwCopyViewClipping, KOVBaseUnknown);

 public:
  /// Stores the values for the layer that they name.
  virtual HRESULT SetLayerProperties(const KOVVisPropertiesValues* values) = 0;
  virtual HRESULT GetNbLayerProperties(int& count) = 0;
  /// Both want null in `*values`, and put there an object that the caller deletes.
  virtual HRESULT GetLayerPropertiesAt(int position, KOVVisPropertiesValues** values) = 0;
  virtual HRESULT GetLayerProperties(int layer, KOVVisPropertiesValues** values) = 0;
  virtual HRESULT RemoveLayerProperties(int layer) = 0;

  /// Two numbers, x and y, per vertex.
  virtual HRESULT SetPolygon(const std::vector<double>& polygon) = 0;
  virtual HRESULT GetPolygon(std::vector<double>& polygon) = 0;

  virtual HRESULT GetShow3Layers(std::vector<int>& layers) = 0;
  virtual HRESULT ApplyLayerProperties(const KOVIVisProperties_var& element) = 0;
};

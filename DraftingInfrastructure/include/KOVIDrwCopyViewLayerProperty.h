#pragma once

#include "KOVVisProperties.h"

KOV_HANDLES(KOVIDrwCopyViewLayerProperty);

extern KOV_EXPORT const IID IID_KOVIDrwCopyViewLayerProperty;

/// The looks that a copy view gives to the elements of one layer.
class KOV_EXPORT KOVIDrwCopyViewLayerProperty : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwCopyViewLayerProperty, KOVBaseUnknown, IID_KOVIDrwCopyViewLayerProperty);

 public:
  virtual HRESULT GetLayer(unsigned& layer) = 0;
  virtual HRESULT GetShow(KOVShowMode& show) = 0;
  /// The values must name a layer. A property that they do not value stays as it was.
  virtual HRESULT SetPropertyValues(const KOVVisPropertiesValues* values) = 0;
  /// Wants null in `*values`, and puts there an object that the caller deletes.
  virtual HRESULT GetPropertyValues(KOVVisPropertiesValues** values) = 0;
  virtual HRESULT ApplyToElement(const KOVIVisProperties_var& element) = 0;
};

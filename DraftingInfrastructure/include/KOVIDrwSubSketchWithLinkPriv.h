#pragma once

#include "KOVRep.h"

KOV_HANDLES(KOVIDrwSubSketchWithLinkPriv);

extern KOV_EXPORT const IID IID_KOVIDrwSubSketchWithLinkPriv;

/// What those who renew or display a linked sub-sketch ask of it.
class KOV_EXPORT KOVIDrwSubSketchWithLinkPriv : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwSubSketchWithLinkPriv, KOVBaseUnknown, IID_KOVIDrwSubSketchWithLinkPriv);

 public:
  /// Gives each element the properties that the clipping holds for its layer.
  virtual HRESULT ApplyLayerProperties() = 0;
  /// Deletes the content. The link and the clipping stay.
  virtual HRESULT ClearCopy() = 0;
  /// Appends, whereas the three listings below refill their list.
  virtual HRESULT ListElements(KOVListValKOVBaseUnknown_var& elements) = 0;
  /// Those that stay annotations when the sub-sketch is rendered into its view.
  virtual HRESULT ListAnnotations(KOVListValKOVBaseUnknown_var& annotations) = 0;
  virtual HRESULT ListDittos(KOVListValKOVBaseUnknown_var& dittos) = 0;
  virtual HRESULT ListPictures(KOVListValKOVBaseUnknown_var& pictures) = 0;
  /// The environment variable UXR_COPYVIEW_DITTO, read once. Below 0 dittos are left out. From 2 on
  /// a ditto that crosses the clipping is exploded, unless another ditto shares its detail.
  virtual int GetDittoMode() = 0;
  /// Renews the copy, whatever its status.
  virtual HRESULT UpdateCopy() = 0;
  /// Lets a viewer that is being attached name what to render. The viewer keeps it alive.
  virtual HRESULT SetRenderedRep(KOVRep* rep) = 0;
};

// The plane in space that a view stands for.
#pragma once

#include "KOVMath3D.h"
#include "KOVObjectModel.h"

KOV_HANDLES(KOVIDibPosition3D, KOVIViewPlaneObserver, KOVIViewPlaneObservable);

class KOVIDibPosition3D : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDibPosition3D, KOVBaseUnknown);

 public:
  // The HRESULT alone tells whether `plane` was filled in, so test it first.
  virtual HRESULT GetAssociated3DPlane(KOVMathPlane& plane) = 0;
};

class KOVIViewPlaneObserver : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIViewPlaneObserver, KOVBaseUnknown);

 public:
  // Carries the view but not its plane, which an observer has to ask for.
  virtual void OnPlaneChanged(const KOVBaseUnknown_var& view) = 0;
};

class KOVIViewPlaneObservable : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIViewPlaneObservable, KOVBaseUnknown);

 public:
  // The handle type is general, so the compiler won't reject an object that is no
  // KOVIViewPlaneObserver.
  virtual HRESULT AddPlaneListener(const KOVBaseUnknown_var& listener) = 0;
  virtual HRESULT RemovePlaneListener(const KOVBaseUnknown_var& listener) = 0;
};

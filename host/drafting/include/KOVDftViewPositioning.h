// Where a view lies on its sheet, and who is told when that changes.
#pragma once

#include "KOVMath2D.h"
#include "KOVQntParameters.h"

KOV_HANDLES(KOVIDftViewPositioning, KOVIDftViewPositioningObserver, KOVIDftVMUObservable,
            KOVIDftVMUObserver, KOVIDibViewMakeUp, KOVIDftViewMakeUpOwner, KOVIDibPosition2D,
            KOVI2DLView);

/// Is told after each change of a make-up's values, whoever made it. A move that changes both
/// coordinates is told twice.
class KOVIDftVMUObserver : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftVMUObserver, KOVBaseUnknown);

 public:
  virtual void OnPostScaleModified(const KOVBaseUnknown_var& makeUp) = 0;
  virtual void OnPostAngleModified(const KOVBaseUnknown_var& makeUp) = 0;
  virtual void OnPostPositionModified(const KOVBaseUnknown_var& makeUp) = 0;
};

/// Answered by make-ups. It does not keep its observers alive.
class KOVIDftVMUObservable : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftVMUObservable, KOVBaseUnknown);

 public:
  virtual HRESULT AddVMUObserver(const KOVIDftVMUObserver_var& observer) = 0;
  virtual HRESULT RemoveVMUObserver(const KOVIDftVMUObserver_var& observer) = 0;
};

/// Like KOVIDftVMUObserver, but is given the view's KOVIDftViewPositioning.
class KOVIDftViewPositioningObserver : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftViewPositioningObserver, KOVBaseUnknown);

 public:
  virtual void OnPostScaleModified(const KOVBaseUnknown_var& positioning) = 0;
  virtual void OnPostAngleModified(const KOVBaseUnknown_var& positioning) = 0;
  virtual void OnPostPositionModified(const KOVBaseUnknown_var& positioning) = 0;
};

/// The placement of a view in sheet terms. New values must lie within the drawing's tolerances.
class KOVIDftViewPositioning : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftViewPositioning, KOVBaseUnknown);

 public:
  virtual KOVMathPoint2D GetOrigin() = 0;
  virtual HRESULT SetOrigin(const KOVMathPoint2D& origin) = 0;
  virtual double GetAngle() = 0;
  virtual HRESULT SetAngle(double angle) = 0;
  virtual double GetScale() = 0;
  virtual HRESULT SetScale(double scale) = 0;

  virtual KOVIQntParm_var GetXAsLiteral() = 0;
  virtual KOVIQntParm_var GetYAsLiteral() = 0;
  virtual KOVIQntParm_var GetAngleAsLiteral() = 0;
  virtual KOVIQntParm_var GetScaleAsLiteral() = 0;

  virtual HRESULT AddViewPosObserver(const KOVIDftViewPositioningObserver_var& observer) = 0;
  virtual HRESULT RemoveViewPosObserver(const KOVIDftViewPositioningObserver_var& observer) = 0;
};

/// The success with which a detail template answers a read of its make-up, through this interface
/// or KOVIDftViewMakeUp: what it gives is no stored value, but the identity placement.
constexpr HRESULT KOVNeutralMakeUpAnswer = 0x00040201;

/// The values of a view's make-up, asked of the view.
class KOVIDibViewMakeUp : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDibViewMakeUp, KOVBaseUnknown);

 public:
  virtual HRESULT GetScale(double* scale) = 0;
  virtual HRESULT GetAngle(double* angle) = 0;
  virtual HRESULT GetPosition(double* x, double* y) = 0;
  virtual HRESULT SetScale(double scale) = 0;
  virtual HRESULT SetAngle(double angle) = 0;
  virtual HRESULT SetPosition(double x, double y) = 0;
  virtual HRESULT IsFrameVisible(bool* visible) = 0;
  virtual HRESULT SetFrameVisibility(bool visible) = 0;
};

class KOVIDftViewMakeUpOwner : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftViewMakeUpOwner, KOVBaseUnknown);

 public:
  virtual KOVBaseUnknown_var GetViewMakeUp() = 0;
};

/// Something with coordinates of its own that lies on a sheet.
class KOVIDibPosition2D : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDibPosition2D, KOVBaseUnknown);

 public:
  /// From its coordinates to the sheet's.
  virtual KOVMathTransformation2D GetTransformation() = 0;
  virtual HRESULT GetOrigin(double* x, double* y) = 0;
  virtual HRESULT GetAngle(double* angle) = 0;
  /// Both setters answer S_FALSE for an object that is placed by other means.
  virtual HRESULT SetAngle(double angle) = 0;
  virtual HRESULT GetScale(double* scale) = 0;
  virtual HRESULT SetScale(double scale) = 0;
};

/// Marks a view of a 2D layout, whose origin is always the position of its make-up.
class KOVI2DLView : public KOVBaseUnknown {
  KOV_INTERFACE(KOVI2DLView, KOVBaseUnknown);
};

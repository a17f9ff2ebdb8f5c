#pragma once

#include "KOVDftViewPositioning.h"

KOV_HANDLES(KOVDftVMUInternalListener);

/// The base of the extensions that answer KOVIDftViewPositioning, from the literals of a make-up.
///
/// A view of a template library is not positioned: it lies at the origin, unturned and at scale 1,
/// and has no literals. A view without a make-up has the scale 0.
///
/// While the environment variable TST_VIEWPOSITIONING is set, every change is printed.
class KOV_EXPORT KOVDftViewPositioningAdapter : public KOVIDftViewPositioning {
  KOV_CLASS(KOVDftViewPositioningAdapter, KOVIDftViewPositioning, Component, "KOVNull");

 public:
  /// Only a subclass, which finds the make-up, makes objects: always null.
  static KOVBaseUnknown* CreateItself() { return nullptr; }

  KOVDftViewPositioningAdapter();
  ~KOVDftViewPositioningAdapter() override;

  /// The setters answer E_UNEXPECTED, and write nothing, for a value beyond the tolerances.
  KOVMathPoint2D GetOrigin() override;
  HRESULT SetOrigin(const KOVMathPoint2D& origin) override;
  double GetAngle() override;
  HRESULT SetAngle(double angle) override;
  double GetScale() override;
  HRESULT SetScale(double scale) override;

  KOVIQntParm_var GetXAsLiteral() override;
  KOVIQntParm_var GetYAsLiteral() override;
  KOVIQntParm_var GetAngleAsLiteral() override;
  KOVIQntParm_var GetScaleAsLiteral() override;

  HRESULT AddViewPosObserver(const KOVIDftViewPositioningObserver_var& observer) override;
  HRESULT RemoveViewPosObserver(const KOVIDftViewPositioningObserver_var& observer) override;

  virtual KOVBaseUnknown_var RetrieveViewMakeUp() = 0;

 protected:
  /// From the origin to the make-up's position, and back. By default the two are the same.
  virtual HRESULT PreProcessSetOrigin(double& x, double& y);
  virtual HRESULT PostProcessGetOrigin(double& x, double& y);

 private:
  virtual bool _IsDifTemplate(const KOVBaseUnknown_var& makeUp);
  virtual KOVBaseUnknown_var __GetMakeupPropertiesOwner();

  double ReadUnlessTemplate(KOVAttr name, double neutral);
  KOVIQntParm_var LiteralUnlessTemplate(KOVAttr name);
  void StartSubscriber();

  KOVDbiObservable observers_;
  KOVDftVMUInternalListener_var subscriber_;
  KOVIDftViewPositioningObserver_var testObserver_;
};

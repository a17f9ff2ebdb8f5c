#pragma once

#include "KOVDftClient.h"
#include "KOVDftViewPositioning.h"

KOV_HANDLES(KOVDftVMUInternalListener);

/// The base of the extensions that answer KOVIDftViewMakeUp and KOVIDftVMUObservable.
///
/// It reads and writes the make-up's four literals, its frame flag and its view. A subclass adds
/// what depends on the view and its sheet.
class KOV_EXPORT KOVDftViewMakeUpAdapter : public KOVBaseUnknown {
  KOV_CLASS(KOVDftViewMakeUpAdapter, KOVBaseUnknown, Component, "KOVNULL");

 public:
  /// The adapter has open operations, so only a subclass makes objects: always null.
  static KOVBaseUnknown* CreateItself() { return nullptr; }

  ~KOVDftViewMakeUpAdapter() override;

  /// The getters answer E_FAIL when a literal has no value.
  HRESULT GetPosition(double* x, double* y);
  HRESULT SetPosition(double x, double y);
  HRESULT GetScale(double* scale);
  /// E_FAIL unless the scale is above 0.
  HRESULT SetScale(double scale);
  HRESULT GetAngle(double* angle);
  HRESULT SetAngle(double angle);
  /// The place of the view's axis, which the subclass converts from and to the position.
  HRESULT GetAxisData(double* x, double* y);
  HRESULT SetAxisData(double x, double y);

  HRESULT IsFrameVisible(bool* visible);
  HRESULT SetFrameVisibility(bool visible);

  HRESULT GetView(KOVIDftView** view);
  HRESULT GetView(KOVIView** view);

  /// The make-up of the reference view, and the relation to it. E_FAIL when there is none.
  HRESULT GetViewLink(KOVIDftViewMakeUp** reference, IUnknown** info);
  /// Aligns the view on that of `reference`.
  HRESULT LinkWith(const KOVIDftViewMakeUp_var& reference, const IUnknown* info);
  /// Always E_NOTIMPL: a link is removed through the view's KOVIDbiViewPositioningLink.
  HRESULT RemoveViewLink();

  HRESULT AddVMUObserver(const KOVIDftVMUObserver_var& observer);
  HRESULT RemoveVMUObserver(const KOVIDftVMUObserver_var& observer);

  virtual HRESULT GetSheetOfView(KOVIDftSheet** sheet) = 0;
  virtual HRESULT GetScaleRelativeToSheet(double* scale) = 0;
  virtual HRESULT SetMakeUpOption(unsigned char option) = 0;
  virtual HRESULT GetMakeUpOption(unsigned char* option) = 0;

 protected:
  enum eModif { ScaleModif, AngleModif, PositionModif };

  KOVDftViewMakeUpAdapter();

  /// Gives the frame flag a value if it has none.
  virtual HRESULT InitFrameVisibility() = 0;
  virtual HRESULT MakeUpToAxisPosition(double& x, double& y) = 0;
  virtual HRESULT AxisToMakeUpPosition(double& x, double& y) = 0;
  /// The feature whose literals are read and observed: by default the make-up itself.
  virtual KOVBaseUnknown_var DoGetDelegated();

  static bool OperationAllowed(eModif /*modification*/) { return true; }

 private:
  HRESULT Read(KOVAttr key, double* value);
  KOVBaseUnknown_var FindView() const;
  HRESULT StartListener();

  KOVDbiObservable observers_;
  KOVDftVMUInternalListener_var listener_;
};

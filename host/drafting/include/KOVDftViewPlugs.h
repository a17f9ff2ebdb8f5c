// What the sketcher and the text commands drive a view through.
#pragma once

#include "KOVDrawingModel.h"
#include "KOVDrwDressUp.h"
#include "KOVEvents.h"
#include "KOVSketch.h"

KOV_HANDLES(KOVIDftSktEltsObserver, KOVIDftSktEltsObservable, KOVIDrwViewTextAccess);

class KOVIDftSktEltsObserver : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftSktEltsObserver, KOVBaseUnknown);

 public:
  virtual void OnElementCreated(const KOVBaseUnknown_var& element) = 0;
  /// The element is still there.
  virtual void OnElementDeleted(const KOVBaseUnknown_var& element) = 0;
};

/// Tells of the elements that the sketcher adds to a view or deletes from it. Observers are not
/// kept alive.
class KOVIDftSktEltsObservable : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftSktEltsObservable, KOVBaseUnknown);

 public:
  virtual HRESULT AddSktEltsObserver(const KOVIDftSktEltsObserver_var& observer) = 0;
  virtual HRESULT RemoveSktEltsObserver(const KOVIDftSktEltsObserver_var& observer) = 0;
};

/// A sketch plug that passes creations and deletions on to observers.
class KOVEViewSketchAppPlugAdapter : public KOVSketchApplPlugAdapter {
 public:
  bool UsedCB() override { return observers_.GetListenersCount() > 0; }
  HRESULT AfterCreation(const KOVBaseUnknown_var& element) override;
  HRESULT BeforeDeletion(const KOVBaseUnknown_var& element) override;

  HRESULT AddSktEltsObserver(const KOVIDftSktEltsObserver_var& observer);
  HRESULT RemoveSktEltsObserver(const KOVIDftSktEltsObserver_var& observer);

 private:
  KOVList<KOVIDftSktEltsObserver_var> Observers() const;

  KOVDbiObservable observers_{"SketchElements"};
};

/// The text that shows the name and scale of a view.
class KOVIDrwViewTextAccess : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwViewTextAccess, KOVBaseUnknown);

 public:
  /// Null when the view has none.
  virtual KOVIDrwText_var GetViewText() = 0;
  /// S_FALSE when the view has it already, E_FAIL for a kind of view that carries none.
  virtual HRESULT AddViewText() = 0;
};

class KOVEViewAdapterViewTextAccess : public KOVIDrwViewTextAccess {
  KOV_CLASS(KOVEViewAdapterViewTextAccess, KOVIDrwViewTextAccess, Component);

 public:
  KOVIDrwText_var GetViewText() override;
  HRESULT AddViewText() override;

  virtual KOVBaseUnknown_var GetView() = 0;
  /// 0 forbids the text.
  virtual int IsTextAllowed() = 0;
  virtual KOVDrwViewType GetViewType() = 0;
};

#pragma once

#include <functional>
#include <vector>

#include "KOVQntParameters.h"

/// Turns the change events of a make-up's literals into calls of one function, until it is stopped.
class KOVDftVMUInternalListener : public KOVEventSubscriber {
  KOV_CLASS(KOVDftVMUInternalListener, KOVEventSubscriber, Component);

 public:
  enum class Change { Scale, Angle, Position };

  explicit KOVDftVMUInternalListener(std::function<void(Change)> report)
      : report_(std::move(report)) {}

  void Listen(const KOVIParmEvents_var& literal, Change change);
  void Stop();

 private:
  struct Subscription {
    KOVBaseUnknown_WR literal;
    KOVCallback cookie;
  };

  std::function<void(Change)> report_;
  std::vector<Subscription> subscriptions_;
};

/// Tells one change to the observers of a list, which must answer `Observer`.
template <class Observer>
class KOVDftPlacementOperation : public KOVDbiInvokeOperation {
 public:
  using Change = KOVDftVMUInternalListener::Change;

  /// Holds `subject`, so that an observer may delete the view.
  KOVDftPlacementOperation(Change change, KOVBaseUnknown_var subject)
      : change_(change), subject_(std::move(subject)) {}

  HRESULT Invoke(const KOVBaseUnknown_var& listener) override {
    const KOVHandle<Observer> observer = listener;
    if (!Present(observer) || !Present(subject_, "")) return E_UNEXPECTED;
    if (change_ == Change::Scale) {
      observer->OnPostScaleModified(subject_);
    } else if (change_ == Change::Angle) {
      observer->OnPostAngleModified(subject_);
    } else {
      observer->OnPostPositionModified(subject_);
    }
    return S_OK;
  }

 private:
  Change change_;
  KOVBaseUnknown_var subject_;
};

#pragma once

#include "KOVDftVMUInternalListener.h"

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

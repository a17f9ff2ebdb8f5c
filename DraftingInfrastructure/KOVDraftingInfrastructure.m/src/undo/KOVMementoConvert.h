#pragma once

#include "KOVUndo.h"

/// Presents one of the host's two kinds of change record as a memento.
class KOVMementoConvert : public KOVISpecMemento {
  KOV_CLASS(KOVMementoConvert, KOVISpecMemento, Component, "KOVNull");

 public:
  /// Holds nothing when `change` is not the kind of record that the running undo hands out.
  explicit KOVMementoConvert(KOVBaseUnknown* change);
  bool HoldsChange() const { return modification_ || record_; }

  HRESULT GetTarget(KOVBaseUnknown_var* target) override;
  HRESULT GetKind(KOVChangeKind& kind) override;
  HRESULT GetChange(int* transaction, int* position) override;
  int IsToProcess() override;

 private:
  KOVISpecModification_var modification_;
  KOVSessionUndoRecord_var record_;
};

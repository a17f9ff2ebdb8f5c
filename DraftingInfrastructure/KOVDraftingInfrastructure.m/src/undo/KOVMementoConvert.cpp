/*
 * Reads a change through one of two record types, chosen once in the constructor by whether a
 * session undo is running. The getters ask the modification first and otherwise take the fields of
 * the session record; with neither held, they answer E_UNEXPECTED.
 */
#include "KOVMementoConvert.h"

#include "KOVSessionUndo.h"

KOVMementoConvert::KOVMementoConvert(KOVBaseUnknown* change) {
  if (KOVSessionUndoRunning()) {
    record_ = change;
  } else {
    modification_ = change;
  }
}

HRESULT KOVMementoConvert::GetTarget(KOVBaseUnknown_var* target) {
  if (modification_) return modification_->GetTarget(target);
  if (!record_ || !Present(target, "")) return E_UNEXPECTED;
  *target = record_->target;
  return S_OK;
}

HRESULT KOVMementoConvert::GetKind(KOVChangeKind& kind) {
  using enum KOVChangeKind;
  if (modification_) {
    // The modification answers into a copy, so a kind other than the three named here leaves the
    // caller's value as it was, while the status is still passed on.
    KOVChangeKind told = kind;
    const HRESULT status = modification_->GetKind(told);
    if (told == Creation || told == Modification || told == Deletion) kind = told;
    return status;
  }
  if (!record_) return E_UNEXPECTED;
  // The order settles a record with several bits set: one that is both created and modified is
  // told as Creation.
  for (const auto& [bit, meaning] : {std::pair(KOVSessionUndoRecord::kCreated, Creation),
                                     std::pair(KOVSessionUndoRecord::kDeleted, Deletion),
                                     std::pair(KOVSessionUndoRecord::kModified, Modification)}) {
    if ((record_->status & bit) == 0) continue;
    kind = meaning;
    return S_OK;
  }
  return E_UNEXPECTED;
}

HRESULT KOVMementoConvert::GetChange(int* transaction, int* position) {
  if (modification_) return modification_->GetChange(transaction, position);
  if (!record_ || !Present(transaction, "")) return E_UNEXPECTED;
  *transaction = record_->transaction;
  // The position is optional, while a null transaction pointer is refused above.
  if (position != nullptr) *position = record_->position;
  return S_OK;
}

int KOVMementoConvert::IsToProcess() {
  if (!HoldsChange()) return E_UNEXPECTED;
  const std::string_view type = (modification_ ? modification_.Impl() : record_.Impl())->IsA();
  return type == "KOVSpecChangeNameTable" ? 0 : 1;
}

KOV_REGISTER_BOA(KOVISpecMemento, KOVMementoConvert);

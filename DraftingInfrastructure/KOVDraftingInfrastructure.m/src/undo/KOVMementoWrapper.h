#pragma once

#include "KOVUndo.h"

/// Shows the host's change records to another visitor as mementos, each good for that one call.
class KOVMementoWrapper : public KOVIUndoVisitor {
  KOV_CLASS(KOVMementoWrapper, KOVIUndoVisitor, Component, "KOVNull");

 public:
  explicit KOVMementoWrapper(KOVIUndoVisitor_var wrapped) : wrapped_(std::move(wrapped)) {
    Present(wrapped_, "");
  }
  ~KOVMementoWrapper() override { Present(wrapped_, ""); }

  HRESULT Visit(KOVBaseUnknown* object) override;
  HRESULT EndVisit() override;

 private:
  KOVIUndoVisitor_var wrapped_;
};

#pragma once

#include "KOVEvents.h"
#include "KOVUndo.h"

/// Passes each visit on at once, but ends it only when the container's document announces the end
/// of its undo.
class KOVDelayedToAfterUndoVisitor : public KOVBaseUnknown {
  KOV_CLASS(KOVDelayedToAfterUndoVisitor, KOVBaseUnknown, Component, "KOVNull");

 public:
  KOVDelayedToAfterUndoVisitor(KOVIUndoVisitor_var inner, const KOVBaseUnknown_var& container);

  HRESULT Visit(KOVBaseUnknown* object);
  HRESULT EndVisit();

 private:
  void OnAfterUndo(const KOVEvent& event);

  KOVIUndoVisitor_var inner_;
  KOVBaseUnknown_WR container_;
  KOVCallback subscription_ = 0;
};

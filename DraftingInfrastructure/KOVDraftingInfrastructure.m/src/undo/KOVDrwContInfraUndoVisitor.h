#pragma once

#include "KOVDrwReplay.h"

/// Records the changes of a transaction in its synthesis, and after the replay brings the touched
/// features back to work.
class KOVDrwContInfraUndoVisitor : public KOVUndoVisitor {
  KOV_CLASS(KOVDrwContInfraUndoVisitor, KOVUndoVisitor, Component, "KOVNull");

 public:
  KOVDrwContInfraUndoVisitor(KOVTransactionSynthesis_var synthesis, KOVReplay replay)
      : KOVUndoVisitor(std::move(synthesis)), replay_(replay) {}

  HRESULT Visit(KOVBaseUnknown* object) override;
  HRESULT EndVisit() override;

  /// How the synthesis knows this visitor.
  int Identifier() const { return static_cast<int>(reinterpret_cast<std::uintptr_t>(GetImpl())); }

 private:
  KOVReplay replay_;
};

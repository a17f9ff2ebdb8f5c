#pragma once

#include "KOVDrwReplay.h"

/// Cuts the connections of the touched subscribers as soon as the visit ends, since the replay may
/// have changed what they follow. KOVDrwContInfraUndoVisitor connects them again later.
class KOVDrwContInfraSynchronousUndoVisitor : public KOVUndoVisitor {
  KOV_CLASS(KOVDrwContInfraSynchronousUndoVisitor, KOVUndoVisitor, Component, "KOVNull");

 public:
  KOVDrwContInfraSynchronousUndoVisitor(KOVTransactionSynthesis_var synthesis, KOVReplay replay)
      : KOVUndoVisitor(std::move(synthesis)), replay_(replay) {}

  HRESULT Visit(KOVBaseUnknown* /*object*/) override { return S_OK; }
  HRESULT EndVisit() override;

 private:
  KOVReplay replay_;
};

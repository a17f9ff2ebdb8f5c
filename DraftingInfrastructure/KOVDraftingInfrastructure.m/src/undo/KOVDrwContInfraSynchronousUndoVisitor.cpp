/*
 * Walks the states of the synthesis when the visit ends and removes the connections of the
 * subscribers that survive the replay; Visit itself collects nothing.
 */
#include "KOVDrwContInfraSynchronousUndoVisitor.h"

#include "KOVDrwSubscriber.h"
#include "KOVDrwTraces.h"

HRESULT KOVDrwContInfraSynchronousUndoVisitor::EndVisit() {
  const KOVTransactionSynthesis_var& synthesis = GetTransactionSynthesis();
  if (!Present(synthesis, "")) return E_UNEXPECTED;
  for (const KOVSpecState& state : synthesis->States()) {
    if (!Survives(state, replay_)) continue;
    const KOVIDrwSubscriber_var subscriber = state.GetSpec();
    // A failed removal is only traced, so the loop still reaches the remaining subscribers.
    if (subscriber && FAILED(subscriber->RemoveConnections())) {
      TraceUndo(undoTrace, "\n#WARNING: %s Cant remove connection for object: %#x\n", IsA(),
                subscriber);
    }
  }
  return S_OK;
}

KOV_REGISTER_BOA(KOVIUndoVisitor, KOVDrwContInfraSynchronousUndoVisitor);

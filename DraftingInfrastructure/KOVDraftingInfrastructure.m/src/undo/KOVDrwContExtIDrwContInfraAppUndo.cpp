/*
 * Hands out the infrastructure visitor for an undo or redo and files the synthesis it works on
 * under the transaction number. The first undo creates the synthesis; a later redo or undo of the
 * same transaction finds it again and changes only its undone mark. CommitTransaction and
 * ForgetTransaction are passed on to the collection, so that it follows the host's transactions.
 */
#include "KOVDrwContInfraUndoVisitor.h"
#include "KOVDrwTraces.h"
#include "KOVIDrwContInfraAppUndo.h"

/// Keeps one synthesis for each transaction that has been undone, until the host lets go of it.
class KOVDrwContExtIDrwContInfraAppUndo : public KOVIDrwContInfraAppUndo {
  KOV_CLASS(KOVDrwContExtIDrwContInfraAppUndo, KOVIDrwContInfraAppUndo, DataExtension, "KOVDrwCont",
            "KOV2DLCont");

 public:
  HRESULT GetVisitorForAbort(KOVIUndoVisitor** visitor, int transaction) override {
    return MakeVisitor(visitor, transaction, KOVReplay::Undo);
  }

  HRESULT GetVisitorForRedo(KOVIUndoVisitor** visitor, int transaction) override {
    // The collection comes into being with the first undo, so a redo before that is refused.
    if (!Present(syntheses_, "")) return E_UNEXPECTED;
    return MakeVisitor(visitor, transaction, KOVReplay::Redo);
  }

  HRESULT CommitTransaction(int from, int to) override {
    if (syntheses_) syntheses_->CommitTransaction(from, to);
    return S_OK;
  }

  HRESULT ForgetTransaction(int transaction) override {
    if (syntheses_) syntheses_->DestroyTransaction(transaction);
    return S_OK;
  }

  KOVTransactionSynthesis_var GetTransactionSynthesis(int transaction) override {
    if (transaction < 0) Report("Precond failed");
    KOVTransactionSynthesis_var synthesis;
    if (syntheses_) {
      // Any other status is only reported; the caller must be ready for a null synthesis, which it
      // also gets before the first visitor is made.
      Holds(syntheses_->GetTransactionSynthesis(transaction, synthesis.Out()) == S_OK,
            "Postcond failed");
    }
    return synthesis;
  }

 private:
  HRESULT MakeVisitor(KOVIUndoVisitor** visitor, int transaction, KOVReplay replay) {
    if (!Present(visitor, "")) return E_UNEXPECTED;
    if (!syntheses_) syntheses_ = KOVNew<KOVSynthesisCollection>();

    KOVTransactionSynthesis_var synthesis;
    const bool isKnown =
        SUCCEEDED(syntheses_->GetTransactionSynthesis(transaction, synthesis.Out()));
    if (isKnown) {
      TraceUndo(undoModelTrace, "\n### Reuse of transaction synthesis %#x\n", synthesis);
    } else {
      synthesis = KOVNew<KOVTransactionSynthesis>();
      TraceUndo(undoModelTrace, "\n### Generation transaction synthesis %#x\n", synthesis);
    }

    const auto made = KOVNew<KOVDrwContInfraUndoVisitor>(synthesis, replay);
    const bool undone = replay == KOVReplay::Undo;
    // Undoing transaction 7 for the first time registers it with undone true; redoing it finds the
    // entry and sets undone to false. The visitor's identifier is passed on only at registration.
    const HRESULT filed = isKnown ? syntheses_->SetAsUndone(transaction, undone)
                                  : syntheses_->RegisterTransaction(transaction, synthesis,
                                                                    made->Identifier(), undone);
    // A failure is reported, yet the visitor is still handed out below.
    if (FAILED(filed)) Report("Cant handle the transaction synthesis");

    const HRESULT status = HandOut(made, visitor);
    if (FAILED(status)) Report("Cant get the Drw infra visitor");
    return status;
  }

  KOVSynthesisCollection_var syntheses_;
};

KOV_REGISTER_BOA(KOVIDrwContInfraAppUndo, KOVDrwContExtIDrwContInfraAppUndo);

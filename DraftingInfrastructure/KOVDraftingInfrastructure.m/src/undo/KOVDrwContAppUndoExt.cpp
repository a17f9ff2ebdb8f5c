/*
 * Builds the one visitor that the host gets for an undo or redo of a drafting container.
 * BuildVisitor asks the participants for their visitors and joins four: tracing, cache,
 * synchronous and delayed, the last of which wraps eight more and ends them only after the undo.
 * Participants kept in fields are created at the first visitor request, and the same objects later
 * receive CommitTransaction and ForgetTransaction; the two others are interfaces of the container
 * itself.
 */
#include "KOVDelayedToAfterUndoVisitor.h"
#include "KOVDrwContInfraSynchronousUndoVisitor.h"
#include "KOVDrwTraces.h"
#include "KOVDrwUndo.h"
#include "KOVIDrwContInfraAppUndo.h"
#include "KOVMementoWrapper.h"

namespace {

using Participant = KOVIAbstractApplicativeUndo_var;
using Visitors = KOVList<KOVIUndoVisitor_var>;

// Reports a null object and returns false, but stops nothing; the caller decides whether to go on.
template <class T>
bool Expected(const T& object, const KOVHere& where = KOVHere::current()) {
  return Holds(static_cast<bool>(object), "Internal error", where);
}

// Creates the participant once, for the interfaces listed, and returns the kept one from then on.
template <class... Interfaces>
const Participant& Ensure(Participant& field) {
  if (!field) field = KOVNew<KOVAppUndoSubStrategy>(Interfaces::ClassId()...);
  return field;
}

struct Request {
  int transaction;
  KOVReplay replay;

  // Chooses by replay between the undo and the redo visitor of one participant. The result may be
  // null, which is reported but not treated as a failure.
  KOVIUndoVisitor_var VisitorOf(KOVIAbstractApplicativeUndo* participant) const {
    KOVIUndoVisitor_var visitor;
    if (!Present(participant, "")) return visitor;
    if (replay == KOVReplay::Undo) {
      participant->GetVisitorForAbort(visitor.Out(), transaction);
    } else {
      participant->GetVisitorForRedo(visitor.Out(), transaction);
    }
    Expected(visitor);
    return visitor;
  }
};

}  // namespace

/// The drafting container's part in an undo or redo. It restores nothing itself: it gathers the
/// visitors of nine participants, and holds most of them back until the host has finished.
class KOVDrwContAppUndoExt : public KOVIApplicativeUndo {
  KOV_CLASS(KOVDrwContAppUndoExt, KOVIApplicativeUndo, DataExtension, "KOVDrwCont", "KOV2DLCont");

 public:
  HRESULT GetVisitorForAbort(KOVIUndoVisitor** visitor, int transaction) override {
    if (!Present(visitor, "")) return E_UNEXPECTED;
    Trace("\n### %s [%#x] Undo Request on transaction %d\n", transaction);
    return HandOut(BuildVisitor({transaction, KOVReplay::Undo}), visitor);
  }

  HRESULT GetVisitorForRedo(KOVIUndoVisitor** visitor, int transaction) override {
    if (!Present(visitor, "")) return E_UNEXPECTED;
    Trace("\n### %s [%#x] Redo Request on transaction %d\n", transaction);
    return HandOut(BuildVisitor({transaction, KOVReplay::Redo}), visitor);
  }

  HRESULT CommitTransaction(int from, int to) override {
    Trace("\n### %s [%#x] Commit transactions %d -> %d\n", from, to);
    ForEachParticipant([&](auto& participant) { participant.CommitTransaction(from, to); });
    return S_OK;
  }

  HRESULT ForgetTransaction(int transaction) override {
    Trace("\n### %s [%#x] Forget transactions %d\n", transaction);
    ForEachParticipant([&](auto& participant) { participant.ForgetTransaction(transaction); });
    return S_OK;
  }

 private:
  // Puts the type name and the object before the numbers, so each format must take %s and %#x
  // first. For a commit from 3 to 5, the four arguments are name, object, 3 and 5.
  template <class... Numbers>
  void Trace(const char* format, Numbers... numbers) const {
    TraceUndo(undoTrace, format, GetImpl()->IsA(), GetImpl(), numbers...);
  }

  KOVIUndoVisitor_var BuildVisitor(const Request& request) {
    KOVIUndoVisitor_var infrastructure;
    KOVTransactionSynthesis_var synthesis;
    if (const KOVIDrwContInfraAppUndo_var participant = GetImpl()) {
      // The visitor has to be asked for before the synthesis: on the first undo of a transaction,
      // it is this request that creates and files the synthesis which the next line looks up.
      infrastructure = request.VisitorOf(participant.Get());
      synthesis = participant->GetTransactionSynthesis(request.transaction);
    }
    Expected(infrastructure && synthesis);
    const KOVIUndoVisitor_var delayed = KOVNew<KOVDelayedToAfterUndoVisitor>(
        KOVNew<KOVCompositeVisitor>(DelayedVisitors(request, infrastructure)), GetImpl());

    KOVIUndoVisitor_var tracing;
    KOVIUndoVisitor_var synchronous;
    // Both visitors work on the synthesis, so without one they stay null, as tracing also does
    // outside the development stage.
    if (Expected(synthesis)) {
      if (KOVDevelopmentStage()) tracing = KOVNew<KOVTraceVisitor>(synthesis);
      synchronous = KOVNew<KOVDrwContInfraSynchronousUndoVisitor>(synthesis, request.replay);
    }
    const auto cache = request.VisitorOf(Ensure<KOVIDftCacheCompAppUndo>(cache_).Get());
    Expected(delayed);
    // The synchronous visitor stands ahead of the delayed one, since it cuts the connections that
    // the delayed infrastructure visitor makes again.
    return KOVNew<KOVMementoWrapper>(
        KOVNew<KOVCompositeVisitor>(Visitors{tracing, cache, synchronous, delayed}));
  }

  /// They are asked for in one order, and run in another.
  Visitors DelayedVisitors(const Request& request, const KOVIUndoVisitor_var& infrastructure) {
    auto ask = [&](const auto& participant) { return request.VisitorOf(participant.Get()); };
    const auto components =
        ask(Ensure<KOVISketchCompAppUndo, KOVISketchCompAppUndoActor>(sketchComponents_));
    const KOVIDrwContInfraUIAppUndo_var windows = GetImpl();
    const auto userInterface = Expected(windows) ? ask(windows) : nullptr;
    const auto sketches = ask(Ensure<KOVISketchVisuAppUndo, KOVISketchVisuAppUndoActor>(sketches_));
    const auto details = ask(Ensure<KOVIDetailElemVisuAppUndo>(details_));
    const auto formats = ask(Ensure<KOVIDrwFormatVisuAppUndo>(formats_));
    const auto patterns = ask(Ensure<KOVIPatternMappingTableVisuAppUndo>(patterns_));
    const auto callouts = ask(Ensure<KOVIDrwCalloutVisuAppUndo>(callouts_));
    // The infrastructure visitor was made earlier, in BuildVisitor, yet takes second place here,
    // after the sketch components.
    return {components, infrastructure, sketches, userInterface,
            patterns,   callouts,       details,  formats};
  }

  /// Passes over those that no visitor request has created yet.
  template <class Call>
  void ForEachParticipant(Call call) {
    // The fold calls the participants from left to right, in the order of the list below.
    auto tell = [&](const auto&... participants) {
      ((participants ? call(*participants) : void()), ...);
    };
    const KOVIDrwContInfraAppUndo_var infrastructure = GetImpl();
    const KOVIDrwContInfraUIAppUndo_var userInterface = GetImpl();
    Expected(infrastructure);
    Expected(userInterface);
    tell(cache_, infrastructure, sketchComponents_, sketches_, userInterface, details_, formats_,
         patterns_, callouts_);
  }

  Participant sketchComponents_;
  // These five restore what is displayed.
  Participant sketches_;
  Participant details_;
  Participant patterns_;
  Participant callouts_;
  Participant formats_;
  // Alone among the seven kept participants, this one has a visitor that is not held back until
  // the undo is over.
  Participant cache_;
};

KOV_REGISTER_BOA(KOVIApplicativeUndo, KOVDrwContAppUndoExt);

#pragma once

#include "KOVUndo.h"

/// The part that a document's applications take in one undo, redo or abort.
class KOVApplicativeReplay {
 public:
  static KOVList<KOVIApplicativeUndo_var> ApplicationsOf(const KOVDocument& document);
  /// Lets go of what KOVCleaner holds.
  static void EndTransaction();

  KOVApplicativeReplay(const KOVDocument& document, int transaction, bool isRedo)
      : document_(document), transaction_(transaction), isRedo_(isRedo) {}

  /// Gets a visitor from each application that has given none yet. False when there is none such.
  bool OpenVisits();
  /// Shows a change to the visitors of the last `OpenVisits`.
  void Show(KOVBaseUnknown& target, KOVChangeKind kind, int position) const;
  /// Ends the visits of the containers that are still there, then the undo and the transaction.
  void Finish();

 private:
  struct Visit {
    KOVIApplicativeUndo_var application;
    KOVIUndoVisitor_var visitor;
  };

  KOVIUndoVisitor_var AskForVisitor(KOVIApplicativeUndo& application) const;

  const KOVDocument& document_;
  int transaction_;
  bool isRedo_;
  std::vector<Visit> visits_;
  std::size_t firstNewVisit_ = 0;
};

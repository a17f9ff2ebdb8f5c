/*
 * Lets a document's applications take part in an undo, redo or abort. OpenVisits asks them for
 * visitors, Show hands a change to those visitors, and Finish ends the visits, publishes AfterUndo
 * and lets go of what KOVCleaner holds. OpenVisits can run again before Finish; a later round adds
 * only applications that have no visit yet.
 */
#include "KOVApplicativeReplay.h"

#include <unordered_set>

#include "KOVEvents.h"
#include "KOVSessionUndo.h"

namespace {

// Show makes this as a temporary, and it refers to its target without holding it, so a visitor can
// use it only during Visit.
class KOVSpecModification final : public KOVISpecModification {
  KOV_CLASS(KOVSpecModification, KOVISpecModification, Component);

 public:
  KOVSpecModification(KOVBaseUnknown& target, KOVChangeKind kind, int transaction, int position)
      : target_(target), kind_(kind), transaction_(transaction), position_(position) {}

  HRESULT GetTarget(KOVBaseUnknown_var* target) override {
    if (target == nullptr) return E_INVALIDARG;
    *target = &target_;
    return S_OK;
  }

  HRESULT GetKind(KOVChangeKind& kind) override {
    kind = kind_;
    return S_OK;
  }

  HRESULT GetChange(int* transaction, int* position) override {
    if (transaction == nullptr) return E_INVALIDARG;
    *transaction = transaction_;
    if (position != nullptr) *position = position_;
    return S_OK;
  }

 private:
  KOVBaseUnknown& target_;
  KOVChangeKind kind_;
  int transaction_;
  int position_;
};

std::uint8_t StatusOf(KOVChangeKind kind) {
  if (kind == KOVChangeKind::Modification) return KOVSessionUndoRecord::kModified;
  return kind == KOVChangeKind::Creation ? KOVSessionUndoRecord::kCreated
                                         : KOVSessionUndoRecord::kDeleted;
}

/// As an extension of an application's container, this forgets whenever the application does.
class KOVUndoMemory : public KOVBaseUnknown {
  KOV_CLASS(KOVUndoMemory, KOVBaseUnknown, DataExtension);

 public:
  bool hasSeenAnUndo = false;
};

class KOVDocEvents : public KOVIDocEvents {
  KOV_CLASS(KOVDocEvents, KOVIDocEvents, CachedExtension, "KOVDocument");

 public:
  KOVBaseUnknown_var GetPublisher() override { return GetImpl(); }
};

std::vector<KOVBaseUnknown_var>& HeldUntilTransactionEnd() {
  // One list serves all documents, so the end of any transaction empties it.
  static std::vector<KOVBaseUnknown_var> held;
  return held;
}

}  // namespace

KOV_REGISTER_BOA(KOVIDocEvents, KOVDocEvents);

void KOVCleaner::DeleteOnTransactionEnd(KOVBaseUnknown_var object) {
  HeldUntilTransactionEnd().push_back(std::move(object));
}

// The list is already empty when the old objects are released, so a destructor that hands over
// another object adds it to the new list.
void KOVApplicativeReplay::EndTransaction() { std::exchange(HeldUntilTransactionEnd(), {}); }

KOVList<KOVIApplicativeUndo_var> KOVApplicativeReplay::ApplicationsOf(const KOVDocument& document) {
  const KOVIContainer_var compound = document.GetCompoundContainer();
  if (!compound) return {};
  return ListOf<KOVIApplicativeUndo>(compound->ListMembers(KOVIContainer::ClassName()));
}

KOVIUndoVisitor_var KOVApplicativeReplay::AskForVisitor(KOVIApplicativeUndo& application) const {
  KOVIUndoVisitor_var visitor;
  // An application may count on an undo before its first redo, but one whose container was itself
  // brought back has seen none.
  const bool isFirst =
      !std::exchange(KOVExtensionOf<KOVUndoMemory>(&application)->hasSeenAnUndo, true);
  // An undo makes the abort call alone. The first redo that an application sees makes both calls,
  // abort before redo, and later ones make the redo call alone.
  if (!isRedo_ || isFirst) application.GetVisitorForAbort(visitor.Out(), transaction_);
  if (isRedo_) application.GetVisitorForRedo(visitor.Out(), transaction_);
  return visitor;
}

bool KOVApplicativeReplay::OpenVisits() {
  firstNewVisit_ = visits_.size();
  std::unordered_set<const KOVBaseUnknown*> visited;
  for (const Visit& visit : visits_) visited.insert(visit.application.Impl());
  for (const KOVIApplicativeUndo_var& application : ApplicationsOf(document_)) {
    // This skips applications that already have a visit. One that gave no visitor is not in
    // visits_, so the next round asks it again.
    if (!visited.insert(application.Impl()).second) continue;
    if (KOVIUndoVisitor_var visitor = AskForVisitor(*application)) {
      visits_.push_back({application, std::move(visitor)});
    }
  }
  return visits_.size() > firstNewVisit_;
}

void KOVApplicativeReplay::Show(KOVBaseUnknown& target, KOVChangeKind kind, int position) const {
  auto show = [this](KOVBaseUnknown&& change) {
    // After a round with 2 visits, a second round starts at index 2, so the first two visitors are
    // not shown its changes.
    for (const Visit& visit : std::span(visits_).subspan(firstNewVisit_)) {
      visit.visitor->Visit(&change);
    }
  };
  if (KOVSessionUndoRunning()) {
    show(KOVSessionUndoRecord(&target, StatusOf(kind), transaction_, position));
  } else {
    show(KOVSpecModification(target, kind, transaction_, position));
  }
}

void KOVApplicativeReplay::Finish() {
  // The visits end before AfterUndo is published, and the held objects go last, so they still
  // exist for whoever handles the event.
  for (const Visit& visit : std::exchange(visits_, {})) {
    if (visit.application) visit.visitor->EndVisit();
  }
  KOVPublish(&document_, KOVIDocEvents::AfterUndo());
  EndTransaction();
}

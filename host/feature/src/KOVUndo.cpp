#include "KOVUndo.h"

#include "KOVTrace.h"

namespace {

KOVTrace hostUndoTrace{"UNDO", "The changes that an undo or redo replays", 1024};

/// The feature that a visited memento is about; null when there is nothing to process.
KOVBaseUnknown_var TargetOf(KOVISpecMemento* memento) {
  KOVBaseUnknown_var target;
  if (memento != nullptr && memento->IsToProcess() == 1) memento->GetTarget(&target);
  return target;
}

template <class I>
KOVHandle<I> QueryAs(const KOVBaseUnknown_var& object, const IID& identity) {
  KOVHandle<I> answer;
  HandOut(object, identity, answer.Out());
  return answer;
}

class KOVParticipantVisitor : public KOVIUndoVisitor {
 public:
  KOVParticipantVisitor(const KOVMetaClass& participant, const IID& actor)
      : participant_(participant), actor_(actor) {}

  HRESULT Visit(KOVBaseUnknown* object) override {
    const KOVISpecMemento_var memento = object;
    if (!memento) return E_INVALIDARG;
    KOVBaseUnknown_var target;
    memento->GetTarget(&target);
    // By its type, since a feature that is about to come back answers nothing yet.
    if (target.Get() == nullptr || target->GetMetaObject().Resolve(participant_) == nullptr ||
        !known_.insert(target.Get()).second) {
      return S_OK;
    }
    touched_.push_back(target);
    if (const auto actor = QueryAs<KOVIAppUndoActor>(target, actor_)) actor->BeforeReplay();
    return S_OK;
  }

  HRESULT EndVisit() override {
    known_.clear();
    for (const KOVBaseUnknown_var& target : std::exchange(touched_, {})) {
      const auto participant = QueryAs<KOVIAppUndoParticipant>(target, participant_.Identity());
      if (participant) participant->AfterReplay();
    }
    return S_OK;
  }

 private:
  const KOVMetaClass& participant_;
  IID actor_;
  std::vector<KOVBaseUnknown_var> touched_;
  std::unordered_set<const KOVBaseUnknown*> known_;
};

template <class Call>
HRESULT FirstFailure(const KOVList<KOVIUndoVisitor_var>& visitors, Call call) {
  HRESULT result = S_OK;
  for (const KOVIUndoVisitor_var& visitor : visitors) {
    const HRESULT status = call(*visitor);
    if (FAILED(status) && SUCCEEDED(result)) result = status;
  }
  return result;
}

}  // namespace

void KOVSpecState::Adjust(KOVChangeKind kind) {
  if (kind == KOVChangeKind::Creation) flags_ |= kCreated;
  if (kind == KOVChangeKind::Deletion) flags_ = flags_ == kCreated ? kTransient : kDeleted;
}

bool KOVTransactionSynthesis::Accepts(int visitor) {
  if (states_.empty()) recorder_ = visitor;  // The one before it was dropped unused.
  return !frozen_ && visitor == recorder_;
}

HRESULT KOVTransactionSynthesis::ProcessModification(int visitor, KOVISpecMemento& memento) {
  if (!Accepts(visitor)) return E_FAIL;
  KOVBaseUnknown_var target = TargetOf(&memento);
  if (target.Get() == nullptr) return S_FALSE;
  KOVChangeKind kind = KOVChangeKind::Modification;
  if (const HRESULT status = memento.GetKind(kind); FAILED(status)) return status;
  const auto [position, isNew] = positions_.try_emplace(target.Impl(), states_.size());
  if (isNew) states_.emplace_back(std::move(target));
  states_[position->second].Adjust(kind);
  return S_OK;
}

HRESULT KOVTransactionSynthesis::Freeze(int visitor) {
  if (!Accepts(visitor)) return E_FAIL;
  frozen_ = true;
  decltype(positions_)().swap(positions_);
  return S_OK;
}

HRESULT KOVSynthesisCollection::GetTransactionSynthesis(int transaction,
                                                        KOVTransactionSynthesis** synthesis) const {
  const auto found = syntheses_.find(transaction);
  return found != syntheses_.end() ? HandOut(found->second, synthesis) : E_FAIL;
}

HRESULT KOVSynthesisCollection::RegisterTransaction(int transaction,
                                                    const KOVTransactionSynthesis_var& synthesis,
                                                    int visitor, bool undone) {
  if (!synthesis) return E_INVALIDARG;
  if (!syntheses_.emplace(transaction, synthesis).second) return E_FAIL;
  synthesis->recorder_ = visitor;
  return SetAsUndone(transaction, undone);
}

HRESULT KOVSynthesisCollection::SetAsUndone(int transaction, bool undone) {
  const auto found = syntheses_.find(transaction);
  if (found == syntheses_.end()) return E_FAIL;
  found->second->undone_ = undone;
  return S_OK;
}

HRESULT KOVSynthesisCollection::CommitTransaction(int from, int to) {
  if (from > to) return E_INVALIDARG;
  syntheses_.erase(syntheses_.lower_bound(from), syntheses_.upper_bound(to));
  return S_OK;
}

HRESULT KOVSynthesisCollection::DestroyTransaction(int transaction) {
  return syntheses_.erase(transaction) > 0 ? S_OK : E_FAIL;
}

HRESULT KOVTraceVisitor::Visit(KOVBaseUnknown* object) {
  if (!hostUndoTrace.IsActive()) return S_OK;
  const KOVBaseUnknown_var target = TargetOf(KOVISpecMemento_var(object).Get());
  if (target.Get() != nullptr) hostUndoTrace.Print("%s [%#x]\n", target->IsA(), target);
  return S_OK;
}

HRESULT KOVTraceVisitor::EndVisit() {
  const KOVTransactionSynthesis_var& synthesis = GetTransactionSynthesis();
  if (!synthesis) return E_UNEXPECTED;
  hostUndoTrace.Print("%d features %s\n", synthesis->States().size(),
                      synthesis->IsUndone() ? "undone" : "redone");
  return S_OK;
}

KOVCompositeVisitor::KOVCompositeVisitor(KOVList<KOVIUndoVisitor_var> members)
    : members_(std::move(members)) {
  members_.RemoveIf([](const KOVIUndoVisitor_var& member) { return !member; });
}

HRESULT KOVCompositeVisitor::Visit(KOVBaseUnknown* object) {
  return FirstFailure(members_, [object](KOVIUndoVisitor& member) { return member.Visit(object); });
}

HRESULT KOVCompositeVisitor::EndVisit() {
  return FirstFailure(members_, [](KOVIUndoVisitor& member) { return member.EndVisit(); });
}

HRESULT KOVAppUndoSubStrategy::GetVisitorForAbort(KOVIUndoVisitor** visitor, int /*transaction*/) {
  const KOVMetaClass* participant = KOVMetaClass::Find(participant_);
  if (participant == nullptr) return HandOut(nullptr, visitor);
  return HandOut(KOVNew<KOVParticipantVisitor>(*participant, actor_), visitor);
}

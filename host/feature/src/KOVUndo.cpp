#include "KOVUndo.h"

#include "KOVScopeGuard.h"
#include "KOVTrace.h"

namespace {

KOVTrace hostUndoTrace{"UNDO", "The changes that an undo or redo replays", 1024};

/// The feature that a visited memento is about; null when there is nothing to process.
KOVBaseUnknown_var TargetOf(KOVISpecMemento* memento) {
  KOVBaseUnknown_var target;
  if (memento != nullptr && memento->IsToProcess() == 1) memento->GetTarget(&target);
  return target;
}

template <class Call>
HRESULT FirstFailure(const KOVList<KOVIUndoVisitor_var>& visitors, Call call) {
  HRESULT result = S_OK;
  for (const KOVIUndoVisitor_var& visitor : visitors) {
    const HRESULT status = call(*visitor);
    if (FAILED(status) && SUCCEEDED(result)) result = status;
  }
  return result;
}

/// The target of a record, and its type; both null when the record has none.
struct KOVVisitedTarget {
  explicit KOVVisitedTarget(KOVISpecMemento& memento) {
    memento.GetTarget(&target);
    if (target.Get() != nullptr) type = &target->GetMetaObject();
  }

  KOVBaseUnknown_var target;
  const KOVMetaClass* type = nullptr;
};

/// A visited object as the composite visitors read it: a memento, or not.
struct KOVVisitedRecord {
  explicit KOVVisitedRecord(KOVBaseUnknown* visited) : object(visited) {
    if (const KOVISpecMemento_var memento = visited) target.emplace(*memento);
  }

  const KOVBaseUnknown* object;
  std::optional<KOVVisitedTarget> target;
};

/// The record that the outermost composite is passing on, so that the composites inside its
/// members read it no second time. The object of a visit lives as long as the call.
const KOVVisitedRecord*& RecordInVisit() {
  static const KOVVisitedRecord* record = nullptr;
  return record;
}

}  // namespace

/// Remembers the touched features whose type answers one participant interface, and tells them.
class KOVParticipantVisitor : public KOVIUndoVisitor {
 public:
  KOVParticipantVisitor(const KOVMetaClass& participant, const IID& actor)
      : participant_(participant), actorIdentity_(actor) {}

  /// By its type, since a feature that is about to come back answers nothing yet.
  bool Concerns(const KOVMetaClass& type) const { return type.Resolve(participant_) != nullptr; }

  /// `target` is of a type that concerns this participant.
  void Take(const KOVBaseUnknown_var& target) {
    if (!known_.insert(target.Get()).second) return;
    touched_.push_back(target);
    if (actor_ == nullptr && actorIdentity_ != IID()) {
      target->GetMetaObject();  // makes the interfaces that its class derives from known
      actor_ = KOVMetaClass::Find(actorIdentity_);
    }
    if (actor_ == nullptr) return;
    if (const auto actor = KOVHandle<KOVIAppUndoActor>::Adopt(
            static_cast<KOVIAppUndoActor*>(target->Query(*actor_)))) {
      actor->BeforeReplay();
    }
  }

  HRESULT Visit(KOVBaseUnknown* object) override {
    const KOVISpecMemento_var memento = object;
    if (!memento) return E_INVALIDARG;
    const KOVVisitedTarget visited(*memento);
    if (visited.type != nullptr && Concerns(*visited.type)) Take(visited.target);
    return S_OK;
  }

  HRESULT EndVisit() override {
    known_.clear();
    for (const KOVBaseUnknown_var& target : std::exchange(touched_, {})) {
      const auto participant = KOVHandle<KOVIAppUndoParticipant>::Adopt(
          static_cast<KOVIAppUndoParticipant*>(target->Query(participant_)));
      if (participant) participant->AfterReplay();
    }
    return S_OK;
  }

 private:
  const KOVMetaClass& participant_;
  IID actorIdentity_;
  const KOVMetaClass* actor_ = nullptr;  // found on first need
  std::vector<KOVBaseUnknown_var> touched_;
  std::unordered_set<const KOVBaseUnknown*> known_;
};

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
  for (const KOVIUndoVisitor_var& member : members_) {
    roles_.push_back({member.Get(), dynamic_cast<KOVParticipantVisitor*>(member.Get())});
  }
  if (std::ranges::none_of(roles_, &Member::participant)) roles_.clear();
}

const KOVCompositeVisitor::Plan& KOVCompositeVisitor::PlanFor(const KOVMetaClass* type) {
  if (lastPlan_.second != nullptr && lastPlan_.first == type) return *lastPlan_.second;
  auto [found, isNew] = plans_.try_emplace(type);
  if (isNew) {
    for (const Member& member : roles_) {
      if (member.participant == nullptr ||
          (type != nullptr && member.participant->Concerns(*type))) {
        found->second.push_back(&member);
      }
    }
  }
  lastPlan_ = {type, &found->second};
  return found->second;
}

HRESULT KOVCompositeVisitor::Visit(KOVBaseUnknown* object) {
  auto visit = [object](KOVIUndoVisitor& member) { return member.Visit(object); };
  if (roles_.empty()) return FirstFailure(members_, visit);
  // The participants among the members see the record through one reading of its target, and only
  // those that its type concerns see it at all.
  const KOVVisitedRecord* const outer = RecordInVisit();
  std::optional<KOVVisitedRecord> own;
  const KOVVisitedRecord& record =
      outer != nullptr && outer->object == object ? *outer : own.emplace(object);
  RecordInVisit() = &record;
  const KOVScopeGuard restore([outer] { RecordInVisit() = outer; });

  if (!record.target) {
    return FirstFailure(members_, [&](KOVIUndoVisitor& member) {
      return dynamic_cast<KOVParticipantVisitor*>(&member) ? E_INVALIDARG : visit(member);
    });
  }
  HRESULT result = S_OK;
  for (const Member* member : PlanFor(record.target->type)) {
    if (member->participant != nullptr) {
      member->participant->Take(record.target->target);
      continue;
    }
    const HRESULT status = member->visitor->Visit(object);
    if (FAILED(status) && SUCCEEDED(result)) result = status;
  }
  return result;
}

HRESULT KOVCompositeVisitor::EndVisit() {
  return FirstFailure(members_, [](KOVIUndoVisitor& member) { return member.EndVisit(); });
}

HRESULT KOVAppUndoSubStrategy::GetVisitorForAbort(KOVIUndoVisitor** visitor, int /*transaction*/) {
  const KOVMetaClass* participant = KOVMetaClass::Find(participant_);
  if (participant == nullptr) return HandOut(nullptr, visitor);
  return HandOut(KOVNew<KOVParticipantVisitor>(*participant, actor_), visitor);
}

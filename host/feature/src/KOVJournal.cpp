/*
 * Keeps the undo history of a document by recording how its features change and replaying those
 * records. Edits gather in pending_ until TakePending closes them into a transaction, which moves
 * between done_ and undone_ as Step replays it. A replay trades recorded states for current ones,
 * so the same record serves the next run in the other direction. Records share lists with
 * features, and Hold and Release keep the counts that this sharing relies on. Changes made outside
 * a transaction are folded into the last finished one before the history moves.
 */
#include "KOVJournal.h"

#include <ranges>
#include <unordered_map>
#include <unordered_set>

#include "KOVApplicativeReplay.h"
#include "KOVScopeGuard.h"

void KOVJournal::Hold(const KOVValue& value, const KOVJournal& journal) {
  KOVValueList* list = value.List();
  if (list == nullptr) return;
  // A list that two journals hold is edited by neither in place.
  if (list->journalHolds_++ == 0) {
    list->journal_ = &journal;
  } else if (list->journal_ != &journal) {
    list->journal_ = nullptr;
  }
}

// A list that two journals once held keeps a null journal_ after one of them lets go, since the
// field is only reset when the count reaches zero.
void KOVJournal::Release(const KOVValue& value) {
  KOVValueList* list = value.List();
  if (list != nullptr && --list->journalHolds_ == 0) list->journal_ = nullptr;
}

KOVJournal::Entry::Entry(KOVFeature& recorded, const KOVJournal& journal, bool onlyStamps)
    : feature(&recorded), stampsOnly(onlyStamps) {
  const KOVFeature::State& now = recorded.state_;
  state = {.layout = now.layout,
           .father = now.father,
           .fatherKey = now.fatherKey,
           .alive = now.alive,
           .changed = now.changed,
           .changedItself = now.changedItself,
           .built = now.built,
           .builtInputs = now.builtInputs};
  if (!stampsOnly) {
    TakeValues(now.values, journal);
    return;
  }
  // The lists stay held as the whole state would hold them: a copy made meanwhile copies them, and
  // the feature's own edits of them are kept as edits in place.
  for (const KOVValue& value : now.values) {
    if (value.List() != nullptr) state.values.push_back(value);
  }
  for (const KOVValue& value : state.values) Hold(value, journal);
}

KOVJournal::Entry::~Entry() {
  for (const KOVValue& value : state.values) Release(value);
}

// The new values are held before the old lists are released, so a list found in both never drops
// to a count of zero in between and loses its journal_.
void KOVJournal::Entry::TakeValues(const std::vector<KOVValue>& values, const KOVJournal& journal) {
  stampsOnly = false;
  const std::vector<KOVValue> lists = std::exchange(state.values, values);
  for (const KOVValue& value : state.values) Hold(value, journal);
  for (const KOVValue& value : lists) Release(value);
}

// Applying this twice brings the feature back to where it was. A stamps-only record trades three
// fields and leaves its lists alone, because they are the feature's own.
void KOVJournal::Entry::Swap(const KOVJournal& journal) {
  if (stampsOnly) {
    KOVFeature::State& now = feature->state_;
    std::swap(now.changed, state.changed);
    std::swap(now.built, state.built);
    std::swap(now.builtInputs, state.builtInputs);
    KOVFeature::CloseStamp();
    return;
  }
  // Held before they are let go, so that a list on both sides stays the journal's.
  for (const KOVValue& value : feature->state_.values) Hold(value, journal);
  // The holds taken above now belong to the record, and the ones released below belonged to the
  // values the feature got back. The destructor counts on one hold for each list in state.values.
  std::swap(feature->state_, state);
  ++KOVFeature::restoredStates_;
  KOVFeature::CloseStamp();
  for (const KOVValue& value : feature->state_.values) Release(value);
  feature->ApplyLife();
}

KOVJournal::ListEdit::ListEdit(const KOVJournal& journal, KOVFeature& editor,
                               const KOVValue& edited, std::size_t at, const KOVValue& value,
                               bool isInsertion)
    : list(edited), member(value), feature(&editor), offset(at), inserted(isInsertion) {
  Hold(list, journal);
}

bool KOVJournal::ListEdit::IsUndoneBy(const ListEdit& other) const {
  return other.list.List() == list.List() && other.offset == offset && other.inserted != inserted &&
         other.member == member;
}

// The flag says what to do now, not what was recorded. The offset fits only a list with the
// members it had at that point of the history, so edits must be applied in strict order.
void KOVJournal::ListEdit::Apply(bool insert) const {
  ++KOVFeature::restoredStates_;
  if (insert) {
    list.List()->Insert(offset, member);
  } else {
    list.List()->Take(offset);
  }
}

void KOVJournal::Changes::Append(Changes&& later, const KOVJournal& journal) {
  // A feature that these changes only stamped and the later ones edit: its record here takes the
  // values of the later one, as if those edits had come here, since only stamps changed between.
  std::unordered_map<const KOVFeature*, Entry*> onlyStamped;
  for (Entry& entry : entries) {
    if (entry.stampsOnly) onlyStamped.try_emplace(entry.feature.Get(), &entry);
  }
  for (const Entry& entry : later.entries) {
    const auto stamped = onlyStamped.find(entry.feature.Get());
    if (stamped == onlyStamped.end() || entry.stampsOnly) continue;
    stamped->second->TakeValues(entry.state.values, journal);
    // Later records of the same feature start from newer values, so only the first whole one may
    // supply them.
    onlyStamped.erase(stamped);
  }
  // The map points into entries, and growing that vector would invalidate the pointers, so the
  // records are moved over after the loop.
  std::ranges::move(later.entries, std::back_inserter(entries));
  std::ranges::move(later.edits, std::back_inserter(edits));
}

void KOVJournal::NoteListEdit(KOVFeature& feature, const KOVValue& list, std::size_t offset,
                              const KOVValue& member, bool inserted) {
  // Its own hold keeps the list's count above zero while the matching earlier edit is popped.
  // Inserting at offset 2 and then taking an equal member from offset 2 leaves no edit at all.
  ListEdit edit(*this, feature, list, offset, member, inserted);
  // A member put in and taken out again, as a query may do, leaves nothing to replay.
  if (!pending_.edits.empty() && pending_.edits.back().IsUndoneBy(edit)) {
    pending_.edits.pop_back();
  } else {
    pending_.edits.push_back(std::move(edit));
  }
}

// Values are matched by key, so their order does not count. As the sizes must agree too, a value
// that only the feature has is also a difference.
bool KOVJournal::Entry::Differs() const {
  if (stampsOnly) return false;
  const KOVFeature::State& now = feature->state_;
  return now.alive != state.alive || now.layout != state.layout || now.father != state.father ||
         now.values.size() != state.values.size() ||
         !std::ranges::all_of(state.values, [&](const KOVValue& value) {
           auto same = std::ranges::find(now.values, value.key, &KOVValue::key);
           return same != now.values.end() && *same == value;
         });
}

// Both life flags are fixed here, before any replay swaps the states, and so keep describing the
// change in its original direction. Resetting recorded_ makes the next edit of a feature start a
// new record.
KOVJournal::Changes KOVJournal::TakePending() {
  KOVFeature::CloseStamp();
  for (Entry& entry : pending_.entries) {
    entry.wasAlive = entry.state.alive;
    entry.staysAlive = entry.feature->state_.alive;
    entry.feature->recorded_ = KOVFeature::Recorded::No;
  }
  return std::exchange(pending_, {});
}

void KOVJournal::ForgetNumber(int transaction) const {
  for (const auto& application : KOVApplicativeReplay::ApplicationsOf(document_)) {
    application->ForgetTransaction(transaction);
  }
}

// The list is emptied before the applications are called, so they find no redo steps left.
void KOVJournal::DropUndone() {
  for (const Transaction& dropped : std::exchange(undone_, {})) ForgetNumber(dropped.number);
}

// Undo and redo expect the document exactly as the neighbouring transaction left it. Loose changes
// therefore join the last finished transaction and void the redo steps; with nothing finished to
// join, they are dropped.
void KOVJournal::SettleLooseChanges() {
  Changes loose = TakePending();
  // A query may switch something and switch it back; that must not cost the user a redo.
  if (loose.edits.empty() && std::ranges::none_of(loose.entries, &Entry::Differs)) return;
  DropUndone();
  if (done_.empty()) return;
  // The merged transaction also gets a new number: if it was 3 and the last one given out was 5,
  // it becomes 6. Numbers in done_ thus keep rising, which Forget needs for its range.
  done_.back().changes.Append(std::move(loose), *this);
  // What the applications know of the transaction is no longer all of it.
  ForgetNumber(std::exchange(done_.back().number, ++lastTransaction_));
}

HRESULT KOVJournal::Begin() {
  if (IsBusy()) return E_FAIL;
  // Settled before open_ is set, or an Abort of the new transaction would take the loose changes
  // back as well.
  SettleLooseChanges();
  open_ = true;
  return S_OK;
}

HRESULT KOVJournal::Commit() {
  if (!std::exchange(open_, false)) return E_FAIL;
  done_.push_back(CloseTransaction());
  DropUndone();
  KOVApplicativeReplay::EndTransaction();
  return S_OK;
}

// Redo steps survive an abort, because the replay returns the document to the state they start
// from. The number is forgotten last, as the replay still passes it to the applications.
HRESULT KOVJournal::Abort() {
  if (!std::exchange(open_, false)) return E_FAIL;
  Transaction aborted = CloseTransaction();
  Replay(aborted, Direction::Backwards);
  ForgetNumber(aborted.number);
  return S_OK;
}

HRESULT KOVJournal::Undo() { return Step(done_, undone_, Direction::Backwards); }

HRESULT KOVJournal::Redo() { return Step(undone_, done_, Direction::Forwards); }

HRESULT KOVJournal::Step(std::vector<Transaction>& from, std::vector<Transaction>& to,
                         Direction direction) {
  if (IsBusy()) return E_FAIL;
  SettleLooseChanges();
  // Checked only now because settling loose changes may just have emptied the redo list.
  if (from.empty()) return E_FAIL;
  to.push_back(std::move(from.back()));
  from.pop_back();
  Replay(to.back(), direction);
  return S_OK;
}

// The document stays as it is and only the way back is lost. The applications are told the first
// and last number of the finished transactions before these are cleared.
HRESULT KOVJournal::Forget() {
  if (IsBusy()) return E_FAIL;
  DropUndone();
  if (!done_.empty()) {
    for (const auto& application : KOVApplicativeReplay::ApplicationsOf(document_)) {
      application->CommitTransaction(done_.front().number, done_.back().number);
    }
  }
  Close();
  return S_OK;
}

void KOVJournal::Close() {
  open_ = false;
  done_.clear();
  undone_.clear();
  // The result is thrown away, but the call is needed: it resets the recorded_ mark of features
  // whose records would otherwise seem to exist still.
  TakePending();
}

void KOVJournal::Replay(Transaction& transaction, Direction direction) {
  replaying_ = true;
  // Resets the flag on an exception too; if it stayed set, IsBusy would refuse every later step.
  const KOVScopeGuard done([this] { replaying_ = false; });
  NoteChange();

  KOVApplicativeReplay applications(document_, transaction.number,
                                    direction == Direction::Forwards);
  ShowChanges(transaction.changes.entries, applications);
  Restore(transaction.changes, direction);
  // to the containers that have just come back
  ShowChanges(transaction.changes.entries, applications);
  applications.Finish();
}

// A feature both created and deleted within the transaction is shown as a creation and then a
// deletion, at the same position. One that lived throughout is shown as a modification.
void KOVJournal::ShowChanges(const std::vector<Entry>& entries,
                             KOVApplicativeReplay& applications) {
  if (!applications.OpenVisits()) return;
  for (int position = 0; const Entry& entry : entries) {
    auto show = [&](KOVChangeKind kind) { applications.Show(*entry.feature, kind, position); };
    if (!entry.wasAlive) show(KOVChangeKind::Creation);
    if (entry.wasAlive && entry.staysAlive) show(KOVChangeKind::Modification);
    if (!entry.staysAlive) show(KOVChangeKind::Deletion);
    ++position;
  }
}

void KOVJournal::Restore(Changes& changes, Direction direction) const {
  // The edits act on the lists themselves, wherever the states that hold them now are.
  if (direction == Direction::Backwards) {
    // Later edits are taken back first, since their offsets count the members that earlier ones
    // put in. An insertion at 0 followed by one at 4 is undone by taking 4, then 0.
    for (const ListEdit& edit : changes.edits | std::views::reverse) edit.Apply(!edit.inserted);
    for (Entry& entry : changes.entries | std::views::reverse) entry.Swap(*this);
  } else {
    for (const ListEdit& edit : changes.edits) edit.Apply(edit.inserted);
    for (Entry& entry : changes.entries) entry.Swap(*this);
  }

  // No extension runs before the whole document is consistent again.
  std::unordered_set<const KOVFeature*> listsEdited;
  // Differs does not see edits inside a shared list, so the features that made them are noted
  // separately.
  for (const ListEdit& edit : changes.edits) listsEdited.insert(edit.feature);
  KOVObjectSet observers;
  for (const Entry& entry : changes.entries) {
    if (entry.feature->IsNull()) {
      entry.feature->Unbind();
    } else if (Is<KOVIReplayObserver>(entry.feature) &&
               (entry.Differs() || listsEdited.contains(entry.feature.Get()))) {
      observers.Insert(entry.feature);
    }
  }
  // Observers are called after the loop above has finished, so none of them can disturb its
  // comparisons.
  for (const KOVIReplayObserver_var observer : observers) {
    if (observer) observer->OnReplayed();
  }
}

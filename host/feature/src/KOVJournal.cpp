#include "KOVJournal.h"

#include <ranges>

#include "KOVApplicativeReplay.h"
#include "KOVScopeGuard.h"

bool KOVJournal::Entry::Differs() const {
  const KOVFeature::State& now = feature->state_;
  return now.alive != state.alive || now.layout != state.layout || now.father != state.father ||
         now.values.size() != state.values.size() ||
         !std::ranges::all_of(state.values, [&](const KOVValue& value) {
           auto same = std::ranges::find(now.values, value.key, &KOVValue::key);
           return same != now.values.end() && *same == value;
         });
}

std::vector<KOVJournal::Entry> KOVJournal::TakePending() {
  ++epoch_;
  for (Entry& entry : pending_) {
    entry.wasAlive = entry.state.alive;
    entry.staysAlive = entry.feature->state_.alive;
  }
  return std::exchange(pending_, {});
}

void KOVJournal::ForgetNumber(int transaction) const {
  for (const auto& application : KOVApplicativeReplay::ApplicationsOf(document_)) {
    application->ForgetTransaction(transaction);
  }
}

void KOVJournal::DropUndone() {
  for (const Transaction& dropped : std::exchange(undone_, {})) ForgetNumber(dropped.number);
}

void KOVJournal::SettleLooseChanges() {
  std::vector<Entry> loose = TakePending();
  // A query may switch something and switch it back; that must not cost the user a redo.
  if (std::ranges::none_of(loose, &Entry::Differs)) return;
  DropUndone();
  if (done_.empty()) return;
  std::ranges::move(loose, std::back_inserter(done_.back().entries));
  // What the applications know of the transaction is no longer all of it.
  ForgetNumber(std::exchange(done_.back().number, ++lastTransaction_));
}

HRESULT KOVJournal::Begin() {
  if (IsBusy()) return E_FAIL;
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
  if (from.empty()) return E_FAIL;
  to.push_back(std::move(from.back()));
  from.pop_back();
  Replay(to.back(), direction);
  return S_OK;
}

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
  TakePending();
}

void KOVJournal::Replay(Transaction& transaction, Direction direction) {
  replaying_ = true;
  const KOVScopeGuard done([this] { replaying_ = false; });
  NoteChange();

  KOVApplicativeReplay applications(document_, transaction.number,
                                    direction == Direction::Forwards);
  ShowChanges(transaction.entries, applications);
  Restore(transaction.entries, direction);
  ShowChanges(transaction.entries, applications);  // to the containers that have just come back
  applications.Finish();
}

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

void KOVJournal::Restore(std::vector<Entry>& entries, Direction direction) {
  auto swapState = [](Entry& entry) {
    std::swap(entry.feature->state_, entry.state);
    entry.feature->ApplyLife();
  };
  if (direction == Direction::Backwards) {
    std::ranges::for_each(entries | std::views::reverse, swapState);
  } else {
    std::ranges::for_each(entries, swapState);
  }

  // No extension runs before the whole document is consistent again.
  KOVObjectSet observers;
  for (const Entry& entry : entries) {
    if (entry.feature->IsNull()) {
      entry.feature->Unbind();
    } else if (Is<KOVIReplayObserver>(entry.feature) && entry.Differs()) {
      observers.Insert(entry.feature);
    }
  }
  for (const KOVIReplayObserver_var observer : observers) {
    if (observer) observer->OnReplayed();
  }
}

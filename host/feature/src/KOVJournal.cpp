#include "KOVJournal.h"

#include <ranges>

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

KOVJournal::Transaction KOVJournal::TakePending() {
  ++epoch_;
  return std::exchange(pending_, {});
}

void KOVJournal::SettleLooseChanges() {
  Transaction loose = TakePending();
  // A query may switch something and switch it back; that must not cost the user a redo.
  if (std::ranges::none_of(loose, &Entry::Differs)) return;
  undone_.clear();
  if (!done_.empty()) std::ranges::move(loose, std::back_inserter(done_.back()));
}

HRESULT KOVJournal::Begin() {
  if (IsBusy()) return E_FAIL;
  SettleLooseChanges();
  open_ = true;
  return S_OK;
}

HRESULT KOVJournal::Commit() {
  if (!std::exchange(open_, false)) return E_FAIL;
  undone_.clear();
  done_.push_back(TakePending());
  return S_OK;
}

HRESULT KOVJournal::Abort() {
  if (!std::exchange(open_, false)) return E_FAIL;
  Transaction aborted = TakePending();
  Replay(aborted, Direction::Backwards);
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

  auto swapState = [](Entry& entry) {
    std::swap(entry.feature->state_, entry.state);
    entry.feature->ApplyLife();
  };
  if (direction == Direction::Backwards) {
    std::ranges::for_each(transaction | std::views::reverse, swapState);
  } else {
    std::ranges::for_each(transaction, swapState);
  }

  // No extension runs before the whole document is consistent again.
  KOVObjectSet observers;
  for (const Entry& entry : transaction) {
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

#pragma once

#include <vector>

#include "KOVFeature.h"
#include "KOVUndo.h"

class KOVApplicativeReplay;

/// The history of one document.
///
/// A transaction is the list of the states that features had before it first touched them. Undo and
/// redo are the same step, run backwards and forwards: each feature swaps states with its record.
class KOVJournal {
 public:
  explicit KOVJournal(const KOVDocument& document) : document_(document) {}

  /// Keeps the state of a feature that is about to be edited, once per epoch.
  void Record(KOVFeature& feature) {
    if (feature.recordedInEpoch_ == epoch_ || !IsKeepingRecords()) return;
    feature.recordedInEpoch_ = epoch_;
    pending_.push_back({&feature, feature.state_});
  }

  void NoteChange() { ++version_; }
  std::uint64_t Version() const { return version_; }
  std::uint32_t NextFeatureId() { return ++lastFeatureId_; }
  bool IsReplaying() const { return replaying_; }

  HRESULT Begin();
  HRESULT Commit();
  HRESULT Abort();
  HRESULT Undo();
  HRESULT Redo();
  HRESULT Forget();
  /// Drops all records, those of an open transaction too.
  void Close();

 private:
  struct Entry {
    KOVFeature_var feature;
    KOVFeature::State state;
    // Whether the feature lived before and after the change; set when its epoch ends.
    bool wasAlive = false;
    bool staysAlive = false;

    /// Whether the feature now differs from the record in more than its update status.
    bool Differs() const;
  };
  struct Transaction {
    int number;
    std::vector<Entry> entries;
  };
  enum class Direction { Backwards, Forwards };

  bool IsKeepingRecords() const { return open_ || !done_.empty() || !undone_.empty(); }
  bool IsBusy() const { return open_ || replaying_; }
  std::vector<Entry> TakePending();
  Transaction CloseTransaction() { return {++lastTransaction_, TakePending()}; }
  void ForgetNumber(int transaction) const;
  void DropUndone();
  void SettleLooseChanges();
  HRESULT Step(std::vector<Transaction>& from, std::vector<Transaction>& to, Direction direction);
  void Replay(Transaction& transaction, Direction direction);
  static void ShowChanges(const std::vector<Entry>& entries, KOVApplicativeReplay& applications);
  static void Restore(std::vector<Entry>& entries, Direction direction);

  const KOVDocument& document_;
  std::vector<Transaction> done_;
  std::vector<Transaction> undone_;
  std::vector<Entry>
      pending_;  // of the open transaction, or of the loose changes since the last one
  int lastTransaction_ = 0;
  std::uint32_t epoch_ = 1;
  std::uint32_t lastFeatureId_ = 0;
  std::uint64_t version_ = 1;
  bool open_ = false;
  bool replaying_ = false;
};

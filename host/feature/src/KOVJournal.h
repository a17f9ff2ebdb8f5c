#pragma once

#include <vector>

#include "KOVFeature.h"
#include "KOVUndo.h"

class KOVApplicativeReplay;

/// The history of one document.
///
/// A transaction is the list of the states that features had before it first touched them, and of
/// the members it put into or took from the lists that those states hold. Undo and redo are the
/// same step, run backwards and forwards: each feature swaps states with its record, and the lists
/// replay their edits in place. A record shares a feature's lists instead of copying them, so
/// neither an edit's cost nor what it leaves in history grows with the lists or with history. The
/// fathers of a changed feature, and a feature that is built, change only their stamps: their
/// records keep no values until the feature is edited in earnest.
class KOVJournal {
 public:
  explicit KOVJournal(const KOVDocument& document) : document_(document) {}

  /// Keeps the state of a feature that is about to be edited, once in the pending changes.
  void Record(KOVFeature& feature) {
    using enum KOVFeature::Recorded;
    if (feature.recorded_ == Whole || !IsKeepingRecords()) return;
    if (feature.recorded_ == Stamps) {
      pending_.entries[feature.recordedAt_].TakeValues(feature.state_.values, *this);
      feature.recorded_ = Whole;
    } else {
      AddEntry(feature, Whole);
    }
  }
  /// The same for a feature of which only the stamps are about to change.
  void RecordStamps(KOVFeature& feature) {
    if (feature.recorded_ == KOVFeature::Recorded::No && IsKeepingRecords()) {
      AddEntry(feature, KOVFeature::Recorded::Stamps);
    }
  }
  /// Keeps what a feature has just put into, or taken from, a list that a record holds.
  void NoteListEdit(KOVFeature& feature, const KOVValue& list, std::size_t offset,
                    const KOVValue& member, bool inserted);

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
  /// The journal counts the lists that its records and edits hold, so that a feature that holds
  /// one too may edit it in place.
  static void Hold(const KOVValue& value, const KOVJournal& journal);
  static void Release(const KOVValue& value);

  struct Entry {
    Entry(KOVFeature& recorded, const KOVJournal& journal, bool onlyStamps);
    Entry(Entry&&) noexcept = default;
    Entry& operator=(Entry&&) = delete;
    ~Entry();
    /// Keeps the values too, which the feature is about to edit: those it holds now, or that a
    /// later record of it keeps. Until then only its stamps changed, so they are those it had when
    /// the record began.
    void TakeValues(const std::vector<KOVValue>& values, const KOVJournal& journal);
    /// Gives the feature the recorded state, and keeps the one it had.
    void Swap(const KOVJournal& journal);

    KOVFeature_var feature;
    KOVFeature::State state;
    // Whether the feature lived before and after the change; set when the changes are taken.
    bool wasAlive = false;
    bool staysAlive = false;
    // Whether the state keeps the stamps alone, all else being as the feature has it; its values
    // are then only the lists, which it holds.
    bool stampsOnly = false;

    /// Whether the feature now differs from the record in more than its update status and the
    /// members of the lists they share.
    bool Differs() const;
  };
  struct ListEdit {
    ListEdit(const KOVJournal& journal, KOVFeature& editor, const KOVValue& edited, std::size_t at,
             const KOVValue& value, bool isInsertion);
    ListEdit(ListEdit&&) noexcept = default;
    ListEdit& operator=(ListEdit&&) = delete;
    ~ListEdit() { Release(list); }
    /// Whether `other`, done right after this one, undoes it.
    bool IsUndoneBy(const ListEdit& other) const;
    void Apply(bool insert) const;

    KOVValue list;
    KOVValue member;
    KOVFeature* feature;  // which one of the transaction's entries holds
    std::size_t offset;
    bool inserted;
  };
  struct Changes {
    std::vector<Entry> entries;
    std::vector<ListEdit> edits;

    bool IsEmpty() const { return entries.empty() && edits.empty(); }
    void Append(Changes&& later, const KOVJournal& journal);
  };
  struct Transaction {
    int number;
    Changes changes;
  };
  enum class Direction { Backwards, Forwards };

  bool IsKeepingRecords() const { return open_ || !done_.empty() || !undone_.empty(); }
  /// Each feature in the pending changes knows what their record of it keeps, and where it is.
  void AddEntry(KOVFeature& feature, KOVFeature::Recorded kind) {
    feature.recorded_ = kind;
    feature.recordedAt_ = static_cast<std::uint32_t>(pending_.entries.size());
    pending_.entries.emplace_back(feature, *this, kind == KOVFeature::Recorded::Stamps);
  }
  bool IsBusy() const { return open_ || replaying_; }
  Changes TakePending();
  Transaction CloseTransaction() { return {++lastTransaction_, TakePending()}; }
  void ForgetNumber(int transaction) const;
  void DropUndone();
  void SettleLooseChanges();
  HRESULT Step(std::vector<Transaction>& from, std::vector<Transaction>& to, Direction direction);
  void Replay(Transaction& transaction, Direction direction);
  static void ShowChanges(const std::vector<Entry>& entries, KOVApplicativeReplay& applications);
  void Restore(Changes& changes, Direction direction) const;

  const KOVDocument& document_;
  std::vector<Transaction> done_;
  std::vector<Transaction> undone_;
  Changes pending_;  // of the open transaction, or of the loose changes since the last one
  int lastTransaction_ = 0;
  std::uint32_t lastFeatureId_ = 0;
  std::uint64_t version_ = 1;
  bool open_ = false;
  bool replaying_ = false;
};

// How applications take part in an undo, redo or abort.
//
// The host asks each container at the top of the document that answers KOVIApplicativeUndo for a
// visitor, and shows it every change of the transaction. It then restores the document, ends the
// visit, publishes the end of the undo (KOVIDocEvents) and ends the transaction (KOVCleaner).
#pragma once

#include <map>
#include <unordered_map>

#include "KOVDocument.h"

KOV_HANDLES(KOVIUndoVisitor, KOVIAbstractApplicativeUndo, KOVIApplicativeUndo, KOVISpecModification,
            KOVISpecMemento, KOVSessionUndoRecord, KOVIDocEvents, KOVTransactionSynthesis,
            KOVSynthesisCollection, KOVAppUndoSubStrategy, KOVIAppUndoParticipant,
            KOVIAppUndoActor);

class KOVIUndoVisitor : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIUndoVisitor, KOVBaseUnknown);

 public:
  /// `object` is good only during the call.
  virtual HRESULT Visit(KOVBaseUnknown* object) = 0;
  virtual HRESULT EndVisit() = 0;
};

/// Keeps data of its own about transactions, which are known by their numbers.
class KOVIAbstractApplicativeUndo : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIAbstractApplicativeUndo, KOVBaseUnknown);

 public:
  /// For an undo too.
  virtual HRESULT GetVisitorForAbort(KOVIUndoVisitor** visitor, int transaction) = 0;
  virtual HRESULT GetVisitorForRedo(KOVIUndoVisitor** visitor, int transaction) = 0;
  /// These transactions stay done for good.
  virtual HRESULT CommitTransaction(int from, int to) = 0;
  /// This one will not be replayed under its number again.
  virtual HRESULT ForgetTransaction(int transaction) = 0;
};

/// What the host asks a container for.
class KOVIApplicativeUndo : public KOVIAbstractApplicativeUndo {
  KOV_INTERFACE(KOVIApplicativeUndo, KOVIAbstractApplicativeUndo);
};

/// What a transaction did to a feature when it first ran, whichever way it is being replayed.
enum class KOVChangeKind { Creation = 0, Modification = 1, Deletion = 2 };

/// One change, as the undo of a document shows it. Its target may be deleted at the time.
class KOVISpecModification : public KOVBaseUnknown {
  KOV_INTERFACE(KOVISpecModification, KOVBaseUnknown);

 public:
  virtual HRESULT GetTarget(KOVBaseUnknown_var* target) = 0;
  virtual HRESULT GetKind(KOVChangeKind& kind) = 0;
  /// Its place in history: the transaction and, if wanted, the position in it from 0.
  virtual HRESULT GetChange(int* transaction, int* position) = 0;
};

/// One change, as the undo of the session shows it.
class KOVSessionUndoRecord : public KOVBaseUnknown {
  KOV_CLASS(KOVSessionUndoRecord, KOVBaseUnknown, Component);

 public:
  static constexpr std::uint8_t kModified = 0x20;
  static constexpr std::uint8_t kCreated = 0x40;
  static constexpr std::uint8_t kDeleted = 0x80;

  KOVSessionUndoRecord(KOVBaseUnknown_var target, std::uint8_t status, int transaction,
                       int position)
      : target(std::move(target)), status(status), transaction(transaction), position(position) {}

  const KOVBaseUnknown_var target;
  const std::uint8_t status;
  const int transaction;
  const int position;
};

/// One change, as the participants of an undo expect it.
class KOVISpecMemento : public KOVBaseUnknown {
  KOV_INTERFACE(KOVISpecMemento, KOVBaseUnknown);

 public:
  virtual HRESULT GetTarget(KOVBaseUnknown_var* target) = 0;
  virtual HRESULT GetKind(KOVChangeKind& kind) = 0;
  virtual HRESULT GetChange(int* transaction, int* position) = 0;
  /// 1 when the change concerns the participants, 0 when it does not, or a failure.
  virtual int IsToProcess() = 0;
};

/// Answered by documents.
class KOVIDocEvents : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDocEvents, KOVBaseUnknown);

 public:
  /// Published when an undo, redo or abort has restored the document and ended its visits.
  static const char* AfterUndo() { return "AfterUndo"; }
  virtual KOVBaseUnknown_var GetPublisher() = 0;
};

class KOVCleaner {
 public:
  /// Holds `object` until the next transaction, or the replay of one, ends.
  static void DeleteOnTransactionEnd(KOVBaseUnknown_var object);
};

/// All that one transaction did to one feature.
class KOVSpecState {
 public:
  /// Created and deleted again.
  static constexpr std::uint32_t kTransient = 0x04000000;
  static constexpr std::uint32_t kDeleted = 0x08000000;
  static constexpr std::uint32_t kCreated = 0x20000000;

  KOVSpecState() = default;
  explicit KOVSpecState(KOVBaseUnknown_var spec) : spec_(std::move(spec)) {}

  const KOVBaseUnknown_var& GetSpec() const { return spec_; }
  std::uint32_t GetFlags() const { return flags_; }
  void Adjust(KOVChangeKind kind);

 private:
  KOVBaseUnknown_var spec_;
  std::uint32_t flags_ = 0;
};

/// The states of the features that one transaction touched, in the order of their first change.
/// It takes its changes from one visitor only, and refuses any other with E_FAIL.
class KOVTransactionSynthesis : public KOVBaseUnknown {
  KOV_CLASS(KOVTransactionSynthesis, KOVBaseUnknown, Component);

 public:
  /// S_FALSE for a memento that is not to be processed.
  HRESULT ProcessModification(int visitor, KOVISpecMemento& memento);
  HRESULT Freeze(int visitor);
  bool IsFrozen() const { return frozen_; }
  bool IsUndone() const { return undone_; }

  const std::vector<KOVSpecState>& States() const { return states_; }

 private:
  friend class KOVSynthesisCollection;

  bool Accepts(int visitor);

  std::vector<KOVSpecState> states_;
  std::unordered_map<const KOVBaseUnknown*, std::size_t> positions_;  // until it is frozen
  int recorder_ = 0;
  bool frozen_ = false;
  bool undone_ = false;
};

/// The syntheses of the transactions that may still be replayed. An operation on a transaction
/// answers E_FAIL when it has no synthesis, and a registration when it has one.
class KOVSynthesisCollection : public KOVBaseUnknown {
  KOV_CLASS(KOVSynthesisCollection, KOVBaseUnknown, Component);

 public:
  HRESULT GetTransactionSynthesis(int transaction, KOVTransactionSynthesis** synthesis) const;
  HRESULT RegisterTransaction(int transaction, const KOVTransactionSynthesis_var& synthesis,
                              int visitor, bool undone);
  HRESULT SetAsUndone(int transaction, bool undone);
  HRESULT CommitTransaction(int from, int to);
  HRESULT DestroyTransaction(int transaction);

 private:
  std::map<int, KOVTransactionSynthesis_var> syntheses_;
};

/// The base of the visitors that work on a synthesis.
class KOVUndoVisitor : public KOVIUndoVisitor {
  KOV_CLASS(KOVUndoVisitor, KOVIUndoVisitor, Component);

 public:
  explicit KOVUndoVisitor(KOVTransactionSynthesis_var synthesis)
      : synthesis_(std::move(synthesis)) {}

  const KOVTransactionSynthesis_var& GetTransactionSynthesis() const { return synthesis_; }

 private:
  KOVTransactionSynthesis_var synthesis_;
};

/// Prints the mementos that it is shown on the trace channel "UNDO".
class KOVTraceVisitor : public KOVUndoVisitor {
  KOV_CLASS(KOVTraceVisitor, KOVUndoVisitor, Component);

 public:
  using KOVUndoVisitor::KOVUndoVisitor;

  HRESULT Visit(KOVBaseUnknown* object) override;
  HRESULT EndVisit() override;
};

class KOVParticipantVisitor;

/// Passes each call to all its members in their order, and answers the first failure.
class KOVCompositeVisitor : public KOVIUndoVisitor {
  KOV_CLASS(KOVCompositeVisitor, KOVIUndoVisitor, Component);

 public:
  /// Empty handles are left out.
  explicit KOVCompositeVisitor(KOVList<KOVIUndoVisitor_var> members = {});

  HRESULT Visit(KOVBaseUnknown* object) override;
  HRESULT EndVisit() override;

 private:
  struct Member {
    KOVIUndoVisitor* visitor;
    KOVParticipantVisitor* participant;  // null for a visitor of another kind
  };
  using Plan = std::vector<const Member*>;

  /// The members that a change of an object of `type` (null for none) goes to, in their order.
  const Plan& PlanFor(const KOVMetaClass* type);

  KOVList<KOVIUndoVisitor_var> members_;
  std::vector<Member> roles_;  // empty when no member is a participant visitor
  std::unordered_map<const KOVMetaClass*, Plan> plans_;
  std::pair<const KOVMetaClass*, const Plan*> lastPlan_{};
};

/// The base of the interfaces by which a feature is told that a replay has touched it.
class KOVIAppUndoParticipant : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIAppUndoParticipant, KOVBaseUnknown);

 public:
  virtual void AfterReplay() = 0;
};

/// The base of those by which it is told that a replay is about to.
class KOVIAppUndoActor : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIAppUndoActor, KOVBaseUnknown);

 public:
  virtual void BeforeReplay() = 0;
};

/// Tells each touched feature whose type answers one participant interface, once per replay. It
/// keeps nothing between replays.
class KOVAppUndoSubStrategy : public KOVIAbstractApplicativeUndo {
  KOV_CLASS(KOVAppUndoSubStrategy, KOVIAbstractApplicativeUndo, Component);

 public:
  /// The identities of a KOVIAppUndoParticipant and, optionally, of a KOVIAppUndoActor.
  explicit KOVAppUndoSubStrategy(const IID& participant, const IID& actor = {})
      : participant_(participant), actor_(actor) {}

  HRESULT GetVisitorForAbort(KOVIUndoVisitor** visitor, int transaction) override;
  HRESULT GetVisitorForRedo(KOVIUndoVisitor** visitor, int transaction) override {
    return GetVisitorForAbort(visitor, transaction);
  }
  HRESULT CommitTransaction(int /*from*/, int /*to*/) override { return S_FALSE; }
  HRESULT ForgetTransaction(int /*transaction*/) override { return S_FALSE; }

 private:
  IID participant_;
  IID actor_;
};

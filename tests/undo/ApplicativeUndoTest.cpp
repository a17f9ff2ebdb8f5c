/*
 * Replays transactions by undo and redo and checks who is told of them, and in what order.
 * Features of types made up here carry extensions that write a word into one shared list when the
 * host calls them, and a staged participant on the container writes there too. A test makes its
 * changes in a transaction, replays it, and compares the list, which reading empties. Other tests
 * ask the container for a visitor and drive it by hand, to reach refusals and repeated calls that
 * a plain undo does not show.
 */
#include "DevelopmentStage.h"
#include "HostTest.h"
#include "KOVDrwConnector.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwSubscriber.h"
#include "KOVDrwUndo.h"
#include "KOVEnvironment.h"
#include "KOVEvents.h"
#include "KOVQntRelation.h"
#include "KOVSessionUndo.h"
#include "KOVTrace.h"
#include "ties/KOVIDetailElemVisuAppUndo.h"
#include "ties/KOVIDftCacheCompAppUndo.h"
#include "ties/KOVIDrwCalloutVisuAppUndo.h"
#include "ties/KOVIDrwConnector.h"
#include "ties/KOVIDrwDimValue.h"
#include "ties/KOVIDrwFormatVisuAppUndo.h"
#include "ties/KOVIDrwSubscriber.h"
#include "ties/KOVIDrwUndoRedo.h"
#include "ties/KOVIPatternMappingTableVisuAppUndo.h"
#include "ties/KOVISketchCompAppUndo.h"
#include "ties/KOVISketchCompAppUndoActor.h"
#include "ties/KOVISketchVisuAppUndo.h"
#include "ties/KOVISketchVisuAppUndoActor.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Shared by the extensions, the participants and the tests. Taking the calls leaves the list
// empty, so an expectation sees only what came since the last one.
std::vector<std::string> calls;
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

// What an extension adds to a type holds for the types derived from it. A feature of
// UndoEverything is therefore woken as a listener, cut and connected as a subscriber, and heard by
// the participants below; UndoActing adds the actors to that. UndoSketchConstraint stands outside
// this line, so it is never noted as woken.
const KOVStartup kListener{"UndoListener", "", kFeatureType, {attr::Integer("Value")}};
const KOVStartup kSubscriber{"UndoSubscriber", "", "UndoListener"};
const KOVStartup kDimensionPart{"UndoDimensionPart", "", "UndoListener"};
const KOVStartup kEverything{"UndoEverything", "", "UndoSubscriber"};
const KOVStartup kConnector{"UndoConnector", "", "UndoSubscriber"};
const KOVStartup kActing{"UndoActing", "", "UndoEverything"};
const KOVStartup kSketchConstraint{"UndoSketchConstraint", "", "ConstraintDYS"};

class ListenerExt : public KOVBaseUnknown {
  KOV_CLASS(ListenerExt, KOVBaseUnknown, DataExtension, "UndoListener");

 public:
  void OnUndoRedo() { calls.push_back("wake " + KOVAliasOf(this)); }
};

// Has nothing to call: what counts is its tie to KOVIDrwDimValue, by which its features are woken
// after plain listeners.
class DimensionPartExt : public KOVBaseUnknown {
  KOV_CLASS(DimensionPartExt, KOVBaseUnknown, DataExtension, "UndoDimensionPart");
};

class ConnectorExt : public KOVBaseUnknown {
  KOV_CLASS(ConnectorExt, KOVBaseUnknown, DataExtension, "UndoConnector");

 public:
  // No geometry is needed, since the tests use the connector only for its place in the order of
  // waking.
  KOVBaseUnknown_var GetGeometry() const { return nullptr; }
};

class SubscriberExt : public KOVBaseUnknown {
  KOV_CLASS(SubscriberExt, KOVBaseUnknown, DataExtension, "UndoSubscriber");

 public:
  // Both ways to connect, and both ways to disconnect, end in Switch, so the list shows the same
  // word whichever of the two the host calls.
  HRESULT Subscribe() { return Connect(); }
  HRESULT Unsubscribe() { return RemoveConnections(); }
  bool IsConnected() const { return connected_; }
  HRESULT Connect() { return Switch(true, "connect "); }
  HRESULT RemoveConnections() { return Switch(false, "cut "); }

 private:
  HRESULT Switch(bool connected, const char* call) {
    connected_ = connected;
    calls.push_back(call + KOVAliasOf(this));
    return S_OK;
  }

  // Starts as true, so a new feature counts as connected before anyone has called Connect.
  bool connected_ = true;
};

/// Notes that it brought the parameters of its object back.
struct NotingRestore : KOVIParmRestore {
  explicit NotingRestore(std::string name) : name(std::move(name)) {}
  void Restore() override { calls.push_back("restore " + name); }
  std::string name;
};

/// Notes the end of its visit.
class NotingParticipant : public KOVIDrwContInfraUIAppUndo {
 public:
  struct Visitor : KOVIUndoVisitor {
    HRESULT Visit(KOVBaseUnknown* object) override {
      KOVChangeKind kind{};
      int transaction = 0;
      EXPECT_EQ(KOVISpecMemento_var(object)->GetKind(kind), S_OK);
      // The position is not asked for, so null goes in its place. A changed value in the first
      // transaction is noted as "kind 1 in 1".
      EXPECT_EQ(KOVISpecMemento_var(object)->GetChange(&transaction, nullptr), S_OK);
      return Note(KOVFormatText("kind %d in %d", {kind, transaction}));
    }
    // The note tells when the visit really ends for this participant, which is later than the last
    // Visit: the host holds it back until the document's own undo is over.
    HRESULT EndVisit() override { return Note("user interface"); }
  };

  HRESULT GetVisitorForAbort(KOVIUndoVisitor** visitor, int /*transaction*/) override {
    return HandOut(KOVNew<Visitor>(), visitor);
  }
  HRESULT GetVisitorForRedo(KOVIUndoVisitor** visitor, int transaction) override {
    // Goes through the virtual method, so a derived participant that overrides only
    // GetVisitorForAbort hands out its own visitor for a redo too.
    return GetVisitorForAbort(visitor, transaction);
  }
  HRESULT CommitTransaction(int from, int to) override {
    return Note(KOVFormatText("commit %d to %d", {from, to}));
  }
  HRESULT ForgetTransaction(int transaction) override {
    return Note(KOVFormatText("forget %d", {transaction}));
  }

 private:
  static HRESULT Note(const std::string& call) {
    calls.push_back(call);
    return S_OK;
  }
};

/// Tells what each memento that it is shown says of itself.
class ReadingParticipant : public NotingParticipant {
 public:
  struct Visitor : KOVIUndoVisitor {
    HRESULT Visit(KOVBaseUnknown* object) override {
      const KOVISpecMemento_var memento = object;
      // A value that none of the expected kinds has, so that a 9 in the list shows that GetKind
      // wrote nothing. The -1 for the position below serves the same end.
      auto kind = static_cast<KOVChangeKind>(9);
      const HRESULT status = memento->GetKind(kind);
      int transaction = 0;
      int position = -1;
      EXPECT_EQ(memento->GetChange(&transaction, &position), S_OK);
      // A line reads, for example, "1 skipped in 9 at -1": the kind, then a word if GetKind failed
      // or the change is not to be processed, then the transaction and the position.
      calls.push_back(std::to_string(static_cast<int>(kind)) + (FAILED(status) ? " failed" : "") +
                      (memento->IsToProcess() == 0 ? " skipped" : "") +
                      KOVFormatText(" in %d at %d", {transaction, position}));
      return S_OK;
    }
    HRESULT EndVisit() override { return S_OK; }
  };

  HRESULT GetVisitorForAbort(KOVIUndoVisitor** visitor, int /*transaction*/) override {
    return HandOut(KOVNew<Visitor>(), visitor);
  }
};

/// A change of the document's undo that tells the kind it was given.
struct Change : KOVISpecModification {
  explicit Change(int kind) : kind(kind) {}
  HRESULT GetTarget(KOVBaseUnknown_var* target) override {
    *target = nullptr;
    return S_OK;
  }
  HRESULT GetKind(KOVChangeKind& told) override {
    told = static_cast<KOVChangeKind>(kind);
    return S_OK;
  }
  // Leaves the position unwritten, so the reader's own start value of -1 comes through in the
  // list.
  HRESULT GetChange(int* transaction, int* /*position*/) override {
    *transaction = 9;
    return S_OK;
  }
  int kind;
};

// This class and the next behave alike and differ in the type they declare with KOV_CLASS. The
// test of mementos expects the table to be passed over and its entry to be processed.
class KOVSpecChangeNameTable : public Change {
  KOV_CLASS(KOVSpecChangeNameTable, KOVISpecModification, Component);

 public:
  using Change::Change;
};

class KOVSpecChangeNameTableEntry : public Change {
  KOV_CLASS(KOVSpecChangeNameTableEntry, KOVISpecModification, Component);

 public:
  using Change::Change;
};

}  // namespace

// The ties make the extensions answer for the host's interfaces. As UndoConnector derives from
// UndoSubscriber and that from UndoListener, a connector feature answers for three of these: it is
// cut, connected and woken.
KOV_REGISTER_TIE(KOVIDrwUndoRedo, ListenerExt);
KOV_REGISTER_TIE(KOVIDrwDimValue, DimensionPartExt);
KOV_REGISTER_TIE(KOVIDrwSubscriber, SubscriberExt);
KOV_REGISTER_TIE(KOVIDrwConnector, ConnectorExt);

// Makes one extension class for an interface, named by pasting Name before "Noter", and notes that
// bare name after a replay. The feature is not named, so two features in a transaction give the
// same word twice, as in "Cache", "Cache".
#define NOTING_PARTICIPANT(Interface, Name)                                  \
  class Name##Noter : public KOVBaseUnknown {                                \
    KOV_CLASS(Name##Noter, KOVBaseUnknown, DataExtension, "UndoEverything"); \
                                                                             \
   public:                                                                   \
    void AfterReplay() { calls.emplace_back(#Name); }                        \
  };                                                                         \
  KOV_REGISTER_TIE(Interface, Name##Noter)

// The order of these lines is not that of the calls: the cache stands last here, yet the tests
// expect it first, before subscribers are cut.
NOTING_PARTICIPANT(KOVISketchCompAppUndo, Components);
NOTING_PARTICIPANT(KOVISketchVisuAppUndo, Sketches);
NOTING_PARTICIPANT(KOVIPatternMappingTableVisuAppUndo, Patterns);
NOTING_PARTICIPANT(KOVIDrwCalloutVisuAppUndo, Callouts);
NOTING_PARTICIPANT(KOVIDetailElemVisuAppUndo, Details);
NOTING_PARTICIPANT(KOVIDrwFormatVisuAppUndo, Formats);
NOTING_PARTICIPANT(KOVIDftCacheCompAppUndo, Cache);

// Unlike the participants above, an actor adds the name of its feature, because the test must tell
// whose change it was called for. It sits on UndoActing, so features of UndoEverything have no
// actor.
#define NOTING_ACTOR(Interface, Name)                                                \
  class Name##ActorNoter : public KOVBaseUnknown {                                   \
    KOV_CLASS(Name##ActorNoter, KOVBaseUnknown, DataExtension, "UndoActing");        \
                                                                                     \
   public:                                                                           \
    void BeforeReplay() { calls.push_back("before " #Name " " + KOVAliasOf(this)); } \
  };                                                                                 \
  KOV_REGISTER_TIE(Interface, Name##ActorNoter)

NOTING_ACTOR(KOVISketchCompAppUndoActor, Components);
NOTING_ACTOR(KOVISketchVisuAppUndoActor, Sketches);

namespace {

struct ApplicativeUndo : HostTest {
  // The list outlives a test, and some tests leave calls unread in it, so it is emptied before the
  // next one.
  ApplicativeUndo() { calls.clear(); }

  // The name given here is what the extensions write after "wake", "cut" or "connect".
  KOVFeature_var Create(const KOVStartup& type, const char* name) const {
    KOVFeature_var feature = KOVFeature::Create(type, container);
    feature->SetString(KOVFeature::kName, name);
    return feature;
  }

  // The edits become one step of the history, so a single Undo or Redo replays them together.
  void Transact(const std::function<void()>& edit) const {
    KOVTransaction transaction(document);
    edit();
    transaction.Commit();
  }

  KOVDocument_var document = KOVDocument::New("KOVDrawing");
  KOVIContainer_var container = document->GetRootContainer();
};

TEST_F(ApplicativeUndo, DelayedParticipantsEndAfterTheDocumentInTheirOrder) {
  // Created outside the transaction, so the feature outlives the undo, and the replay holds
  // nothing but the change of its value.
  const KOVFeature_var feature = Create(kEverything, "x");
  const Staged noting = Replace<KOVIDrwContInfraUIAppUndo>(container, KOVNew<NotingParticipant>());
  // Marks in the list where the document ends its replay. The words before the mark come during
  // it; those after it come from the participants that are delayed. The redo is expected to show
  // the mark as well.
  AddCallback(feature.Get(), document, KOVIDocEvents::AfterUndo(),
              [](const KOVEvent&) { calls.emplace_back("end of undo"); });
  Transact([&] { feature->SetInteger("Value", 1); });

  // Undo and redo must give the same list: participants are not called in reverse order when the
  // replay runs the other way.
  for (const auto replay : {&KOVDocument::Undo, &KOVDocument::Redo}) {
    EXPECT_EQ((*document.*replay)(), S_OK);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("kind 1 in 1", "Cache", "cut x", "end of undo", "Components",
                            "connect x", "wake x", "Sketches", "user interface", "Patterns",
                            "Callouts", "Details", "Formats"));
  }
}

TEST_F(ApplicativeUndo, ActorsHearOfTheirOwnChangesWhileVisitedInTheOrderOfTheParticipants) {
  const KOVFeature_var acting = Create(kActing, "a");
  // Lies between the two acting features in the transaction and has no actor, so its visit must
  // show a "kind" line with no "before" line ahead of it.
  const KOVFeature_var listening = Create(kListener, "y");
  const KOVFeature_var late = Create(kActing, "b");
  const Staged noting = Replace<KOVIDrwContInfraUIAppUndo>(container, KOVNew<NotingParticipant>());
  Transact([&] {
    acting->SetInteger("Value", 1);
    listening->SetInteger("Value", 1);
    late->SetInteger("Value", 1);
  });

  for (const auto replay : {&KOVDocument::Undo, &KOVDocument::Redo}) {
    EXPECT_EQ((*document.*replay)(), S_OK);
    // An actor speaks just before the visit of its own change. Afterwards the work goes by step
    // and not by feature: both cuts come before the first connection, and "wake y" comes after the
    // subscribers although y changed before b.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("before Components a", "before Sketches a", "kind 1 in 1",
                            "kind 1 in 1", "before Components b", "before Sketches b",
                            "kind 1 in 1", "Cache", "Cache", "cut a", "cut b", "Components",
                            "Components", "connect a", "wake a", "connect b", "wake b", "wake y",
                            "Sketches", "Sketches", "user interface", "Patterns", "Patterns",
                            "Callouts", "Callouts", "Details", "Details", "Formats", "Formats"));
  }
}

TEST_F(ApplicativeUndo, WakesWhatSurvivesByRankInBothKindsOfUndo) {
  for (const bool ofSession : {false, true}) {
    std::optional<KOVSessionUndoScope> scope;
    // The scope lasts to the end of the loop's pass, so the whole second pass, with its edits and
    // both replays, runs under the undo of the session and must give the same lists.
    if (ofSession) scope.emplace();
    const KOVFeature_var link = Create(kConnector, "link");
    const KOVFeature_var part = Create(kDimensionPart, "part");
    const KOVFeature_var deleted = Create(kListener, "deleted");
    Transact([&] {
      // Changed and created in an order that differs from the expected one, so that a list in
      // order of change would fail: the part changes second and is woken last.
      link->SetInteger("Value", 1);
      part->SetInteger("Value", 1);
      deleted->Erase();
      // Comes and goes within one transaction, so it exists neither before nor after it and must
      // appear in neither list.
      Create(kSubscriber, "transient")->Erase();
      Create(kListener, "other");
      Create(kSubscriber, "new");
    });
    document->Undo();
    // The undo takes away "other" and "new" and brings "deleted" back, so only what exists
    // afterwards is woken: the connector, then the plain listener, then the part of a dimension.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("cut link", "connect link", "wake link", "wake deleted", "wake part"));
    document->Redo();
    // The redo removes "deleted" again and brings "new" and "other". The plain subscriber goes
    // ahead of the connector when they are connected and woken, while both are cut before that.
    EXPECT_THAT(TakeCalls(), ElementsAre("cut link", "cut new", "connect new", "wake new",
                                         "connect link", "wake link", "wake other", "wake part"));
  }
}

TEST_F(ApplicativeUndo, AFeatureThatAnswersOtherwiseThanItsTypeIsWokenByItsOwnRank) {
  struct Connector : KOVIDrwConnector {
    KOVBaseUnknown_var GetGeometry() const override { return nullptr; }
  };
  const KOVFeature_var first = Create(kListener, "first");
  const KOVFeature_var second = Create(kListener, "second");
  // Staged on this one object, so its type still says plain listener. It changes after "first" and
  // must nevertheless be woken before it, which shows that the object itself was asked.
  const Staged connecting = Replace<KOVIDrwConnector>(second, KOVNew<Connector>());
  Transact([&] {
    first->SetInteger("Value", 1);
    second->SetInteger("Value", 1);
  });
  for (const auto replay : {&KOVDocument::Undo, &KOVDocument::Redo}) {
    EXPECT_EQ((*document.*replay)(), S_OK);
    EXPECT_THAT(TakeCalls(), ElementsAre("wake second", "wake first"));
  }
}

TEST_F(ApplicativeUndo, RestoresTheParametersOfSketchConstraintsAlone) {
  const KOVFeature_var constraint = Create(kSketchConstraint, "constraint");
  const KOVFeature_var other = Create(kListener, "other");
  const Staged restoring =
      Replace<KOVIParmRestore>(constraint, KOVNew<NotingRestore>("constraint"));
  // This feature could restore its parameters too, but it is no sketch constraint. A "restore
  // other" in the list would mean that the host had asked by interface alone.
  const Staged notRestoring = Replace<KOVIParmRestore>(other, KOVNew<NotingRestore>("other"));
  Transact([&] {
    constraint->SetDouble("Value", 1);
    other->SetInteger("Value", 1);
  });
  for (const auto replay : {&KOVDocument::Undo, &KOVDocument::Redo}) {
    EXPECT_EQ((*document.*replay)(), S_OK);
    // The constraint is restored and not woken, as its type does not derive from UndoListener.
    EXPECT_THAT(TakeCalls(), ElementsAre("restore constraint", "wake other"));
  }
}

TEST_F(ApplicativeUndo, SeesAChangeThatJoinedATransactionAfterItsFirstReplay) {
  const KOVFeature_var late = Create(kListener, "late");
  Transact([&] { Create(kListener, "first"); });
  document->Undo();
  document->Redo();
  // Made outside a transaction after the redo, so it joins the one just replayed. A summary of
  // that transaction kept from the first replay would not know of it.
  late->SetInteger("Value", 1);
  // Drops the calls of the first undo and redo, which are not what this test is about.
  TakeCalls();
  document->Undo();
  // The undo removes "first", so only "late" is left to be woken.
  EXPECT_THAT(TakeCalls(), ElementsAre("wake late"));
}

TEST_F(ApplicativeUndo, SurvivesTheUndoOfItsOwnContainer) {
  Transact([&] {
    // Replaces the fixture's container, so that the listener created next lies in the new one and
    // disappears with it when the transaction is undone.
    container = KOVIFactoryOfContainers_var(document->GetCompoundContainer())
                    ->CreateContainer("KOV2DLCont");
    Create(kListener, "x");
  });
  KOVFeature_var(document->GetRootContainer())->Erase();
  document->Undo();
  document->Redo();
  // One call for two replays: the undo takes x away together with its container, and only the redo
  // brings back something to wake.
  EXPECT_THAT(TakeCalls(), ElementsAre("wake x"));
}

TEST_F(ApplicativeUndo, ParticipantsLearnWhichTransactionsAreOver) {
  const Staged noting = Replace<KOVIDrwContInfraUIAppUndo>(container, KOVNew<NotingParticipant>());
  // The features need no extension here, since the list is to show nothing but the participant's
  // own notes.
  auto create = [&] { KOVFeature::Create(kFeatureType, container); };
  Transact(create);
  Transact(create);
  document->Undo();
  Transact(create);
  // This is transaction 4. Its abort replays nothing, yet the participant's visit still ends,
  // hence a "user interface" with no "kind" before it.
  document->BeginTransaction();
  document->AbortTransaction();
  document->ForgetHistory();
  // Transaction 2 is undone and is forgotten once transaction 3 takes its place. Forgetting the
  // history then settles what is left, told as one range from 1 to 3 although 2 and 4 are gone.
  EXPECT_THAT(TakeCalls(), ElementsAre("kind 0 in 2", "user interface", "forget 2",
                                       "user interface", "forget 4", "commit 1 to 3"));
}

TEST_F(ApplicativeUndo, GoesOnWithoutAParticipantAndRefusesWhatIsNoChange) {
  const KOVFeature_var feature = Create(kListener, "x");
  Transact([&] { feature->SetInteger("Value", 1); });
  {
    // The braces end the hiding before the visitor is asked for below. While it lasts, the undo
    // logs an error but still wakes the listener.
    const Staged hidden = Hide<KOVIDrwContInfraUIAppUndo>(container);
    document->Undo();
    ExpectLogged({"Internal error"});
    EXPECT_THAT(TakeCalls(), ElementsAre("wake x"));
  }

  const KOVIApplicativeUndo_var undo = container;
  KOVIUndoVisitor_var visitor;
  EXPECT_EQ(undo->GetVisitorForAbort(visitor.Out(), 9), S_OK);
  // A feature is not a change, so the visitor refuses it instead of taking it for one.
  EXPECT_EQ(visitor->Visit(feature.Get()), E_FAIL);
  EXPECT_EQ(undo->GetVisitorForRedo(nullptr, 9), E_UNEXPECTED);
  document->Close();
  // The visitor outlives the closing of its document, and must answer with an error when it is
  // ended after that.
  EXPECT_EQ(visitor->EndVisit(), E_UNEXPECTED);
  ExpectLogged({"ON POINTER", "NULL handler"});
}

TEST_F(ApplicativeUndo, TracesOnlyInADevelopmentStage) {
  Transact([&] { Create(kListener, "x"); });
  const auto undoAndRedo = [&] {
    // The traces are switched on in both stages, so a silent run can only be due to the stage.
    for (const char* name : {"UNDODrwInfra", "UNDODrwInfraModel", "UNDO"}) {
      KOVTrace::Find(name)->SetActive(true);
    }
    testing::internal::CaptureStderr();
    // The redo brings the document back to where it was, so the second call of this function
    // replays transaction 1 again.
    document->Undo();
    document->Redo();
    return testing::internal::GetCapturedStderr();
  };
  ExpectInDevelopmentStage(false, [&] {
    EXPECT_THAT(undoAndRedo(),
                testing::Not(testing::AnyOf(HasSubstr("Undo Request"), HasSubstr("Redo Request"))));
  });
  ExpectInDevelopmentStage(true, [&] {
    EXPECT_THAT(undoAndRedo(), testing::AllOf(HasSubstr("Undo Request on transaction 1"),
                                              HasSubstr("Redo Request on transaction 1"),
                                              HasSubstr("Reuse of transaction synthesis"),
                                              HasSubstr("UndoListener [")));
  });
}

TEST_F(ApplicativeUndo, AMementoTellsTheKindByTheFirstFlagAndPassesOverOnlyTheNameTable) {
  const Staged reading =
      Replace<KOVIDrwContInfraUIAppUndo>(container, KOVNew<ReadingParticipant>());
  const KOVFeature_var target = Create(kListener, "x");
  KOVIUndoVisitor_var visitor;
  ASSERT_EQ(KOVIApplicativeUndo_var(container)->GetVisitorForAbort(visitor.Out(), 9), S_OK);
  {
    // Records of the session are visited within such a scope; the changes of the document further
    // down are visited after it has ended.
    const KOVSessionUndoScope session;
    int position = 0;
    // By the expected lines, 0xC0 and 0x60 share the bit 0x40 and both read as kind 0. 0xA0 reads
    // as 2 although it also holds 0x20, which alone reads as 1. 0x00 has no flag, so GetKind fails
    // and the reader's 9 stays. The rising position matches each line to its status.
    for (const std::uint8_t status : {0xC0, 0xA0, 0x60, 0x20, 0x00}) {
      KOVSessionUndoRecord record(target, status, 9, position++);
      visitor->Visit(&record);
    }
  }
  ExpectLogged({"Internal error"});  // the change of no kind cannot be recorded
  KOVSpecChangeNameTable names(1);
  KOVSpecChangeNameTableEntry entry(7);
  EXPECT_EQ(visitor->Visit(&names), S_OK);
  EXPECT_EQ(visitor->Visit(&entry), S_OK);
  // The last two lines are the name table, which is skipped, and its entry, which is not. The
  // entry tells kind 7, yet 9 is read: the memento reports success and leaves the kind unwritten.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("0 in 9 at 0", "2 in 9 at 1", "0 in 9 at 2", "1 in 9 at 3",
                          "9 failed in 9 at 4", "1 skipped in 9 at -1", "9 in 9 at -1"));
}

TEST_F(ApplicativeUndo, ARedoAskedBeforeAnyUndoGoesOnWithoutTheInfrastructure) {
  const Staged noting = Replace<KOVIDrwContInfraUIAppUndo>(container, KOVNew<NotingParticipant>());
  const KOVIApplicativeUndo_var undo = container;
  // Both are passed on to the participant at once, with no undo or visitor before them.
  EXPECT_EQ(undo->CommitTransaction(1, 3), S_OK);
  EXPECT_EQ(undo->ForgetTransaction(2), S_OK);
  EXPECT_THAT(TakeCalls(), ElementsAre("commit 1 to 3", "forget 2"));

  KOVIUndoVisitor_var visitor;
  // Still succeeds and hands out a visitor, so the other participants could go on; the refusal
  // shows only in the log.
  EXPECT_EQ(undo->GetVisitorForRedo(visitor.Out(), 9), S_OK);
  // The infrastructure refuses, so there is neither its visitor nor a synthesis.
  ExpectLogged({"ON POINTER", "Internal error", "Internal error", "Internal error"});
  // A transaction number below zero is logged as a broken precondition, but the call goes on and
  // succeeds.
  EXPECT_EQ(undo->GetVisitorForAbort(visitor.Out(), -1), S_OK);
  ExpectLogged({"Precond failed"});
}

TEST_F(ApplicativeUndo, AVisitEndedTwiceEndsTheDelayedParticipantsOnce) {
  const Staged noting = Replace<KOVIDrwContInfraUIAppUndo>(container, KOVNew<NotingParticipant>());
  KOVIUndoVisitor_var visitor;
  ASSERT_EQ(KOVIApplicativeUndo_var(container)->GetVisitorForAbort(visitor.Out(), 9), S_OK);
  EXPECT_EQ(visitor->EndVisit(), S_OK);
  EXPECT_EQ(visitor->EndVisit(), S_OK);
  // Nothing yet, since the participant's end waits for the document to say that its undo is over.
  EXPECT_THAT(TakeCalls(), ElementsAre());

  // No undo runs in this test, so it publishes the event itself. The second time shows that the
  // delayed end is used up by the first.
  const KOVBaseUnknown_var publisher = KOVIDocEvents_var(document)->GetPublisher();
  KOVPublish(publisher.Get(), KOVIDocEvents::AfterUndo(), nullptr);
  KOVPublish(publisher.Get(), KOVIDocEvents::AfterUndo(), nullptr);
  EXPECT_THAT(TakeCalls(), ElementsAre("user interface"));
}

/// Lets go of what the test gave it when it is first told to commit or to forget.
class LettingGoParticipant : public NotingParticipant {
 public:
  HRESULT CommitTransaction(int /*from*/, int /*to*/) override { return LetGo(); }
  HRESULT ForgetTransaction(int /*transaction*/) override { return LetGo(); }
  std::function<void()> letGo;

 private:
  HRESULT LetGo() {
    // Takes the function out before running it, so that a later call finds nothing to do, and so
    // that the function stays alive in a local while it runs.
    if (const std::function<void()> once = std::exchange(letGo, nullptr)) once();
    return S_OK;
  }
};

// The caller may hold the document by the very handle that a participant lets go while it is told
// to commit or to forget: the document lasts until the call is over.
TEST(ApplicativeUndoLetGo, ADocumentLetGoWhileItsHistoryIsSettledClosesWhenTheCallEnds) {
  // Hides the list of the same name within this test: here the calls are the methods of the
  // document under test.
  const std::pair<const char*, HRESULT (KOVDocument::*)()> calls[] = {
      {"forget", &KOVDocument::ForgetHistory},
      {"begin after a change outside a transaction", &KOVDocument::BeginTransaction},
      {"commit after two undos", &KOVDocument::CommitTransaction}};
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    KOVDocument_var held = KOVDocument::New("KOVDrawing");
    // Tells whether the document still exists without keeping it alive.
    const KOVBaseUnknown_WR weak(held);
    KOVIContainer_var container = held->GetRootContainer();
    KOVFeature_var feature = KOVFeature::Create(kListener, container);
    for (int value = 1; value <= 2; ++value) {
      KOVTransaction transaction(held);
      feature->SetInteger("Value", value);
      transaction.Commit();
    }
    // Gives BeginTransaction something from outside a transaction to settle before it opens a new
    // one.
    if (call == &KOVDocument::BeginTransaction) feature->SetInteger("Value", 3);
    // With both transactions undone, committing a new one leaves them without a redo. The new one
    // is begun before the participant is staged, so the document can be let go only during the
    // commit.
    if (call == &KOVDocument::CommitTransaction) {
      ASSERT_EQ(held->Undo(), S_OK);
      ASSERT_EQ(held->Undo(), S_OK);
      ASSERT_EQ(held->BeginTransaction(), S_OK);
      feature->SetInteger("Value", 4);
    }
    const auto participant = KOVNew<LettingGoParticipant>();
    const Staged letting = Replace<KOVIDrwContInfraUIAppUndo>(container, participant);
    bool lastedThrough = false;
    participant->letGo = [&] {
      feature = nullptr;
      container = nullptr;
      // The test's last handle on the document goes here, in the middle of the document's own
      // method. The handle that Lock gives on the next line lasts for that statement only and does
      // not prolong its life.
      held = nullptr;
      lastedThrough = static_cast<bool>(weak.Lock());
    };
    // The handle is emptied during the call, so the call goes through a plain pointer. It must not
    // be used after that.
    KOVDocument* const document = held.Get();
    EXPECT_EQ((document->*call)(), S_OK);
    // Is false as well if the participant was never told, so this also proves that the call
    // reached it.
    EXPECT_TRUE(lastedThrough);
    EXPECT_FALSE(weak.Lock());
  }
}

}  // namespace

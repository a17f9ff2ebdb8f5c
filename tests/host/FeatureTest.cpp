/*
 * Checks how features in a document behave when they are edited, linked, deleted, copied, updated
 * and replayed by undo and redo. A fixture supplies a fresh document and container, and the tests
 * build features from the startups below, change them, and compare dumps, stamps, update status or
 * list contents with what is expected. Small extension classes, tied to their feature types by the
 * registrations at the end, report through static members, which outlive a single test and so have
 * to be left empty. Several tests replay random runs of edits from fixed seeds; others build
 * chains thousands of levels deep and work on them on a small stack.
 */
#include <array>
#include <random>

#include "HostTest.h"
#include "KOVDeepCopy.h"
#include "KOVError.h"
#include "KOVFeature.h"
#include "SmallStack.h"
#include "ties/KOVIDescendants.h"
#include "ties/KOVIReplayObserver.h"
#include "ties/LifeCycleObject.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Offers components and links both as single values and as lists, so that writes with and without
// a position can be tried on one type. Only Input is marked as an input, so the update tests link
// through it, while Peers is a plain link. Count starts at 7: writing 7 to a fresh node leaves it
// as it was.
const KOVStartup kNode{
    "TestNode",
    "Test.feat",
    kFeatureType,
    {attr::Integer("Count", 7), attr::String("Text"), attr::List(attr::Real("Reals")),
     attr::Component("Child"), attr::List(attr::Component("Children")),
     attr::Input(attr::Link("Input")), attr::List(attr::Link("Peers")), attr::External("Outside")}};
// The next four types build on TestNode, so tests can write Count, Child or Reals on them. Their
// own type names are what the extension classes below are bound to, which keeps those extensions
// off plain nodes.
const KOVStartup kClingy{"TestClingy", "Test.feat", "TestNode"};
const KOVStartup kBranch{"TestBranch", "Test.feat", "TestNode"};
const KOVStartup kWatched{"TestWatched", "Test.feat", "TestNode"};
const KOVStartup kLetGo{"TestLetGo", "Test.feat", "TestNode"};
// Takes a list of inputs where TestNode takes one, so that a test can move two inputs of the same
// feature in opposite directions.
const KOVStartup kSum{"TestSum",
                      "Test.feat",
                      kFeatureType,
                      {attr::Integer("Count", 7), attr::Input(attr::List(attr::Link("Sources")))}};

/// Lists the components of a branch through the host's own listing.
class BranchExt : public KOVSpecDescendantsExt {
  KOV_CLASS(BranchExt, KOVSpecDescendantsExt, DataExtension, "TestBranch");

 protected:
  KOVAttr ChildListKey() const override { return "Children"; }
};

/// Holds another feature, and goes on using itself after deleting its own feature.
class ClingyExt : public KOVSpecObjectExt {
  KOV_CLASS(ClingyExt, KOVSpecObjectExt, DataExtension, "TestClingy");

 public:
  // Goes up with a construction and down with a destruction, so a test can tell an extension that
  // was only deleted from its document from one whose memory is really gone.
  static inline int alive = 0;
  ClingyExt() { ++alive; }
  ~ClingyExt() override { --alive; }

  // The base removal comes first, and the write to held after it touches a member of an object
  // whose feature is already deleted. That works only while something still keeps the extension
  // alive. Letting go of held also opens a ring of two extensions that hold each other.
  void remove(int closing) override {
    KOVSpecObjectExt::remove(closing);
    held = nullptr;
  }

  KOVIAlias_var held;
};

/// Notes each feature that hears it was replayed, in the order it hears it.
class WatchedExt : public KOVBaseUnknown {
  KOV_CLASS(WatchedExt, KOVBaseUnknown, DataExtension, "TestWatched");

 public:
  // Holds bare pointers, which keep no feature alive, so they are to be compared only while the
  // test still has handles to the features. The list is shared by all tests in the process; a test
  // that causes replays clears it before it ends.
  static inline std::vector<const KOVFeature*> replayed;
  void OnReplayed() { replayed.push_back(&KOVFeature::Of(this)); }
};

/// Runs what the test put in its place when it hears it was replayed.
class LetGoExt : public KOVBaseUnknown {
  KOV_CLASS(LetGoExt, KOVBaseUnknown, DataExtension, "TestLetGo");

 public:
  // One slot shared by all features of this type. It is empty unless a test has just filled it,
  // and a replay then passes without effect.
  static inline std::function<void()> reaction;
  void OnReplayed() {
    // Empties the slot before the call, so the reaction runs once even if several replays follow.
    // The function lives in a local meanwhile, so it stays valid when it lets go of the feature
    // that this extension belongs to.
    if (const std::function<void()> once = std::exchange(reaction, nullptr)) once();
  }
};

// Gives a test its own document with one container in it, so that undo history and listed members
// start out fresh.
class FeatureTest : public HostTest {
 protected:
  // Static and given its document, because many tests need a container in a second document as
  // well as in the fixture's own.
  static KOVIContainer_var NewContainer(const KOVDocument_var& in) {
    return KOVIFactoryOfContainers_var(in->GetCompoundContainer())->CreateContainer("TestCont");
  }
  // Creates in the fixture's container only; a feature of another document has to be made with
  // KOVFeature::Create and a container from there.
  KOVFeature_var Node() { return KOVFeature::Create(kNode, container); }

  // Must stay declared before container: members are initialised in the order of their
  // declaration, and the container is made in this document.
  KOVDocument_var document = KOVDocument::New("TestDocument");
  KOVIContainer_var container = NewContainer(document);
};

TEST_F(FeatureTest, RefusedWritesChangeNothing) {
  const KOVFeature_var father = Node();
  const KOVFeature_var child = father->CreateComponent("Child", kNode);
  const KOVFeature_var other = Node();
  const KOVDocument_var elsewhere = KOVDocument::New("TestDocument");
  const KOVFeature_var foreign = KOVFeature::Create(kNode, NewContainer(elsewhere));

  ExpectUnchanged(document, [&] {
    EXPECT_EQ(father->SetInteger("Unknown", 1), E_INVALIDARG);
    EXPECT_EQ(father->SetDouble("Count", 1), E_INVALIDARG);
    // Writes the value 1 at position 2 of an empty list, which would leave position 1 without a
    // value. The two writes before it fail for a key that the type lacks and for a real number
    // given to an integer.
    EXPECT_EQ(father->SetDouble("Reals", 1, 2), E_INVALIDARG);
    EXPECT_EQ(other->SetSpecObject("Child", child), E_FAIL) << "a second father";
    EXPECT_EQ(child->SetSpecObject("Child", father), E_FAIL) << "a circle of fathers";
    // The feature belongs to another document, and a component has to live in the document of its
    // father. Like the two refusals above, this is E_FAIL, while a wrong key, kind or position
    // gives E_INVALIDARG.
    EXPECT_EQ(other->SetSpecObject("Child", foreign), E_FAIL);
  });
}

TEST_F(FeatureTest, AnExternalAttributeNamesAFeatureOfAClosedDocumentButNoDeletedOne) {
  const KOVFeature_var holder = Node();
  const KOVDocument_var elsewhere = KOVDocument::New("TestDocument");
  const KOVFeature_var closing = KOVFeature::Create(kNode, NewContainer(elsewhere));
  const KOVFeature_var deleted = Node();
  KOVFEDelete(deleted);
  elsewhere->Close();
  // After the close the handle tests false, though the object behind it still exists because the
  // handle holds it. That is why the write below passes the bare object from Impl().
  ASSERT_FALSE(closing);
  ASSERT_EQ(holder->SetExternalObject("Outside", closing.Impl()), S_OK);
  // The attribute keeps the very object it was given. Asking for it through GetExternalObject is
  // another matter: that has to deliver a usable feature, so it fails and leaves the result null.
  EXPECT_EQ(holder->Values("Outside")[0].Object(), closing.Impl());
  KOVBaseUnknown_var read;
  EXPECT_EQ(holder->GetExternalObject("Outside", KOVFlavorParam::Load, read), E_FAIL);
  EXPECT_FALSE(read);
  ExpectUnchanged(document, [&] {
    EXPECT_EQ(holder->SetExternalObject("Outside", deleted.Impl()), E_INVALIDARG);
  });
}

TEST_F(FeatureTest, ListsInsertFeaturesAndReplaceNumbers) {
  const KOVFeature_var list = Node(), a = Node(), b = Node(), c = Node();
  list->SetSpecObject("Children", a);
  list->SetSpecObject("Children", b);
  // Positions count from 1, and a write without one appends. Inserting c at 2 into a, b pushes b
  // back and gives a, c, b.
  list->SetSpecObject("Children", c, 2);
  EXPECT_THAT(list->GetSpecObjects("Children"), ElementsAre(a, c, b));
  // Moves a member that is already in the list: b goes from position 3 to 1, and a and c keep
  // their order behind it.
  list->SetListPosition("Children", b, 1);
  EXPECT_THAT(list->GetSpecObjects("Children"), ElementsAre(b, a, c));
  // Near the head, a list makes room in front of its members.
  const KOVFeature_var d = Node(), e = Node(), f = Node();
  // Starting from b, a, c, the steps give d, b, a, c, then e, d, b, a, c, then e, f, d, b, a, c.
  // Taking out position 1 removes e, and putting it back at 2 gives f, e, d, b, a, c.
  ExpectUndoable(document, [&] {
    list->SetSpecObject("Children", d, 1);
    list->SetSpecObject("Children", e, 1);
    list->SetSpecObject("Children", f, 2);
    EXPECT_THAT(list->GetSpecObjects("Children"), ElementsAre(e, f, d, b, a, c));
    list->UnsetAt("Children", 1);
    list->SetSpecObject("Children", e, 2);
    EXPECT_THAT(list->GetSpecObjects("Children"), ElementsAre(f, e, d, b, a, c));
  });

  list->SetDoubles("Reals", std::array{1.0, 2.0, 3.0});
  // In a list of numbers a position names the value to overwrite, so 1, 2, 3 becomes 1, 9, 3 and
  // keeps its length. The same call shape on a list of features would have made it longer.
  list->SetDouble("Reals", 9, 2);
  EXPECT_THAT(list->GetDoubles("Reals"), ElementsAre(1, 9, 3));
}

TEST_F(FeatureTest, DeletingTakesComponentsAndLinksAndUndoBringsTheSameObjectBack) {
  const KOVFeature_var father = Node(), user = Node();
  const KOVISpecObject_var child = father->CreateComponent("Children", kNode);
  const KOVISpecObject_var instance = child->Instanciate("", container);
  user->SetSpecObject("Input", child);
  user->SetSpecObject("Peers", child);
  // Counts links, not features: user appears twice because both its Input and its Peers point at
  // the child. The instance is not listed, although it has the child as its reference.
  EXPECT_THAT(KOVISpecAttrAccess_var(child)->ListPointingObjects(KOVISpecObject::ClassId()),
              ElementsAre(father, user, user));

  ExpectUndoable(document, [&] { EXPECT_EQ(KOVFEDelete(father), S_OK); });
  // The handle still holds the deleted object. It tests false, converts to a null alias, and calls
  // through it answer with null or E_FAIL, so code that kept a handle too long gets an error it
  // can handle.
  EXPECT_FALSE(child);
  EXPECT_FALSE(KOVIAlias_var(child));
  EXPECT_FALSE(child->GetFather());
  EXPECT_EQ(child->SetName("late"), E_FAIL);
  // Features outside the deleted tree stay and lose only what pointed into it: user both its
  // links, the instance its reference. The container therefore lists just these two.
  EXPECT_FALSE(user->HasValue("Input") || user->HasValue("Peers") || instance->GetReference());
  EXPECT_THAT(container->ListMembers("KOVISpecObject"), ElementsAre(user, instance));

  document->Undo();
  // Uses the handle taken before the deletion without fetching it again, which shows that undo
  // revives the same object and does not build a new one in its place.
  EXPECT_EQ(child->GetFather(), father);
  EXPECT_THAT(KOVSpecObjServices::ListInstances(child), ElementsAre(instance));
}

TEST_F(FeatureTest, ExtensionsMayHoldEachOtherAndDeleteTheirOwnFeature) {
  {
    const KOVISpecObject_var a = KOVFeature::Create(kClingy, container);
    const KOVISpecObject_var b = KOVFeature::Create(kClingy, container);
    const KOVISpecObject_var c = KOVFeature::Create(kClingy, container);
    // From here a and b hold each other, so counting handles alone would never free them. The last
    // checks show that closing the document does.
    KOVExtensionOf<ClingyExt>(a.Get())->held = b;
    KOVExtensionOf<ClingyExt>(b.Get())->held = a;
    LifeCycleObject_var(c)->remove();
    EXPECT_EQ(ClingyExt::alive, 3) << "A handle keeps the third one busy.";
  }
  // The handles of the block are gone, which frees c. The other two were never deleted and still
  // belong to the document, so the count is 2.
  EXPECT_EQ(ClingyExt::alive, 2);
  // Drops the only handle to the document, which closes it. The fixture's container handle is
  // still there but must test false afterwards.
  document = nullptr;
  EXPECT_EQ(ClingyExt::alive, 0);
  EXPECT_FALSE(container);
}

TEST_F(FeatureTest, UpdateStatusFollowsComponentsInputsAndAnUndoElsewhere) {
  const KOVDocument_var part = KOVDocument::New("TestDocument");
  const KOVFeature_var input = KOVFeature::Create(kNode, NewContainer(part));
  const KOVFeature_var father = Node();
  const KOVFeature_var child = father->CreateComponent("Child", kNode);
  father->SetSpecObject("Input", input);

  // Their order matters: the last one undoes the transaction that the one before it left in the
  // other document. That takes the input back to an older state, so the father has to notice that
  // its input differs, not merely that it is newer.
  const std::function<void()> changes[] = {
      [&] { child->SetInteger("Count", 1); },
      [&] { child->SetUpToDate(false); },
      [&] { ExpectUndoable(part, [&] { input->SetInteger("Count", 1); }); },
      [&] { part->Undo(); },
  };
  for (const auto& change : changes) {
    // Updating the father must bring its component up to date too. Doing it before every change
    // makes sure that each change alone causes the fall out of date.
    EXPECT_EQ(KOVISpecObject_var(father)->Update(), kUpdateSucceeded);
    EXPECT_TRUE(father->IsUpToDate() && child->IsUpToDate());
    change();
    EXPECT_FALSE(father->IsUpToDate());
  }
}

// An update keeps what it has read of features while `Edits` stays: a build leaves it, as it leaves
// all other features as they were, and each other way in which a feature's state can differ moves
// it.
TEST_F(FeatureTest, EditsMoveWithEveryChangeOfAStateButABuild) {
  const KOVFeature_var father = Node();
  const KOVFeature_var child = father->CreateComponent("Child", kNode);
  const KOVFeature_var other = Node();
  std::uint64_t before = KOVFeature::Edits();
  child->SetUpToDate(true);
  EXPECT_EQ(KOVFeature::Edits(), before) << "a build";

  // Run in this order on the same features: other first gets its link to the child and is erased
  // last, so the deletion also takes a link away.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"an edit", [&] { child->SetInteger("Count", 2); }},
      {"a link", [&] { other->SetSpecObject("Input", child); }},
      {"a fall out of date", [&] { child->SetUpToDate(false); }},
      {"a new feature", [&] { father->CreateComponent("Children", kNode); }},
      {"a deletion", [&] { other->Erase(); }},
  };
  for (const auto& [name, change] : changes) {
    before = KOVFeature::Edits();
    change();
    EXPECT_NE(KOVFeature::Edits(), before) << name;
  }
  KOVTransaction transaction(document);
  child->SetInteger("Count", 3);
  transaction.Commit();
  // Read after the commit, so that only the undo can account for a difference. The transaction
  // above is there to give Undo something to take back.
  before = KOVFeature::Edits();
  ASSERT_EQ(document->Undo(), S_OK);
  EXPECT_NE(KOVFeature::Edits(), before) << "an undo";
}

// Changes that follow one another unread may share a stamp. Whatever a run of edits leaves, its
// stamps must order the features as they do when every change is read at once, and so takes a
// stamp of its own.
TEST_F(FeatureTest, StampsOrderFeaturesByTheirChangesWhetherAnythingReadThemOrNot) {
  enum Step { Edit, Adopt, Leave, Build };
  // Plays the steps in a document of its own and returns how the features compare. The two runs of
  // a trial differ only in readEach, so a difference in the result comes from reading stamps
  // between the steps.
  const auto run = [&](const std::vector<std::pair<Step, int>>& steps, bool readEach) {
    const KOVDocument_var part = KOVDocument::New("TestDocument");
    const KOVIContainer_var in = NewContainer(part);
    std::vector<KOVFeature_var> nodes{KOVFeature::Create(kNode, in)};
    for (const auto& [step, which] : steps) {
      // The remainder turns a random number into a feature that exists: with 3 features, 7 selects
      // index 1. This is a reference into the vector, and appending may move the vector's storage,
      // so it must not be used after the push_back in Adopt.
      const KOVFeature_var& node = nodes[which % nodes.size()];
      switch (step) {
        case Edit:
          node->SetInteger("Count", static_cast<int>(nodes.size()));
          break;
        case Adopt:
          nodes.push_back(node->CreateComponent("Children", kNode));
          break;
        case Leave:
          node->Detach();
          break;
        case Build:
          node->SetUpToDate(true);
          break;
      }
      if (readEach) (void)KOVFeature::LatestStamp();
    }
    // Keeps comparisons and not the stamps, whose values differ between two runs even when the
    // order agrees. Three features give 3 x 3 pairs with two answers each, so 18 entries.
    std::vector<int> order;
    for (const KOVFeature_var& one : nodes) {
      for (const KOVFeature_var& other : nodes) {
        order.push_back(one->ChangeStamp() < other->ChangeStamp());
        order.push_back(one->Age() < other->ChangeStamp());
      }
    }
    return order;
  };
  // The fixed seed makes each execution go through the same trials, so the trial number in a
  // failure message is enough to find the steps again. A trial has 2 to 11 of them.
  std::mt19937 random(3);
  for (int trial = 0; trial < 300; ++trial) {
    std::vector<std::pair<Step, int>> steps(2 + random() % 10);
    for (auto& [step, which] : steps) {
      step = static_cast<Step>(random() % 4);
      which = static_cast<int>(random() % 8);
    }
    ASSERT_EQ(run(steps, false), run(steps, true)) << "trial " << trial;
  }
}

// A deleted chain of components leaves each of its features in turn, the innermost first, and each
// father's change may share the stamp of the feature that leaves it. What stays must still order as
// if each change had its own stamp: the father that stays after the one that linked to the chain,
// whoever changed last before the deletion.
TEST_F(FeatureTest, DeletingAChainStampsWhatStaysInTheOrderOfItsChanges) {
  for (const bool innermostChangedLast : {false, true}) {
    SCOPED_TRACE(innermostChangedLast);
    const KOVFeature_var root = Node(), user = Node(), other = Node();
    const KOVFeature_var top = root->CreateComponent("Child", kNode);
    const KOVFeature_var middle = top->CreateComponent("Child", kNode);
    const KOVFeature_var innermost = middle->CreateComponent("Child", kNode);
    user->SetSpecObject("Peers", middle);
    // Makes other the last one changed before the deletion, later than user. The check further
    // down that other comes before user can then only hold if losing its link gave user a later
    // stamp.
    other->SetInteger("Count", 1);
    // Reading here ends the sharing of stamps, so changes in the transaction must show as new
    // values. The same numbers serve at the end to check what undo puts back.
    const KOVFeature::Stamp readRoot = root->ChangeStamp(), readUser = user->ChangeStamp();
    KOVTransaction transaction(document);
    if (innermostChangedLast) innermost->SetInteger("Count", 2);
    top->Erase();
    transaction.Commit();
    ASSERT_TRUE(top->IsNull() && middle->IsNull() && innermost->IsNull());
    EXPECT_NE(root->ChangeStamp(), readRoot);
    EXPECT_NE(user->ChangeStamp(), readUser);
    EXPECT_LT(other->ChangeStamp(), user->ChangeStamp());
    // The link of user goes when middle is deleted, and root changes only when top leaves it
    // afterwards, so root has to come last.
    EXPECT_LT(user->ChangeStamp(), root->ChangeStamp());
    EXPECT_TRUE(KOVISpecObject_var(user)->IsOlderThan(root));
    EXPECT_FALSE(KOVISpecObject_var(root)->IsOlderThan(user));
    ASSERT_EQ(document->Undo(), S_OK);
    EXPECT_EQ(root->ChangeStamp(), readRoot);
    EXPECT_EQ(user->ChangeStamp(), readUser);
  }
}

// Deleting a feature is a change of its own: whatever changed just before it, in its document or
// in another, the latest stamp moves past that change, as it would with a stamp of its own.
TEST_F(FeatureTest, DeletingAFeatureMovesTheLatestStampPastTheChangeBeforeIt) {
  const KOVDocument_var other = KOVDocument::New("TestDocument");
  const KOVIContainer_var otherContainer = NewContainer(other);
  for (const bool elsewhere : {false, true}) {
    SCOPED_TRACE(elsewhere);
    // The first pass edits in the document where the deletion happens, the second in another one,
    // since stamps are compared across documents.
    const KOVFeature_var edited = KOVFeature::Create(kNode, elsewhere ? otherContainer : container);
    const KOVFeature_var erased = Node();
    (void)KOVFeature::LatestStamp();
    // The latest stamp was read just above, so only this edit and the deletion after it could end
    // up sharing one.
    edited->SetInteger("Count", 1);
    erased->Erase();
    ASSERT_TRUE(erased->IsNull());
    EXPECT_LT(edited->ChangeStamp(), KOVFeature::LatestStamp());
  }
  // So it does past the change of the father that it leaves.
  const KOVFeature_var father = Node();
  const KOVFeature_var erased = father->CreateComponent("Children", kNode);
  (void)KOVFeature::LatestStamp();
  erased->Erase();
  // Erasing a component also changes its father, so the father's stamp is the one just before the
  // deletion. The comparison is strict: an equal stamp would hide the deletion from whoever
  // remembered the father's.
  EXPECT_LT(father->ChangeStamp(), KOVFeature::LatestStamp());
}

// The same for what the steps above leave out: deletion, moves between fathers, inputs, copies,
// updates, transactions with their undo, redo and abort, two documents, and features let go whose
// addresses new ones may take. What each step leaves up to date must not depend on reads either.
TEST_F(FeatureTest, StampsOrderFeaturesAlikeThroughHistoryMovesCopiesAndTwoDocuments) {
  enum Step {
    Edit,
    Adopt,
    Move,
    Erase,
    Link,
    Copy,
    Update,
    Build,
    Begin,
    Commit,
    Abort,
    Undo,
    Redo,
    Renew,
    kSteps
  };
  // What a run leaves to compare: the update status of all features after every step, and the
  // order of their stamps at the end.
  struct Observed {
    std::vector<int> upToDate, order;
    bool operator==(const Observed&) const = default;
  };
  const auto run = [&](const std::vector<std::array<int, 3>>& steps, bool readEach) {
    const KOVDocument_var documents[] = {KOVDocument::New("TestDocument"),
                                         KOVDocument::New("TestDocument")};
    const KOVIContainer_var containers[] = {NewContainer(documents[0]), NewContainer(documents[1])};
    std::vector<KOVFeature_var> nodes;
    // Indexes 0 and 2 start in the first document, 1 and 3 in the second, so links and moves can
    // cross between them.
    for (int at = 0; at < 4; ++at) nodes.push_back(KOVFeature::Create(kNode, containers[at % 2]));
    Observed observed;
    for (const auto& [step, which, other] : steps) {
      // Not const, because Renew puts a new feature into the same slot. Erased features stay in
      // the vector with handles that test false, hence the checks in the cases below.
      KOVFeature_var& node = nodes[which % nodes.size()];
      const KOVFeature_var& second = nodes[other % nodes.size()];
      const KOVDocument_var& document = documents[which % 2];
      switch (step) {
        case Edit:
          if (node) node->SetInteger("Count", static_cast<int>(nodes.size()));
          break;
        case Adopt:
          if (node) nodes.push_back(node->CreateComponent("Children", kNode));
          break;
        case Move:
          // The write may be refused, for example when second lives in the other document; the
          // result is ignored and the node then stays without a father. Both runs meet the same
          // refusals.
          if (node && second) {
            node->Detach();
            second->SetSpecObject("Children", node);
          }
          break;
        case Erase:
          if (node) node->Erase();
          break;
        case Link:
          if (node && second) node->SetSpecObject("Input", second);
          break;
        case Copy:
          if (node) nodes.push_back(KOVFeature_var(InstanciateForCopy(node, "", nullptr, nullptr)));
          break;
        case Update:
          if (node) (void)KOVISpecObject_var(node)->Update();
          break;
        case Build:
          if (node) node->SetUpToDate(other % 2 == 0);
          break;
        case Begin:
          (void)document->BeginTransaction();
          break;
        case Commit:
          (void)document->CommitTransaction();
          break;
        case Abort:
          (void)document->AbortTransaction();
          break;
        case Undo:
          (void)document->Undo();
          break;
        case Redo:
          (void)document->Redo();
          break;
        case Renew:
          // Lets the feature go, and a new one may take its address.
          if (node) node->Erase();
          node = KOVFeature::Create(kNode, containers[other % 2]);
          break;
        default:
          break;
      }
      // A deleted feature counts as not up to date instead of being skipped, so entries of the two
      // runs stay aligned.
      for (const KOVFeature_var& one : nodes) observed.upToDate.push_back(one && one->IsUpToDate());
      if (readEach) (void)KOVFeature::LatestStamp();
    }
    for (const KOVFeature_var& one : nodes) {
      for (const KOVFeature_var& two : nodes) {
        if (!one || !two) continue;
        observed.order.push_back(one->ChangeStamp() < two->ChangeStamp());
        observed.order.push_back(one->Age() < two->ChangeStamp());
      }
    }
    return observed;
  };
  std::mt19937 random(5);
  for (int trial = 0; trial < 400; ++trial) {
    // Gives 2 to 17 steps. The indexes go up to 11 although a run starts with 4 features, so that
    // later ones can be reached as the vector grows.
    std::vector<std::array<int, 3>> steps(2 + random() % 16);
    for (auto& [step, which, other] : steps) {
      step = static_cast<int>(random() % kSteps);
      which = static_cast<int>(random() % 12);
      other = static_cast<int>(random() % 12);
    }
    ASSERT_TRUE(run(steps, false) == run(steps, true)) << "trial " << trial;
  }
}

// A change stamps the fathers of what it changes, and a build stamps the feature built; history
// keeps those stamps alone until the feature is edited itself, later in the same transaction or
// never. Either way an undo and a redo must put back each stamp and update status as it was.
TEST_F(FeatureTest, UndoAndRedoPutBackTheStampsOfFathersAndOfWhatWasBuilt) {
  std::mt19937 random(7);
  std::vector<KOVFeature_var> nodes{Node()};
  // Kept out of nodes, so no other edit picks it as a father or target. Changing it puts the first
  // node out of date through its link.
  const KOVFeature_var input = Node();
  nodes.front()->SetSpecObject("Input", input);
  const auto any = [&] { return nodes[random() % nodes.size()]; };
  const std::function<void()> edits[] = {
      [&] { nodes.push_back(any()->CreateComponent("Children", kNode)); },
      [&] { any()->SetInteger("Count", static_cast<int>(random() % 100)); },
      [&] { any()->SetUpToDate(true); },
      [&] { any()->SetUpToDate(false); },
      [&] { (void)KOVISpecObject_var(any())->Update(); },
      [&] { input->SetInteger("Count", static_cast<int>(random() % 100)); },
  };
  // Takes stamps, age and status of the known nodes together with a dump of the document. The
  // status is stored as a stamp only so that the three fit one array.
  const auto observe = [&] {
    std::vector<std::array<KOVFeature::Stamp, 3>> seen;
    for (const KOVFeature_var& node : nodes) {
      seen.push_back({node->ChangeStamp(), node->Age(), KOVFeature::Stamp{node->IsUpToDate()}});
    }
    return std::pair(seen, Dump(document));
  };
  // Starts with the state before any transaction, so entry n is the state after n transactions.
  // Sixty of them leave 61 entries.
  std::vector<decltype(observe())> history{observe()};
  for (int step = 0; step < 60; ++step) {
    KOVTransaction transaction(document);
    for (int edit = 0; edit < 1 + step % 5; ++edit) edits[random() % std::size(edits)]();
    transaction.Commit();
    history.push_back(observe());
  }
  for (std::size_t step = history.size() - 1; step > 0; --step) {
    ASSERT_EQ(document->Undo(), S_OK);
    auto now = observe();
    // Nodes are only ever appended, so cutting the list to the older length leaves exactly those
    // that existed at that time.
    now.first.resize(history[step - 1].first.size());  // the nodes made later stay out
    ASSERT_EQ(now, history[step - 1]) << "after undoing transaction " << step;
  }
  for (std::size_t step = 1; step < history.size(); ++step) {
    ASSERT_EQ(document->Redo(), S_OK);
    auto now = observe();
    now.first.resize(history[step].first.size());
    ASSERT_EQ(now, history[step]) << "after redoing transaction " << step;
  }
}

// A feature only stamped by a transaction, then edited by changes outside one that join it, hears
// of a redo at the place of its first record, as it does when every record keeps the values.
TEST_F(FeatureTest, ObserversHearOfAReplayInTheOrderOfTheirFirstRecords) {
  const KOVFeature_var first = KOVFeature::Create(kWatched, container);
  const KOVFeature_var second = KOVFeature::Create(kWatched, container);
  const KOVFeature_var child = first->CreateComponent("Child", kNode);
  {
    KOVTransaction transaction(document);
    child->SetInteger("Count", 1);  // stamps its father
    second->SetInteger("Count", 1);
    transaction.Commit();
  }
  first->SetInteger("Count", 1);  // joins the transaction at the next undo
  ASSERT_EQ(document->Undo(), S_OK);
  // Undo goes through the records backwards and redo forwards. The first feature was recorded
  // first, by its component's edit, so it hears last here and first in the redo below.
  EXPECT_THAT(WatchedExt::replayed, ElementsAre(second, first));
  WatchedExt::replayed.clear();
  ASSERT_EQ(document->Redo(), S_OK);
  EXPECT_THAT(WatchedExt::replayed, ElementsAre(first, second));
  WatchedExt::replayed.clear();
}

// A feature only stamped by a transaction keeps its lists held by history, so that a copy made in
// it copies them and the feature's own later edits are replayed in place: it hears of the replay
// even when they end where they began.
// The caller of an undo, redo or abort may hold the document by the very handle that an observer
// lets go while it hears of the replay: the document lasts until the replay is over.
TEST_F(FeatureTest, ADocumentLetGoWhileItReplaysClosesWhenTheReplayEnds) {
  // The three ways to replay history have the same signature, so one loop can cover them through
  // member pointers.
  const std::pair<const char*, HRESULT (KOVDocument::*)()> replays[] = {
      {"undo", &KOVDocument::Undo},
      {"redo", &KOVDocument::Redo},
      {"abort", &KOVDocument::AbortTransaction}};
  for (const auto& [name, replay] : replays) {
    SCOPED_TRACE(name);
    KOVDocument_var held = KOVDocument::New("TestDocument");
    // Observes the document without keeping it alive, which lets the test see when it is really
    // gone.
    const KOVBaseUnknown_WR weak(held);
    KOVFeature_var feature = KOVFeature::Create(kLetGo, NewContainer(held));
    ASSERT_EQ(held->BeginTransaction(), S_OK);
    feature->SetInteger("Count", 1);
    // An abort needs the transaction still open, an undo needs it committed, and a redo needs it
    // committed and undone.
    if (replay != &KOVDocument::AbortTransaction) {
      ASSERT_EQ(held->CommitTransaction(), S_OK);
      if (replay == &KOVDocument::Redo) {
        ASSERT_EQ(held->Undo(), S_OK);
      }
    }
    bool lastedThrough = false;
    // Set only after the preparation above: the undo that makes a redo possible is a replay too
    // and would have used up the reaction.
    LetGoExt::reaction = [&] {
      feature = nullptr;
      held = nullptr;
      lastedThrough = static_cast<bool>(weak.Lock());
    };
    // The call goes through a bare pointer because the reaction sets held to null while the call
    // is still running.
    KOVDocument* const document = held.Get();
    EXPECT_EQ((document->*replay)(), S_OK);
    EXPECT_TRUE(lastedThrough);
    EXPECT_FALSE(weak.Lock());
  }
}

TEST_F(FeatureTest, ListsOfAFeatureOnlyStampedStayHeldByHistory) {
  // Leaves a transaction in the history, which the changes made outside one below can join.
  ExpectUndoable(document, [&] { Node(); });
  const KOVFeature_var watched = KOVFeature::Create(kWatched, container);
  watched->SetDoubles("Reals", std::vector{1.0, 1.0});
  const KOVFeature_var child = watched->CreateComponent("Child", kNode);
  {
    KOVTransaction transaction(document);
    child->SetInteger("Count", 1);  // stamps its father
    EXPECT_TRUE(InstanciateForCopy(watched, "", nullptr));
    transaction.Commit();
  }
  {
    KOVTransaction transaction(document);
    // The list goes from 1, 1 to 1 and back to 1, 1. Since the values end up equal, only the
    // notice to the observer can show that these edits were recorded and replayed.
    watched->UnsetAt("Reals", 1);
    watched->SetDouble("Reals", 1.0);
    transaction.Commit();
  }
  WatchedExt::replayed.clear();
  ASSERT_EQ(document->Undo(), S_OK);
  EXPECT_THAT(WatchedExt::replayed, ElementsAre(watched));
  WatchedExt::replayed.clear();
}

// Inputs in another document: an undo there takes one back to an older state while the other
// changes. Whatever stamps were given out between them, the two moves must not cancel out.
TEST_F(FeatureTest, InputsThatMoveBothWaysLeaveTheFeatureOutOfDate) {
  for (int between = 0; between < 8; ++between) {
    const KOVDocument_var part = KOVDocument::New("TestDocument");
    const KOVIContainer_var in = NewContainer(part);
    const KOVFeature_var undone = KOVFeature::Create(kNode, in);
    const KOVFeature_var other = Node();
    // Each turn changes a feature that is no input and reads the latest stamp, so the two inputs
    // start a different number of stamps apart in each round.
    for (int at = 0; at < between; ++at) {
      other->SetInteger("Count", at);
      (void)KOVFeature::LatestStamp();
    }
    const KOVFeature_var edited = KOVFeature::Create(kNode, in);
    const KOVFeature_var sum = KOVFeature::Create(kSum, container);
    sum->SetSpecObject("Sources", edited);
    sum->SetSpecObject("Sources", undone);
    ASSERT_EQ(part->BeginTransaction(), S_OK);
    undone->SetInteger("Count", 1);
    ASSERT_EQ(part->CommitTransaction(), S_OK);
    // Fixes the state that sum was built from, with the transaction on undone in force. Undoing it
    // moves that input back while the edits move the other forward; a status that merely added up
    // stamps could find the same total at some distance.
    sum->SetUpToDate(true);
    ASSERT_EQ(part->Undo(), S_OK);
    for (int count = 1; count <= 3; ++count) edited->SetInteger("Count", count);
    EXPECT_TRUE(sum->HaveInputsChanged()) << between << " stamps between";
    EXPECT_FALSE(sum->IsUpToDate()) << between << " stamps between";
  }
}

TEST_F(FeatureTest, DeepCopyTurnsInnerLinksKeepsOuterOnesAndCopiesEachObjectOnce) {
  const KOVFeature_var source = Node(), outside = Node();
  const KOVFeature_var first = source->CreateComponent("Children", kNode);
  const KOVFeature_var second = source->CreateComponent("Children", kNode);
  first->SetSpecObject("Peers", second);
  first->SetSpecObject("Peers", outside);
  // Together with the added key below, this makes the source differ from a fresh node in more than
  // values, and the copy has to show it in its dump.
  second->Unset("Count");
  source->AddKey("Extra", KOVAttrKind::String);
  source->SetString("Extra", "added");

  KOVBaseUnknown_Associations pairs;
  // Asks for a component ahead of its father, and for the father twice. Only three pairs result,
  // for source, first and second, and the third and fourth entries both stand for the single copy
  // of source.
  const auto copies = KOVDeepCopy::Copy({second, source, source}, container, pairs);
  EXPECT_EQ(pairs.Size(), 3);
  EXPECT_EQ(Dump(copies[2]), Dump(source));
  // The link to second now leads to the copy of second, while outside was not copied and is still
  // linked itself.
  EXPECT_THAT(KOVFeature_var(pairs.IsAssociatedTo(first))->GetSpecObjects("Peers"),
              ElementsAre(copies[1], outside));
  EXPECT_EQ(pairs.WasAssociatedTo(copies[3]), source);
  EXPECT_THAT(Audit(document), IsEmpty());
}

TEST_F(FeatureTest, ChangesOutsideATransactionJoinTheLastOne) {
  const KOVFeature_var node = Node();
  const std::string first = Dump(document);
  ExpectUndoable(document, [&] { node->SetInteger("Count", 1); });
  // Made after the transaction has ended, so it joins it: one undo takes back both the number and
  // the component, and one redo returns both.
  node->CreateComponent("Child", kNode);
  const std::string last = Dump(document);

  EXPECT_EQ(document->Undo(), S_OK);
  EXPECT_EQ(Dump(document), first);
  // The undo put Count back to 7, so writing 2 and then 7 leaves no net change and the redo stays
  // possible. The single write of 2 further down does differ, and the redo is then refused.
  node->SetInteger("Count", 2);
  node->SetInteger("Count", 7);
  EXPECT_EQ(document->Redo(), S_OK) << "Nothing was changed in the end.";
  EXPECT_EQ(Dump(document), last);

  document->Undo();
  node->SetInteger("Count", 2);
  EXPECT_EQ(document->Redo(), E_FAIL);
}

TEST_F(FeatureTest, ATransactionThatIsNotCommittedIsAborted) {
  ExpectUnchanged(document, [&] {
    // Never committed, so its destructor aborts it at the end of the block. While it is open, a
    // second transaction on the document throws and an undo is refused.
    const KOVTransaction transaction(document);
    KOVFeature::Create(kNode, NewContainer(document));
    EXPECT_THROW((void)KOVTransaction(document), KOVError);
    EXPECT_EQ(document->Undo(), E_FAIL);
  });
}

TEST_F(FeatureTest, AnyRunOfEditsIsUndoneAndRedoneExactly) {
  std::mt19937 random(1);
  KOVList<KOVFeature_var> known{Node()};  // deleted ones stay in, to be used by mistake
  // Picks among the last 12 entries, counted from 1: with 20 known features it takes one of
  // positions 9 to 20. Recent features are thus edited often enough for their changes to interact.
  auto any = [&] { return known[known.Size() - int(random() % std::min(known.Size(), 12))]; };
  // Copies that share lists with the edited document, where no history is kept.
  const KOVDocument_var elsewhere = KOVDocument::New("TestDocument");
  const KOVIContainer_var away = NewContainer(elsewhere);
  // Inserting each child at position 1 turns the order around: a, b, c is read into c, b, a and
  // then set as the new order.
  auto reversed = [](const KOVFeature_var& node) {
    KOVListValKOVISpecObject_var order;
    for (const KOVBaseUnknown_var& child : node->GetSpecObjects("Children"))
      order.InsertAt(1, child);
    node->SetListOrder("Children", order);
  };
  // Results are ignored on purpose, since many of these calls hit deleted features, positions that
  // do not exist or forbidden fathers. A refused edit must leave nothing behind that the dumps
  // would show.
  const std::function<void()> edits[] = {
      [&] { known.Append(Node()); },
      [&] { any()->SetString("Text", std::to_string(random())); },
      [&] { any()->SetDouble("Reals", double(random())); },
      [&] { any()->SetDouble("Reals", double(random()), 1); },
      [&] { any()->UnsetAt("Reals", int(random() % 3)); },
      [&] { any()->SetDoubles("Reals", std::vector{1.0, double(random())}); },
      [&] { reversed(any()); },
      [&] { any()->SetSpecObject("Peers", any(), 1); },
      [&] { any()->UnsetAt("Peers", 1); },
      [&] {
        KOVBaseUnknown_Associations pairs;
        KOVDeepCopy::Copy({any()}, away, pairs);
      },
      [&] { any()->SetSpecObject("Children", any(), int(random() % 2)); },
      [&] { any()->SetSpecObject("Child", any()); },
      [&] { any()->SetSpecObject("Peers", any()); },
      [&] { any()->SetSpecObject("Input", any()); },
      [&] { any()->UnsetAt("Children", 1); },
      [&] { KOVSpecObjServices::PlugInstanceToReference(any(), any()); },
      [&] { KOVFEDelete(any()); },
      [&] {
        if (KOVFeature_var copy = InstanciateForCopy(any(), "", nullptr)) known.Append(copy);
      },
  };

  std::vector<std::string> dumps{Dump(document)};
  for (int step = 0; step < 100; ++step) {
    KOVTransaction transaction(document);
    for (int edit = 0; edit < 12; ++edit) edits[random() % std::size(edits)]();
    // Leaving the turn here destroys the open transaction, which aborts it. Ten of the 100 steps
    // end this way, so 90 states join the first one in dumps, and undo must pass over the aborted
    // steps without a trace.
    if (step % 10 == 9) continue;  // aborted
    transaction.Commit();
    ASSERT_THAT(Audit(document), IsEmpty());
    dumps.push_back(Dump(document));
  }
  // Taken once the edits are over. The copies may share lists with the features about to be
  // replayed, so a replay that wrote into a shared list would show up here.
  const std::string copies = Dump(elsewhere);
  for (std::size_t step = dumps.size() - 1; step > 0; --step) {
    ASSERT_EQ(document->Undo(), S_OK);
    ASSERT_EQ(Dump(document), dumps[step - 1]);
  }
  EXPECT_EQ(Dump(elsewhere), copies) << "Undoing one document changed another.";
  for (std::size_t step = 1; step < dumps.size(); ++step) {
    ASSERT_EQ(document->Redo(), S_OK);
    ASSERT_EQ(Dump(document), dumps[step]);
  }
  EXPECT_THAT(Audit(document), IsEmpty());
  EXPECT_EQ(Dump(elsewhere), copies);
}

TEST_F(FeatureTest, AChainOfComponentsManyLevelsDeepIsUpdatedListedAndCopiedFromItsTop) {
  constexpr int kDepth = 10000;
  const KOVFeature_var deepest = Node();
  KOVFeature_var top = deepest;
  for (int level = 1; level < kDepth; ++level) {
    // Odd levels become branches and even ones plain nodes. The top is level 9999 and so a branch,
    // which lets it be asked for its descendants.
    const KOVFeature_var father = level % 2 == 0 ? Node() : KOVFeature::Create(kBranch, container);
    ASSERT_EQ(father->SetSpecObject("Child", top), S_OK);
    top = father;
  }
  // On a small stack, work that went one call deeper for each of the 10000 levels would run out of
  // room.
  OnASmallStack([&] {
    EXPECT_EQ(KOVISpecObject_var(top)->Update(), kUpdateSucceeded);
    deepest->SetInteger("Count", 1);
    EXPECT_FALSE(top->IsUpToDate());
    EXPECT_EQ(KOVISpecObject_var(top)->Update(), kUpdateSucceeded);
    EXPECT_TRUE(top->IsUpToDate());
    EXPECT_TRUE(deepest->IsUpToDate());

    KOVListValKOVISpecObject_var listed;
    KOVIDescendants_var(top)->GetAllChildren("KOVIDescendants", listed);
    // There are 5000 branches at the odd levels, and the top does not list itself, which leaves
    // 4999. The first one listed is level 9997, two components below the top.
    EXPECT_EQ(listed.Size(), kDepth / 2 - 1);
    EXPECT_EQ(listed[1], top->Target("Child")->Target("Child")) << "Each comes before its own.";

    // The copies themselves; filling them in is another step.
    KOVBaseUnknown_Associations pairs;
    EXPECT_TRUE(KOVDeepCopy::Create(top, container, pairs));
    EXPECT_EQ(pairs.Size(), kDepth);
    // The last pair belongs to the deepest feature, so the copies were made from the top down,
    // fathers before their components.
    EXPECT_EQ(pairs.WasAssociatedTo(kDepth), deepest);
  });
}

TEST_F(FeatureTest, AChainOfComponentsManyLevelsDeepIsDeletedAndUndone) {
  constexpr int kDepth = 5000;
  const KOVFeature_var deepest = Node();
  KOVFeature_var top = deepest;
  for (int level = 1; level < kDepth; ++level) {
    const KOVFeature_var father = Node();
    ASSERT_EQ(father->SetSpecObject("Child", top), S_OK);
    top = father;
  }
  const KOVFeature_var second = deepest->Father();
  const KOVFeature_var user = Node();
  user->SetSpecObject("Input", deepest);
  // Only the deletion and its commit run on the small stack; the undo and redo below use the
  // ordinary one.
  OnASmallStack([&] {
    KOVTransaction transaction(document);
    EXPECT_EQ(KOVFEDelete(top), S_OK);
    transaction.Commit();
  });
  // The first pass checks the state left by the deletion itself, the second the state left by the
  // redo at the end of the first.
  for (int replay = 0; replay < 2; ++replay) {
    EXPECT_FALSE(deepest);
    EXPECT_FALSE(user->HasValue("Input"));
    EXPECT_THAT(container->ListMembers("KOVISpecObject"), ElementsAre(user));
    EXPECT_EQ(document->Undo(), S_OK);
    EXPECT_EQ(user->Target("Input"), deepest);
    EXPECT_EQ(KOVISpecObject_var(deepest)->GetFather(), second);
    EXPECT_EQ(document->Redo(), S_OK);
  }
}

TEST_F(FeatureTest, ContainersManyLevelsDeepAreClosedAndLetGoOnAShortStack) {
  constexpr int kDepth = 10000;
  KOVDocument_var nested = KOVDocument::New("TestDocument");
  KOVIFactoryOfContainers_var factory = nested->GetCompoundContainer();
  KOVFeature_var outermost;
  KOVFeature_var innermost;
  // Each container is made inside the one before it and gets one feature, so the nesting is 10000
  // deep. Handles are kept only to the first and the last feature.
  for (int level = 0; level < kDepth; ++level) {
    const KOVIContainer_var inner = factory->CreateContainer("TestCont");
    ASSERT_TRUE(inner);
    innermost = KOVFeature::Create(kNode, inner);
    if (level == 0) outermost = innermost;
    factory = inner;
  }
  // Still refers to the innermost container, and would keep it alive past the steps below.
  factory = nullptr;
  OnASmallStack([&] { nested->Close(); });
  EXPECT_FALSE(outermost);
  EXPECT_FALSE(innermost);
  // Closing only ends the life of the features in the document; their memory goes with the last
  // handles. Dropping those is therefore tried on the small stack as a step of its own.
  OnASmallStack([&] {
    outermost = nullptr;
    innermost = nullptr;
    nested = nullptr;
  });
}

}  // namespace

// These bindings are how the tests reach the extensions: LifeCycleObject_var(c)->remove() arrives
// at the override in ClingyExt, and KOVIDescendants_var(top) at the listing of BranchExt.
KOV_REGISTER_BOA(KOVISpecObject, ClingyExt);
KOV_REGISTER_TIE(LifeCycleObject, ClingyExt);
KOV_REGISTER_TIE(KOVIDescendants, BranchExt);
// The two observer classes do not name KOVIReplayObserver as a base, so it is through these ties
// that a replay reaches their OnReplayed.
KOV_REGISTER_TIE(KOVIReplayObserver, WatchedExt);
KOV_REGISTER_TIE(KOVIReplayObserver, LetGoExt);

/*
 * Tests the object model: interface queries and their adapters, events and subscriptions, listener
 * lists, object sets, nested lists and text conversion. The fixture gives each test a fresh
 * document with one TestDerived feature, whose alias comes from FixedAlias, registered for the
 * base type at the end under the condition IsNamed. The tests change that feature, stage other
 * answers or end its subscriptions, and check what later queries and events see. The text tests
 * need no document and stand outside the fixture.
 */
#include <map>

#include "HostTest.h"
#include "KOVError.h"
#include "KOVEvents.h"
#include "KOVTrace.h"
#include "SmallStack.h"
#include "ties/KOVIAlias.h"

namespace {

const KOVStartup kBase{"TestBase", "Test.feat", kFeatureType, {attr::Boolean("Named", true)}};
// Takes TestBase as its parent type and so inherits Named, which starts out true.
const KOVStartup kDerived{"TestDerived", "Test.feat", "TestBase"};

class FixedAlias : public KOVBaseUnknown {
  // The adapter extends two types. Its meta object counts as a kind of both, but not of
  // TestDerived, which merely inherits from one of them.
  KOV_CLASS(FixedAlias, KOVBaseUnknown, CodeExtension, "TestBase", "TestFurther");

 public:
  // Ignores the new alias, so "fixed" reliably tells this adapter from another implementation of
  // the interface.
  void SetAlias(const KOVUnicodeString& /*alias*/) {}
  KOVUnicodeString GetAlias() { return "fixed"; }
};

// Runs as the condition of the registration: while it returns false, a query for the alias comes
// back empty.
bool IsNamed(const KOVBaseUnknown& object) { return KOVFeature::Of(&object).GetBoolean("Named"); }

class ObjectModelTest : public HostTest {
 protected:
  KOVDocument_var document = KOVDocument::New("TestDocument");
  KOVFeature_var feature = KOVFeature::Create(kDerived, document->GetCompoundContainer());
};

TEST_F(ObjectModelTest, AQueryTakesTheMostDerivedRegistrationAndKeepsItsAdapter) {
  // The feature is a TestDerived and the adapter is registered for TestBase, so the query has to
  // look through the parent types.
  const KOVIAlias_var alias = feature;
  EXPECT_EQ(alias->GetAlias(), "fixed");
  // A second query must return the same adapter, not a new one. The next line shows that handles
  // of different interfaces compare equal when they belong to one object.
  EXPECT_EQ(KOVIAlias_var(feature).Get(), alias.Get());
  EXPECT_EQ(alias, KOVISpecObject_var(alias));
  EXPECT_TRUE(feature->IsAKindOf("TestBase"));
  EXPECT_TRUE(FixedAlias::MetaObject().IsAKindOf("TestFurther"));
  EXPECT_FALSE(FixedAlias::MetaObject().IsAKindOf("TestDerived"));

  // The adapter already exists at this point, yet a new query is refused, so the condition counts
  // even after an earlier success.
  feature->SetBoolean("Named", false);
  EXPECT_FALSE(KOVIAlias_var(feature)) << "The registration has a condition.";
}

TEST_F(ObjectModelTest, StagedAnswersHoldForAWhileEvenAfterAQuery) {
  // Querying first matters: an answer remembered from here must not win over the staged ones
  // below.
  ASSERT_TRUE(KOVIAlias_var(feature));
  {
    // A staged answer lasts as long as this variable, so it needs a name and a scope of its own.
    // This one covers a type, those in the next block a single object.
    const Staged hidden = HideOnType<KOVIAlias>("TestDerived");
    EXPECT_FALSE(KOVIAlias_var(feature));
  }
  {
    const Staged replaced = Replace<KOVIAlias>(feature, KOVNew<KOVEOsmAlias>());
    EXPECT_THAT(KOVIAlias_var(feature)->GetAlias(), testing::StartsWith("TestDerived."));
    // Two staged answers for different interfaces can stand side by side; both end with the block,
    // and the alias is "fixed" again.
    const Staged hidden = Hide<KOVISpecObject>(feature);
    EXPECT_FALSE(Is<KOVISpecObject>(feature));
  }
  EXPECT_EQ(KOVIAlias_var(feature)->GetAlias(), "fixed");
}

TEST_F(ObjectModelTest, EmptyHandlesAndBadPositionsRaise) {
  EXPECT_THROW(KOVIAlias_var()->GetAlias(), KOVError);
  // Positions start at 1, so 0 is out of range even in a list that has an element.
  EXPECT_THROW(KOVList<int>{1}[0], KOVError);
}

TEST_F(ObjectModelTest, SubscriptionsAndWeakReferencesEndWithTheirObjects) {
  auto subscriber = KOVNew<KOVEventSubscriber>();
  // The weak reference does not keep the subscriber alive, which lets the end of the test see it
  // go.
  const KOVBaseUnknown_WR weak(subscriber);
  int calls = 0;
  AddCallback(subscriber.Get(), feature, "Event", [&](const KOVEvent&) { ++calls; });
  AddCallback(subscriber.Get(), feature, "Event", [&](const KOVEvent& event) {
    calls += 10;
    // The event carries its publisher and its callback, so a callback can remove itself while it
    // is being called.
    RemoveCallback(event.publisher, event.callback);
  });
  for (const char* event : {"Event", "Other", "Event"}) KOVPublish(feature.Get(), event);
  // The first "Event" adds 1 and 10, "Other" adds nothing, and the second "Event" adds 1, as the
  // other callback has removed itself: 12.
  EXPECT_EQ(calls, 12);

  subscriber = nullptr;
  KOVPublish(feature.Get(), "Event");
  EXPECT_EQ(calls, 12);
  EXPECT_FALSE(weak.Lock());
}

/// Tells each listener by running what the test put in its place.
class React : public KOVDbiInvokeOperation {
 public:
  std::map<const KOVBaseUnknown*, std::pair<char, std::function<void()>>> reactions;
  std::string heard;

  HRESULT Invoke(const KOVBaseUnknown_var& listener) override {
    // Looks the listener up by address; at() throws for one the test did not enter. The name is
    // noted before the reaction runs, so a listener that removes itself still counts as heard.
    auto& [name, reaction] = reactions.at(listener.Get());
    heard += name;
    reaction();
    return S_OK;
  }
};

TEST_F(ObjectModelTest, AListenerRemovedDuringAWalkIsNotToldAgain) {
  struct Case {
    const char* name;
    // Run by A, the first listener; B and C follow it.
    std::function<void(KOVDbiObservable&, const KOVBaseUnknown_var&, const KOVBaseUnknown_var&,
                       const KOVBaseUnknown_var&)>
        reaction;
    const char* heard;
    const char* heardNext;
  };
  // heard is the order in the walk during which A reacts, heardNext the order in the walk after
  // it. A listener removed and added again misses the current walk and moves to the end: "AC",
  // then "ACB".
  const Case cases[] = {
      {"nothing", [](auto&, auto&, auto&, auto&) {}, "ABC", "ABC"},
      {"removes B", [](auto& list, auto&, auto& b, auto&) { list.RemoveListener(b); }, "AC", "AC"},
      {"removes itself", [](auto& list, auto& a, auto&, auto&) { list.RemoveListener(a); }, "ABC",
       "BC"},
      {"removes B and C",
       [](auto& list, auto&, auto& b, auto& c) {
         list.RemoveListener(c);
         list.RemoveListener(b);
       },
       "A", "A"},
      {"removes B and adds it again",
       [](auto& list, auto&, auto& b, auto&) {
         list.RemoveListener(b);
         list.AddListener(b);
       },
       "AC", "ACB"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    KOVDbiObservable list;
    std::vector<KOVFeature_var> listeners;
    React operation;
    for (const char name : {'A', 'B', 'C'}) {
      listeners.push_back(KOVFeature::Create(kBase, document->GetCompoundContainer()));
      list.AddListener(listeners.back());
      operation.reactions[listeners.back().Get()] = {name, [] {}};
    }
    bool first = true;
    // A's reaction runs in the first walk alone, so the second shows the list it left behind. Were
    // it to run again, the last case would hear "AC" twice and never "ACB".
    operation.reactions[listeners[0].Get()].second = [&] {
      if (std::exchange(first, false))
        each.reaction(list, listeners[0], listeners[1], listeners[2]);
    };
    EXPECT_EQ(list.InvokeClients(operation), S_OK);
    EXPECT_EQ(operation.heard, each.heard);
    operation.heard.clear();
    list.InvokeClients(operation);
    EXPECT_EQ(operation.heard, each.heardNext);
  }
}

TEST_F(ObjectModelTest, ASubscriptionMayBeHeardInItsDocumentOnlyUntilItIsSeenToEnd) {
  const KOVDocument_var other = KOVDocument::New("TestDocument");
  const KOVFeature_var elsewhere = KOVFeature::Create(kDerived, other->GetCompoundContainer());
  // The endings share one feature, so the one that erases it has to come last.
  const std::pair<const char*, std::function<void(KOVHandle<KOVEventSubscriber>&, KOVCallback)>>
      endings[] = {
          {"removed", [&](auto&, KOVCallback callback) { RemoveCallback(feature, callback); }},
          {"subscriber gone",
           [&](auto& subscriber, KOVCallback) {
             // Letting the subscriber go is not enough by itself: the publish that follows is what
             // makes the subscription be seen as ended.
             subscriber = nullptr;
             KOVPublish(feature.Get(), "Event");
           }},
          {"publisher deleted", [&](auto&, KOVCallback) { feature->Erase(); }},
      };
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    auto subscriber = KOVNew<KOVEventSubscriber>();
    const KOVCallback callback = AddCallback(subscriber.Get(), feature, "Event", [](auto&) {});
    // A second subscription in the other document proves that the answer depends on both document
    // and event: neither "Other" here nor "Event" there may be heard.
    AddCallback(subscriber.Get(), elsewhere, "Other", [](auto&) {});
    EXPECT_TRUE(KOVMayBeHeard(document.Get(), "Event"));
    EXPECT_FALSE(KOVMayBeHeard(document.Get(), "Other"));
    EXPECT_FALSE(KOVMayBeHeard(other.Get(), "Event"));
    end(subscriber, callback);
    EXPECT_FALSE(KOVMayBeHeard(document.Get(), "Event"));
  }
}

TEST_F(ObjectModelTest, ASetHoldsEachObjectOnceInTheOrderOfItsFirstInsertion) {
  KOVListValKOVBaseUnknown_var objects;
  for (int count = 0; count < 300; ++count) objects.Append(KOVNew<KOVIUnknownListImpl>());
  KOVObjectSet set;
  for (const KOVBaseUnknown_var& object : objects) EXPECT_TRUE(set.Insert(object));
  // Asks for each object through another interface than it was inserted with; the set must still
  // recognize it, as it goes by the object and not by the handle.
  for (const KOVIUnknownList_var object : objects) {
    EXPECT_TRUE(set.Contains(object));
    EXPECT_FALSE(set.Insert(object));
  }
  // Null is neither inserted nor found.
  EXPECT_FALSE(set.Insert(nullptr));
  EXPECT_FALSE(set.Contains(nullptr));
  EXPECT_FALSE(set.Contains(feature));
  EXPECT_EQ(set.List(), objects);
}

TEST_F(ObjectModelTest, ListsInListsManyLevelsDeepAreLetGoOnAShortStackButForWhatIsHeldElsewhere) {
  constexpr int kDepth = 100000;
  KOVIUnknownList_var top = KOVNew<KOVIUnknownListImpl>();
  KOVIUnknownList_var middle;
  // Each round wraps the list so far in a new one, so top ends up 100000 lists deep. The handle
  // middle keeps hold of the list made in round 50000.
  for (int level = 1; level < kDepth; ++level) {
    const KOVIUnknownList_var outer = KOVNew<KOVIUnknownListImpl>();
    outer->Append(top);
    top = outer;
    if (level == kDepth / 2) middle = top;
  }
  // Frees the outer lists down to middle, where the second handle must stop the release. Freeing
  // by recursion would overflow the small stack.
  OnASmallStack([&] { top = nullptr; });
  int levels = 1;
  for (KOVIUnknownList_var list = middle; !list->Items().IsEmpty(); list = list->Items()[1]) {
    ++levels;
  }
  // The list in middle was wrapped 50000 times around the innermost one, which makes 50001 levels.
  EXPECT_EQ(levels, kDepth / 2 + 1);
  OnASmallStack([&] { middle = nullptr; });
}

TEST_F(ObjectModelTest, AnAssertionNamesItsPlaceInTheRepository) {
  // An empty handle is reported in the log and answered with false, without raising. The logged
  // path starts at the repository's root.
  EXPECT_FALSE(Present(KOVIAlias_var()));
  ExpectLogged({">> ASSERTION FAILED ON POINTER : NULL handler [File: tests/host/ObjectModelTest"});
}

TEST(Text, FormatsReadEachArgumentByItsOwnType) {
  // The address needs more than 32 bits, so reading it as a plain int for %x would cut it short.
  const auto* address = reinterpret_cast<const void*>(0x123456789A);
  // Percent signs inside an argument are plain text: "%s%n!" cut to three characters gives "%s%".
  EXPECT_EQ(KOVFormatText("%#x|%4d|%.3s|%g|%%", {address, 7, "%s%n!", 0.5}),
            "0x123456789a|   7|%s%|0.5|%");
  // %d prints the text it is given, and the missing third argument leaves nothing behind the last
  // space.
  EXPECT_EQ(KOVFormatText("%s %d %s", {1, "two"}), "1 two ");
}

TEST(Text, WideStringsRoundTripAndBadBytesAreReplaced) {
  // The four characters take one, two, three and four bytes in UTF-8, which covers each length.
  EXPECT_EQ(KOVToWide("aé€😀"), L"aé€😀");
  EXPECT_EQ(KOVFromWide(L"aé€😀"), "aé€😀");
  // C3 opens a two-byte character that "(" cannot continue, so C3 is replaced and "(" is kept. C0
  // 80 is an overlong form of zero and gives one replacement for both bytes.
  EXPECT_EQ(KOVToWide("\xC3(\xC0\x80"), L"\uFFFD(\uFFFD");
}

}  // namespace

KOV_REGISTER_TIE(KOVIAlias, FixedAlias, IsNamed);

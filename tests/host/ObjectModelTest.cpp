#include "HostTest.h"
#include "KOVError.h"
#include "KOVEvents.h"
#include "KOVTrace.h"
#include "ties/KOVIAlias.h"

namespace {

const KOVStartup kBase{"TestBase", "Test.feat", kFeatureType, {attr::Boolean("Named", true)}};
const KOVStartup kDerived{"TestDerived", "Test.feat", "TestBase"};

class FixedAlias : public KOVBaseUnknown {
  KOV_CLASS(FixedAlias, KOVBaseUnknown, CodeExtension, "TestBase", "TestFurther");

 public:
  void SetAlias(const KOVUnicodeString& /*alias*/) {}
  KOVUnicodeString GetAlias() { return "fixed"; }
};

bool IsNamed(const KOVBaseUnknown& object) { return KOVFeature::Of(&object).GetBoolean("Named"); }

class ObjectModelTest : public HostTest {
 protected:
  KOVDocument_var document = KOVDocument::New("TestDocument");
  KOVFeature_var feature = KOVFeature::Create(kDerived, document->GetCompoundContainer());
};

TEST_F(ObjectModelTest, AQueryTakesTheMostDerivedRegistrationAndKeepsItsAdapter) {
  const KOVIAlias_var alias = feature;
  EXPECT_EQ(alias->GetAlias(), "fixed");
  EXPECT_EQ(KOVIAlias_var(feature).Get(), alias.Get());
  EXPECT_EQ(alias, KOVISpecObject_var(alias));
  EXPECT_TRUE(feature->IsAKindOf("TestBase"));
  EXPECT_TRUE(FixedAlias::MetaObject().IsAKindOf("TestFurther"));
  EXPECT_FALSE(FixedAlias::MetaObject().IsAKindOf("TestDerived"));

  feature->SetBoolean("Named", false);
  EXPECT_FALSE(KOVIAlias_var(feature)) << "The registration has a condition.";
}

TEST_F(ObjectModelTest, StagedAnswersHoldForAWhileEvenAfterAQuery) {
  ASSERT_TRUE(KOVIAlias_var(feature));
  {
    const Staged hidden = HideOnType<KOVIAlias>("TestDerived");
    EXPECT_FALSE(KOVIAlias_var(feature));
  }
  {
    const Staged replaced = Replace<KOVIAlias>(feature, KOVNew<KOVEOsmAlias>());
    EXPECT_THAT(KOVIAlias_var(feature)->GetAlias(), testing::StartsWith("TestDerived."));
    const Staged hidden = Hide<KOVISpecObject>(feature);
    EXPECT_FALSE(Is<KOVISpecObject>(feature));
  }
  EXPECT_EQ(KOVIAlias_var(feature)->GetAlias(), "fixed");
}

TEST_F(ObjectModelTest, EmptyHandlesAndBadPositionsRaise) {
  EXPECT_THROW(KOVIAlias_var()->GetAlias(), KOVError);
  EXPECT_THROW(KOVList<int>{1}[0], KOVError);
}

TEST_F(ObjectModelTest, SubscriptionsAndWeakReferencesEndWithTheirObjects) {
  auto subscriber = KOVNew<KOVEventSubscriber>();
  const KOVBaseUnknown_WR weak(subscriber);
  int calls = 0;
  AddCallback(subscriber.Get(), feature, "Event", [&](const KOVEvent&) { ++calls; });
  AddCallback(subscriber.Get(), feature, "Event", [&](const KOVEvent& event) {
    calls += 10;
    RemoveCallback(event.publisher, event.callback);
  });
  for (const char* event : {"Event", "Other", "Event"}) KOVPublish(feature.Get(), event);
  EXPECT_EQ(calls, 12);

  subscriber = nullptr;
  KOVPublish(feature.Get(), "Event");
  EXPECT_EQ(calls, 12);
  EXPECT_FALSE(weak.Lock());
}

TEST_F(ObjectModelTest, ASubscriptionMayBeHeardInItsDocumentOnlyUntilItIsSeenToEnd) {
  const KOVDocument_var other = KOVDocument::New("TestDocument");
  const KOVFeature_var elsewhere = KOVFeature::Create(kDerived, other->GetCompoundContainer());
  const std::pair<const char*, std::function<void(KOVHandle<KOVEventSubscriber>&, KOVCallback)>>
      endings[] = {
          {"removed", [&](auto&, KOVCallback callback) { RemoveCallback(feature, callback); }},
          {"subscriber gone",
           [&](auto& subscriber, KOVCallback) {
             subscriber = nullptr;
             KOVPublish(feature.Get(), "Event");
           }},
          {"publisher deleted", [&](auto&, KOVCallback) { feature->Erase(); }},
      };
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    auto subscriber = KOVNew<KOVEventSubscriber>();
    const KOVCallback callback = AddCallback(subscriber.Get(), feature, "Event", [](auto&) {});
    AddCallback(subscriber.Get(), elsewhere, "Other", [](auto&) {});
    EXPECT_TRUE(KOVMayBeHeard(document.Get(), "Event"));
    EXPECT_FALSE(KOVMayBeHeard(document.Get(), "Other"));
    EXPECT_FALSE(KOVMayBeHeard(other.Get(), "Event"));
    end(subscriber, callback);
    EXPECT_FALSE(KOVMayBeHeard(document.Get(), "Event"));
  }
}

TEST_F(ObjectModelTest, AnAssertionNamesItsPlaceInTheRepository) {
  EXPECT_FALSE(Present(KOVIAlias_var()));
  ExpectLogged({">> ASSERTION FAILED ON POINTER : NULL handler [File: tests/host/ObjectModelTest"});
}

TEST(Text, FormatsReadEachArgumentByItsOwnType) {
  const auto* address = reinterpret_cast<const void*>(0x123456789A);
  EXPECT_EQ(KOVFormatText("%#x|%4d|%.3s|%g|%%", {address, 7, "%s%n!", 0.5}),
            "0x123456789a|   7|%s%|0.5|%");
  EXPECT_EQ(KOVFormatText("%s %d %s", {1, "two"}), "1 two ");
}

TEST(Text, WideStringsRoundTripAndBadBytesAreReplaced) {
  EXPECT_EQ(KOVToWide("aé€😀"), L"aé€😀");
  EXPECT_EQ(KOVFromWide(L"aé€😀"), "aé€😀");
  EXPECT_EQ(KOVToWide("\xC3(\xC0\x80"), L"\uFFFD(\uFFFD");
}

}  // namespace

KOV_REGISTER_TIE(KOVIAlias, FixedAlias, IsNamed);

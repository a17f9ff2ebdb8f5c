/*
 * Checks how drafting settings are read and observed, both on the root container of a drawing and
 * on a mirror container made from it. The fixture opens a new drawing for a test, which then
 * writes numbers to the shared repository, reads them back through typed getters and looks at what
 * the observers were told. The repository is found by name and outlives the fixture, so it is
 * reset at the end. Expected error messages are checked right after the calls that cause them, so
 * the order of calls and log checks matters.
 */
#include "HostTest.h"
#include "KOV2DbSettings.h"
#include "KOVDrwContainers.h"
#include "KOVE2DContSettingsObservableAdapter.h"
#include "KOVSettings.h"

using testing::ElementsAre;

namespace {

using enum KOV2DbSettingsEnum;
using Numbers = std::vector<int>;

struct Observer : KOVI2DbSettingsObserver {
  void OnSettingsModified(const KOVBaseUnknown_var& container) override {
    told.push_back(container);
  }
  // Empties the list as it answers, so a check sees only the calls made since the previous one.
  std::vector<KOVBaseUnknown_var> Take() { return std::exchange(told, {}); }
  std::vector<KOVBaseUnknown_var> told;
};

/// Publishes a boolean whose kind it leaves alone, a setting of no known kind and an integer.
struct ChosenSettings : KOVE2DContSettingsObservableAdapter {
  // Writes only what it names: for index 0 the kind stays as the caller passed it, and from index
  // 3 on both key and kind stay untouched.
  void GetSettingKeyAndKind(int index, KOVString& key, KOV2DbSettingKind& kind) override {
    ++asked;
    if (index == 0) key = "DimDesignMode";
    if (index == 1 || index == 2) key = "PatternContourPitchThickness";
    if (index == 1) kind = static_cast<KOV2DbSettingKind>(7);
    if (index == 2) kind = KOV2DbSettingKind::Integer;
  }
  // Counts the questions, which shows when the base class asks for the keys and how often.
  int asked = 0;
};

struct Settings : HostTest {
  // Undoes what the test wrote, which would otherwise reach the next one. This runs before the
  // members are destroyed, so the document and observer still exist if the reset calls them.
  ~Settings() override { repository->Reset(); }

  KOVSettingRepository* repository = KOVSettingRepository::GetRepository("DraftingOptions");
  KOVDocument_var document = KOVDocument::New("KOVDrawing");
  KOVI2DbSettingsObservable_var drafting = document->GetRootContainer();
  // Built from the drafting container, which comes from the document, so these members must stay
  // declared in this order.
  KOVI2DbSettingsObservable_var mirror = KOVDbiMirrorContToolbox::GetMirrorCont(drafting, nullptr);
  KOVHandle<Observer> observer = KOVNew<Observer>();
};

TEST_F(Settings, EachIsReadOnlyAsItsOwnKind) {
  // Collects a letter for each getter that succeeds. Twelve settings giving twelve letters in the
  // expected order means that none answers to two kinds and none to no kind: index 6, for
  // instance, gives only 'i'.
  std::string kinds;
  for (unsigned index = 0; index < k2DbSettingCount; ++index) {
    const auto setting = static_cast<KOV2DbSettingsEnum>(index);
    bool flag = false;
    int number = 0;
    if (mirror->GetSettingBoolean(setting, flag) == S_OK) kinds += 'b';
    if (mirror->GetSettingColor(setting, number, number, number) == S_OK) kinds += 'c';
    if (mirror->GetSettingInt(setting, number) == S_OK) kinds += 'i';
  }
  EXPECT_EQ(kinds, "bbcbcbibcccc");
  EXPECT_STREQ(KOVI2DbSettings_var(mirror)->GetRepositoryName(), "DraftingOptions");

  // The colour gets the three numbers it needs, but the integer gets two and so cannot be read.
  repository->Write({{"Drw_settings_DiagNotChangedEltsColor", Numbers{1, 2, 3}},
                     {"PatternContourPitchThickness", Numbers{4, 5}}});
  int color[3] = {};
  mirror->GetSettingColor(NotChangedColor, color[0], color[1], color[2]);
  // Both failing reads are handed color[0], which must still hold the 1 of the colour afterwards:
  // a failed read leaves its output alone.
  EXPECT_EQ(drafting->GetSettingInt(PatternContourPitchThickness, color[0]), E_UNEXPECTED);
  EXPECT_EQ(drafting->GetSettingInt(static_cast<KOV2DbSettingsEnum>(-1), color[0]), E_UNEXPECTED);
  EXPECT_THAT(color, ElementsAre(1, 2, 3));
  ExpectLogged({"BOOL IS FALSE", "BOOL IS FALSE"});
}

TEST_F(Settings, AChangeCallsItsObserversOnceWithTheDraftingContainer) {
  const auto bystander = KOVNew<Observer>();
  // One observer watches two settings, one through the mirror and one directly. Both change in a
  // single write, yet it is told once, and of the drafting container even for the setting it
  // watches through the mirror.
  mirror->AddSettingObserver(observer, DimDesignMode);
  drafting->AddSettingObserver(observer, Diagnosis);
  // The write below names FilterGeneratedElements, not the colour watched here, so the bystander
  // must hear nothing.
  drafting->AddSettingObserver(bystander, FilterGeneratedElementsColor);

  repository->Write({{"DimDesignMode", Numbers{1}},
                     {"Drw_settings_DiagElts", Numbers{0}},
                     {"FilterGeneratedElements", Numbers{1}}});
  EXPECT_THAT(observer->Take(), ElementsAre(drafting));

  bool value = false;
  drafting->GetSettingBoolean(DimDesignMode, value);
  EXPECT_TRUE(value);
  repository->Reset();  // names nothing, so the values are compared
  EXPECT_THAT(observer->Take(), ElementsAre(drafting));

  // Leaves the observer watching Diagnosis alone. The first write is then silent because of this
  // removal, and the second because the document has been closed.
  mirror->RemoveSettingObserver(observer, DimDesignMode);
  repository->Write({{"DimDesignMode", Numbers{1}}});
  document->Close();
  repository->Write({{"Drw_settings_DiagElts", Numbers{0}}});
  EXPECT_THAT(observer->Take(), ElementsAre());
  EXPECT_THAT(bystander->Take(), ElementsAre());
}

TEST_F(Settings, ASuspendedContainerDropsItsObserversAndStartsAgain) {
  using State = KOVBaseUnknown::ComponentState;
  const auto later = KOVNew<Observer>();
  drafting->AddSettingObserver(observer, DimDesignMode);
  drafting->ChangeComponentState(State::Active, State::Suspended, nullptr);
  // Added after the suspension, so it is told of the write while the earlier observer stays
  // silent.
  drafting->AddSettingObserver(later, DimDesignMode);
  repository->Write({{"DimDesignMode", Numbers{1}}});
  EXPECT_THAT(observer->Take(), ElementsAre());
  EXPECT_THAT(later->Take(), ElementsAre(drafting));
}

TEST_F(Settings, OnlyAnnotationsInToleranceModePublishNothing) {
  for (const bool inTPSMode : {false, true}) {
    // A new drawing for each mode, as its root container is turned into one for annotations.
    const KOVDocument_var other = KOVDocument::New("KOVDrawing");
    const KOVI2DbSettingsObservable_var annotations = other->GetRootContainer();
    ASSERT_EQ(KOVMakeFTAContainer(annotations, inTPSMode), S_OK);
    EXPECT_STREQ(KOVI2DbSettings_var(annotations)->GetRepositoryName(),
                 inTPSMode ? "KOVTPSEditor" : "DraftingOptions");
    EXPECT_EQ(annotations->AddSettingObserver(observer, Diagnosis), inTPSMode ? S_FALSE : S_OK);
  }
}

TEST_F(Settings, AMirrorWithoutDraftingContainerTriesAgain) {
  const KOVFeature_var link = mirror;
  // Cuts the mirror off from its drafting container. Once the link is set again the same mirror
  // object works, so it must not remember the failure.
  link->Unset("DrwCont");
  EXPECT_EQ(mirror->AddSettingObserver(observer, Diagnosis), E_UNEXPECTED);
  ExpectLogged({"No target"});
  EXPECT_EQ(KOVI2DbSettings_var(mirror)->GetRepositoryName(), nullptr);
  ExpectLogged({"NULL handler"});
  link->SetSpecObject("DrwCont", drafting);
  EXPECT_STREQ(KOVI2DbSettings_var(mirror)->GetRepositoryName(), "DraftingOptions");
}

TEST_F(Settings, AMirrorThatCannotReachItsDraftingContainerSaysSoAndFindsNoTarget) {
  // The link stays in place here, but the mirror lacks the interface that leads along it. The
  // getters and observer calls therefore log two messages, while asking for the repository name
  // logs one.
  const Staged unreachable = Hide<KOVIDrwAccessContainer>(mirror);
  bool flag = true;
  int number = 0;
  const std::function<HRESULT()> calls[] = {
      [&] { return mirror->AddSettingObserver(observer, Diagnosis); },
      [&] { return mirror->RemoveSettingObserver(observer, Diagnosis); },
      [&] { return mirror->GetSettingBoolean(DimDesignMode, flag); },
      [&] { return mirror->GetSettingColor(NotChangedColor, number, number, number); },
      [&] { return mirror->GetSettingInt(PatternContourPitchThickness, number); }};
  for (const auto& call : calls) {
    EXPECT_EQ(call(), E_UNEXPECTED);
    ExpectLogged({"NULL handler", "No target"});
  }
  EXPECT_EQ(KOVI2DbSettings_var(mirror)->GetRepositoryName(), nullptr);
  ExpectLogged({"NULL handler"});
}

TEST_F(Settings, ADerivedClassPublishesWhatItNamesOnceAskedForAValidSetting) {
  const auto chosen = KOVNew<ChosenSettings>();
  const Staged staged = Replace<KOVI2DbSettingsObservable>(drafting, chosen);
  // Fetched after the replacement, so that the calls reach the chosen settings.
  const KOVI2DbSettingsObservable_var own = document->GetRootContainer();
  repository->Write({{"DimDesignMode", Numbers{1}}, {"PatternContourPitchThickness", Numbers{4}}});

  bool flag = false;
  int number = 0;
  // One past the last index and one before the first. They are refused before any key is asked
  // for, and two values times five calls make the ten messages.
  for (const int outside : {12, -1}) {
    const auto setting = static_cast<KOV2DbSettingsEnum>(outside);
    EXPECT_EQ(own->AddSettingObserver(observer, setting), E_UNEXPECTED);
    EXPECT_EQ(own->RemoveSettingObserver(observer, setting), E_UNEXPECTED);
    EXPECT_EQ(own->GetSettingBoolean(setting, flag), E_UNEXPECTED);
    EXPECT_EQ(own->GetSettingColor(setting, number, number, number), E_UNEXPECTED);
    EXPECT_EQ(own->GetSettingInt(setting, number), E_UNEXPECTED);
  }
  EXPECT_EQ(chosen->asked, 0);
  EXPECT_EQ(TakeLog().size(), 10U);

  // The first valid request asks for all twelve keys at once and the later ones reuse the answers,
  // so the count stands at twelve after four calls.
  EXPECT_EQ(own->GetSettingBoolean(DimDesignMode, flag), S_OK);
  EXPECT_TRUE(flag);
  // An unknown kind at index 1 and a missing key at index 3 both give S_FALSE: the setting is
  // valid but not published.
  EXPECT_EQ(own->GetSettingInt(static_cast<KOV2DbSettingsEnum>(1), number), S_FALSE);
  EXPECT_EQ(own->GetSettingInt(static_cast<KOV2DbSettingsEnum>(2), number), S_OK);
  EXPECT_EQ(number, 4);
  EXPECT_EQ(own->AddSettingObserver(observer, static_cast<KOV2DbSettingsEnum>(3)), S_FALSE);
  EXPECT_EQ(chosen->asked, static_cast<int>(k2DbSettingCount));

  EXPECT_EQ(own->AddSettingObserver(observer, DimDesignMode), S_OK);
  repository->Write({{"DimDesignMode", Numbers{0}}});
  EXPECT_THAT(observer->Take(), ElementsAre(drafting));
}

TEST_F(Settings, AValueThatCannotBeReadIsReportedByTheSettingAndByWhatAskedForIt) {
  repository->Write({{"DimDesignMode", Numbers{1, 2}}});
  // Observing succeeds although the present value, two numbers for a boolean, cannot be read.
  EXPECT_EQ(drafting->AddSettingObserver(observer, DimDesignMode), S_OK);
  ExpectLogged({"BOOL IS FALSE", "BOOL IS FALSE"});

  repository->Write({{"SomethingElse", Numbers{1}}});  // names no setting, so each is read again
  ExpectLogged({"BOOL IS FALSE", "BOOL IS FALSE", "BOOL IS FALSE"});
  // The value was unreadable before and after, which does not count as a change.
  EXPECT_THAT(observer->Take(), ElementsAre());
}

}  // namespace

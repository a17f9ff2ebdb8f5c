/*
 * Exercises the update of a drawing's views: what makes a view stale, what a locked, failing or
 * missing input does to the result, and which hooks, traces and dependency lists go with it. The
 * first fixture generates a view from a box and counts the hook calls for that view. Its tests
 * change the box or swap an interface, update, then compare status, geometry and counter. A swap
 * lasts as long as its Staged guard, so the end of a block restores normal behaviour for the
 * checks after it. The later suites use the plain drawing fixture to look at sheets, nested
 * drawings and dittos.
 */
#include "DrawingTest.h"
#include "GeneratedViews.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwUpdate.h"
#include "KOVError.h"
#include "KOVModelEvents.h"
#include "KOVQntParameters.h"
#include "KOVQntTypes.h"
#include "KOVScopeGuard.h"
#include "KOVTrace.h"
#include "TestDittos.h"

using testing::ElementsAre;

namespace {

/// Stands in for the build of a feature.
class StagedBuild : public KOVIFeatureBuild {
 public:
  explicit StagedBuild(std::function<HRESULT()> body) : body_(std::move(body)) {}
  // Passes on the status of the body and lets its exceptions through, so a test can stage both
  // ways in which a build fails.
  HRESULT Build() override { return body_(); }

 private:
  std::function<HRESULT()> body_;
};

// Marks the feature as out of date first, so that an update has a reason to build it. The caller
// must keep the returned guard in a variable, because the replacement ends with it.
Staged BuildWith(const KOVISpecObject_var& feature, std::function<HRESULT()> body) {
  feature->SetUpToDate(false);
  return Replace<KOVIFeatureBuild>(feature, KOVNew<StagedBuild>(std::move(body)));
}

// The members are set up before the constructor body runs: first the part, then the view made from
// it, then the counter. Each test therefore starts with a view that has been updated once and a
// counter at zero.
class ViewUpdateTest : public DrawingTest {
 protected:
  ViewUpdateTest() {
    // This first update comes before the hook is defined, so it is not counted.
    EXPECT_EQ(Update(), kUpdateSucceeded);
    DefineHook([this](const KOVIInstance_var& instance, const KOVListValKOVBaseUnknown_var& given) {
      EXPECT_THAT(given, ElementsAre(instance));
      // A test may add further views for which the hook runs too; only the calls for the fixture's
      // own view are counted.
      hookCalls += instance == view ? 1 : 0;
      return nullptr;
    });
  }
  // The dictionary is global and the hook captures this fixture, so the body must be replaced by
  // an empty one before the fixture is gone.
  ~ViewUpdateTest() override { DefineHook({}); }

  static void DefineHook(KOVIFunction::Body body) {
    KOVIFunctionDictionary_var(KOVGlobalFunctions::GetTypeDictionary())
        ->DefineFunction("DrwPackage", "View", "UpdateView", std::move(body));
  }

  // The edge runs along x to 150, past the box's end at 100, so the view's box grows from 100 by
  // 40 to 150 by 40.
  void StretchPart() const { KOVPartOf(part)->AddEdge({0, 0, 0}, {150, 0, 0}); }

  KOVDocument_var part = NewBoxPart(100, 40, 20);
  // Needs the part, so it must stay declared after it.
  KOVIView_var view = AddGeneratedView(part);
  int hookCalls = 0;
};

TEST_F(ViewUpdateTest, AChangedPartRenewsItsViewsAndNothingElseDoes) {
  // With nothing changed, an update has to leave the document as it is and not run the hook.
  ExpectUnchanged(document, [&] { EXPECT_EQ(Update(), kUpdateSucceeded); });
  EXPECT_EQ(hookCalls, 0);

  // Groups the stretch into one step, which the single Undo below takes back.
  KOVTransaction edit(part);
  StretchPart();
  edit.Commit();
  // The drawing already reports the change before an update has run.
  EXPECT_FALSE(KOVIDrwUpdateObservable_var(drawing)->IsDrwUpToDate());
  ExpectUndoable(document, [&] { EXPECT_EQ(Update(), kUpdateSucceeded); });
  EXPECT_THAT(GeneratedBox(view), ElementsAre(0, 0, 150, 40));
  EXPECT_TRUE(KOVIDrwUpdateObservable_var(drawing)->IsDrwUpToDate());
  EXPECT_EQ(hookCalls, 1);

  // Undoing in the part makes the view stale as well: the next update brings its width back from
  // 150 to 100.
  ASSERT_EQ(part->Undo(), S_OK);
  EXPECT_EQ(Update(), kUpdateSucceeded);
  EXPECT_THAT(GeneratedBox(view), ElementsAre(0, 0, 100, 40));
}

TEST_F(ViewUpdateTest, ALockedViewStaysAsItWas) {
  KOVIDrwLock_var(view)->SetLockStatus(true);
  StretchPart();
  ExpectUnchanged(document, [&] {
    // Asked directly, a locked view reports failure; the update of the whole drawing passes over
    // it and succeeds.
    EXPECT_EQ(view->Update(), kUpdateFailed);
    EXPECT_EQ(Update(), kUpdateSucceeded);
  });
  KOVIDrwLock_var(view)->SetLockStatus(false);
  // The stretch made under the lock is not lost: the first update after unlocking picks it up.
  EXPECT_EQ(Update(), kUpdateSucceeded);
  EXPECT_THAT(GeneratedBox(view), ElementsAre(0, 0, 150, 40));
}

// The section and the break are inputs of the view, while the line belongs to its sketch. One
// input is made to fail, first by status and then by exception, and both must have the same
// effect.
TEST_F(ViewUpdateTest, AFailingInputStopsTheViewBeforeItsSketch) {
  const KOVIGenerSpec_var specification = view;
  const KOVISpecObject_var section =
      specification->DefineSection(AddView(), {0, 0}, {1, 0}, KOVDrwSectionKind::View);
  const KOVISpecObject_var band = specification->AddBreak(10, 20);
  const KOVISpecObject_var line = DrawLine(view);
  for (const bool raises : {false, true}) {
    // A throw in one branch leaves the conditional with the type of the other, so the lambda
    // returns a status in both rounds.
    const Staged failing = BuildWith(section, [&] { return raises ? throw KOVError(1) : E_FAIL; });
    // The first round brings the break up to date, so it has to be made stale again for the
    // second.
    band->SetUpToDate(false);
    EXPECT_EQ(Update(), kUpdateFailed);
    // The break is still built although the section fails, but the line is not: the inputs are
    // worked through, then the view stops before its sketch.
    EXPECT_TRUE(band->IsUpToDate());
    EXPECT_FALSE(line->IsUpToDate());
    EXPECT_TRUE(HiddenLineViewOf(view)->HasFailed());
  }
  EXPECT_EQ(hookCalls, 0);

  // The guard ended with the loop, so the section builds normally again, and a successful update
  // clears the failure mark.
  EXPECT_EQ(Update(), kUpdateSucceeded);
  EXPECT_FALSE(HiddenLineViewOf(view)->HasFailed());
  EXPECT_TRUE(KOVIDrwUpdateObservable_var(drawing)->IsDrwUpToDate());
}

TEST_F(ViewUpdateTest, AViewWhosePartIsGoneKeepsItsGeometry) {
  // The geometry expected below is what the fixture's first update generated; failing to reach the
  // part must not erase it.
  part->Close();
  EXPECT_EQ(Update(), kUpdateFailed);
  EXPECT_TRUE(HiddenLineViewOf(view)->HasFailed());
  EXPECT_THAT(GeneratedBox(view), ElementsAre(0, 0, 100, 40));
}

TEST_F(ViewUpdateTest, AnErrorInTheSketchIsLoggedAndTheHookStillRuns) {
  // The return type is spelled out because a body that only throws would be deduced as void, which
  // does not convert to a function returning a status.
  const Staged failing = BuildWith(DrawLine(view), []() -> HRESULT { throw KOVError(1); });
  EXPECT_EQ(view->Update(), kUpdateFailed);
  ExpectLogged({"Error during view update"});
  // An error in the sketch comes late enough for the hook to run, whereas a failing input leaves
  // the counter at zero.
  EXPECT_EQ(hookCalls, 1);
}

TEST_F(ViewUpdateTest, TracesItsStepsAndWhetherTheViewIsLocked) {
  KOVTrace* trace = KOVTrace::Find("DRWUPDATE");
  trace->SetActive(true);
  // The trace is found by name and shared, so it is switched off however the test ends.
  const KOVScopeGuard quiet([trace] { trace->SetActive(false); });
  // Returns what one update writes to the error stream. The status is ignored, since the locked
  // view is expected to fail.
  auto traced = [&] {
    testing::internal::CaptureStderr();
    view->Update();
    return testing::internal::GetCapturedStderr();
  };
  using testing::HasSubstr;
  using testing::Not;

  KOVIDrwLock_var(view)->SetLockStatus(true);
  // The missing ditto step shows that a locked view leaves the update before it reaches its
  // children.
  EXPECT_THAT(traced(),
              testing::AllOf(HasSubstr("KOVViewAdapter::Update"), HasSubstr("View is locked\n"),
                             HasSubstr("KOVViewAdapter::ManageLockedViewError"),
                             Not(HasSubstr("Updating dittos children"))));
  KOVIDrwLock_var(view)->SetLockStatus(false);
  EXPECT_THAT(traced(), testing::AllOf(HasSubstr("View is not locked\n"),
                                       HasSubstr("Synchronizing hybrid constraints\n"),
                                       HasSubstr("Updating dittos children\n"),
                                       Not(HasSubstr("ManageLockedViewError"))));
}

TEST_F(ViewUpdateTest, AStoredLinkGivesAViewItsHiddenLineViewUnlessItIsNotGenerative) {
  const KOVIView_var linked = AddView();
  const KOVIView_var plain = AddView();
  plain->SetViewType(KOVDrwViewType::NotGenerative);
  // Both views get the same link, so their type is the only thing that can make the results
  // differ.
  for (const KOVFeature_var each : {linked, plain}) each->SetExternalObject("Doc", part);
  EXPECT_EQ(Update(), kUpdateSucceeded);
  EXPECT_THAT(GeneratedBox(linked), ElementsAre(0, 0, 100, 40));
  EXPECT_FALSE(HiddenLineViewOf(plain));

  StretchPart();
  // The hidden line view made by the first update keeps following the part, just like that of a
  // view generated from the start.
  EXPECT_EQ(Update(), kUpdateSucceeded);
  EXPECT_THAT(GeneratedBox(linked), ElementsAre(0, 0, 150, 40));
}

TEST_F(ViewUpdateTest, WithoutAFactoryAViewGetsNoHiddenLineViewAndFailsUntilOneIsBack) {
  const KOVIView_var linked = AddView();
  KOVFeature_var(linked)->SetExternalObject("Doc", part);
  {
    // The factory is an interface of the container, not of the view, so it is hidden there.
    const Staged noFactory = Hide<KOVIDrwFactory>(KOVISpecObject_var(linked)->GetFeatContainer());
    EXPECT_EQ(linked->Update(), kUpdateFailed);
    ExpectLogged({"NULL handler"});
    EXPECT_FALSE(HiddenLineViewOf(linked));
  }
  // The link is still stored and the factory is back, so the same view now gets its hidden line
  // view without further preparation.
  EXPECT_EQ(Update(), kUpdateSucceeded);
  EXPECT_THAT(GeneratedBox(linked), ElementsAre(0, 0, 100, 40));
}

TEST_F(ViewUpdateTest, AHiddenLineViewThatCannotBecomeADependencyStaysAndTheUpdateFails) {
  const KOVIView_var linked = AddView();
  KOVFeature_var(linked)->SetExternalObject("Doc", part);
  {
    const Staged unrecorded = Hide<KOVIDrwUpdateListener>(linked);
    EXPECT_EQ(linked->Update(), kUpdateFailed);
    ExpectLogged({"BOOL IS FALSE"});
  }
  // The hidden line view is made before it is recorded as a dependency, and the failure to record
  // it does not take it back.
  EXPECT_TRUE(HiddenLineViewOf(linked));
}

TEST_F(ViewUpdateTest, OnlyAShownViewTellsItsDisplayThatItWasRebuilt) {
  int modified = 0;
  const KOVEventSubscriber subscriber{};
  AddCallback(&subscriber, view, kModelEvent, [&](const KOVEvent& event) {
    const auto* change = dynamic_cast<const KOVModify*>(event.notification);
    // The cast yields null for other kinds of notification, so that is tested before the object is
    // read. The result adds 0 or 1.
    modified += change != nullptr && change->object == view;
  });
  // The comment is the only thing changed before each of the two updates, so the difference in the
  // count comes from the view being shown.
  view->SetComment("Hidden");
  EXPECT_EQ(Update(), kUpdateSucceeded);
  EXPECT_EQ(modified, 0);

  const auto viewpoint = KOVNew<KOV2DViewpoint>();
  KOVVisManager* manager = KOVVisManager::GetVisManager();
  // The sheet is attached, not the view: the view counts as shown because it lies on a displayed
  // sheet.
  ASSERT_EQ(manager->AttachTo(KOVPathElement(sheet), viewpoint, {KOVI2DGeoVisu::ClassId()}), S_OK);
  // Declared after the viewpoint, so it detaches before the viewpoint's handle is released.
  const KOVScopeGuard detach([&] { manager->DetachFrom(viewpoint); });
  view->SetComment("Shown");
  EXPECT_EQ(Update(), kUpdateSucceeded);
  EXPECT_EQ(modified, 1);
}

TEST_F(ViewUpdateTest, TheEnvironmentCanForceAGeneration) {
  const KOVFeature_var generated = HiddenLineViewOf(view);
  const KOVFeature::Stamp age = generated->Age();
  // Nothing has changed, so an ordinary update must leave the stamp of the generated feature
  // alone.
  view->Update();
  EXPECT_EQ(generated->Age(), age);

  setenv("ForceDrawingUpdate", "", 1);
  // The environment belongs to the whole process; a variable left behind would force generation in
  // later tests too.
  const KOVScopeGuard unset([] { unsetenv("ForceDrawingUpdate"); });
  view->Update();
  EXPECT_GT(generated->Age(), age);
}

TEST_F(ViewUpdateTest, AnOldViewDependsOnItsGenerationAloneUntilItIsUpgradedOnce) {
  const KOVIDrwAnnotationFactory_var annotations = view;
  const KOVBaseUnknown_var text = annotations->CreateText("Note", {});
  annotations->CreateLengthDimension({0, 0}, {1, 0}, 1);
  const KOVIDrwUpdateObservable_var observable = view;
  // 620999 is the last number treated as old: the upgrade writes 621000, and a view with that
  // number is not upgraded again.
  KOVIDbiSetVersion_var(view)->SetVersion(620999);
  // The text exists already, but an old view does not report it.
  EXPECT_THAT(observable->GetListDependencies(), ElementsAre(HiddenLineViewOf(view)));

  EXPECT_EQ(Update(), kUpdateSucceeded);
  int version = 0;
  KOVIDftVersion_var(view)->GetVersion(version);
  EXPECT_EQ(version, 621000);
  // The upgrade adds the text to the dependencies. The length dimension made beside it stays out.
  EXPECT_THAT(observable->GetListDependencies(), ElementsAre(HiddenLineViewOf(view), text));
  ExpectUnchanged(document, [&] { EXPECT_EQ(KOVIUpgradeDrwUpdate_var(view)->Upgrade(), S_FALSE); });
}

TEST_F(ViewUpdateTest, ProposedDependenciesAreFiltered) {
  const KOVIDrwAnnotationFactory_var other = AddView();
  const KOVBaseUnknown_var text = other->CreateText("Note", {});
  // Of the four proposals only the text is kept; the sheet, the null and the other view are
  // dropped. Dropping them does not fail the call, and one log entry is expected for them.
  EXPECT_EQ(KOVIDrwUpdateListener_var(view)->AddUpdateDependencies({sheet, nullptr, text, other}),
            S_OK);
  ExpectLogged({"NULL handler"});
  EXPECT_THAT(KOVFeature_var(view)->GetSpecObjects("UpdateDependencies"), ElementsAre(text));
}

TEST_F(ViewUpdateTest, TracesEachDependencyItKeepsWithItsRunningNumber) {
  const KOVIDrwAnnotationFactory_var annotations = view;
  const KOVBaseUnknown_var first = annotations->CreateText("First", {});
  const KOVBaseUnknown_var second = annotations->CreateText("Second", {});
  KOVTrace* trace = KOVTrace::Find("DRWUPDATE");
  trace->SetActive(true);
  const KOVScopeGuard quiet([trace] { trace->SetActive(false); });
  const auto traced = [](const std::function<void()>& call) {
    testing::internal::CaptureStderr();
    call();
    return testing::internal::GetCapturedStderr();
  };
  // Builds the exact entry expected for a dependency, with the number in front of the object's
  // alias.
  const auto line = [](int number, const KOVBaseUnknown_var& dependency) {
    return "  dependency " + std::to_string(number) + " : " + KOVAliasOf(dependency) + "\n";
  };
  using testing::HasSubstr;

  // The sheet between the two texts is dropped and uses up no number, so the second text is number
  // 2 and there is no number 3.
  const std::string added = traced(
      [&] { KOVIDrwUpdateListener_var(view)->AddUpdateDependencies({first, sheet, second}); });
  EXPECT_THAT(added, testing::AllOf(HasSubstr("> KOVEDftViewUpdate::AddUpdateDependencies "),
                                    HasSubstr(line(1, first)), HasSubstr(line(2, second)),
                                    testing::Not(HasSubstr("dependency 3"))));
  // Here the hidden line view comes first as number 1, which moves the second text from 2 to 3.
  const std::string listed =
      traced([&] { KOVIDrwUpdateObservable_var(view)->GetListDependencies(); });
  EXPECT_THAT(listed, testing::AllOf(HasSubstr("< KOVEDftViewUpdate::GetListDependencies "),
                                     HasSubstr(line(1, HiddenLineViewOf(view))),
                                     HasSubstr(line(3, second))));
}

using Dependencies = DrawingTest;

TEST_F(Dependencies, ADrawingHasItsSheetsAndASheetItsViewsInTheirPresentOrder) {
  const KOVIDftSheet_var second = AddSheet(L"Second");
  const KOVIDftView_var front = AddView("Front");
  const KOVIDftView_var top = AddView("Top");
  const KOVIDrawing_var root = drawing;
  ASSERT_EQ(root->ReorderSheets(KOVListValKOVISpecObject_var{second, sheet}), S_OK);
  const KOVISheet_var views = sheet;
  KOVListValKOVISpecObject_var reordered = views->GetViewList();
  // These lists count from 1, so Size() is the index of the last view. Front was added before Top;
  // after the swap Front is last.
  std::swap(reordered[reordered.Size() - 1], reordered[reordered.Size()]);
  ASSERT_EQ(views->ReorderViews(reordered), S_OK);

  EXPECT_THAT(KOVIDrwUpdateObservable_var(drawing)->GetListDependencies(),
              ElementsAre(second, sheet));
  const KOVListValKOVISpecObject_var listed =
      KOVIDrwUpdateObservable_var(sheet)->GetListDependencies();
  EXPECT_THAT(listed, testing::ElementsAreArray(reordered));
  EXPECT_EQ(listed[listed.Size()], front);

  {
    // Without the interface the list is empty and the loss is logged, once for the drawing and
    // once for the sheet below.
    const Staged hidden = Hide<KOVIDrawing>(drawing);
    EXPECT_THAT(KOVIDrwUpdateObservable_var(drawing)->GetListDependencies(), ElementsAre());
  }
  {
    const Staged hidden = Hide<KOVISheet>(sheet);
    EXPECT_THAT(KOVIDrwUpdateObservable_var(sheet)->GetListDependencies(), ElementsAre());
  }
  ExpectLogged({"NULL handler", "NULL handler"});
}

TEST_F(Dependencies, ADrawingOfTheCurrentVersionIsPassedOnceThoughADrawingThatItHoldsIsOld) {
  const KOVIDftView_var holder = AddView("Holder");
  // The inner drawing gets a container of its own in the same document and is then handed to the
  // holder view.
  const KOVIDftDrawing_var inner = KOVDftModelToolbox::CreateDrawing(
      KOVIFactoryOfContainers_var(document->GetCompoundContainer())->CreateContainer("KOVDrwCont"));
  ASSERT_EQ(KOVIParmPublisher_var(holder)->AppendElement(KOVISpecObject_var(inner)), S_OK);
  KOVIDftView_var old;
  KOVIDftSheet_var(KOVIDrawing_var(inner)->GetCurrentSheet())
      ->NewGeneratedView(std::array{0.0, 0.0}.data(), {}, KOVDrwViewType::Front, "Old", old.Out());
  DrawLine(old);
  // Only the view inside the inner drawing is old; the outer drawing and its holder view keep
  // their version.
  KOVIDbiSetVersion_var(old)->SetVersion(620999);

  KOVTrace* trace = KOVTrace::Find("DRWUPDATE");
  trace->SetActive(true);
  const KOVScopeGuard quiet([trace] { trace->SetActive(false); });
  testing::internal::CaptureStderr();
  EXPECT_EQ(Update(), kUpdateSucceeded);
  std::istringstream traced(testing::internal::GetCapturedStderr());
  // The drawing's own entries are those that are not indented.
  std::vector<std::string> own;
  for (std::string entry; std::getline(traced, entry);) {
    if (entry.starts_with("> ") && entry.find("::") != std::string::npos) {
      // The length is reduced by the 2 characters skipped at the front. In "> A::B C (x" the " ("
      // is at 8, so 6 characters from 2 give "A::B C". Without a " (" the rest of the line is
      // taken.
      own.push_back(entry.substr(2, entry.find(" (") - 2));
    }
  }
  // A count of 1 shows that the old view further down does not send the update through the outer
  // drawing a second time.
  EXPECT_EQ(std::ranges::count(own, "KOVEDrawingDrwUpdate::GetListDependencies Drawing"), 1);
  EXPECT_EQ(std::ranges::count(own, "KOVESheetDrwUpdate::GetListDependencies Sheet.1"), 1);
  EXPECT_EQ(std::ranges::count(own, "KOVEDftViewUpdate::Upgrade Holder"), 1);
  int version = 0;
  // The old view was still reached and upgraded, by way of the holder.
  KOVIDftVersion_var(old)->GetVersion(version);
  EXPECT_EQ(version, 621000);
  EXPECT_TRUE(KOVISpecObject_var(inner)->IsUpToDate());
  EXPECT_TRUE(KOVIDrwUpdateObservable_var(drawing)->IsDrwUpToDate());
}

/// Keeps the visitor by which a ditto has its own children updated, and visits nothing.
class VisitorCatcher : public KOVIDftDittoServices {
 public:
  // Both ways of visiting end in the same place, so the visitor is caught whichever one the ditto
  // uses.
  HRESULT VisitDittoChildren(KOVIVisitor* visitor) override {
    return VisitTrueDittoChildren(visitor);
  }
  HRESULT VisitTrueDittoChildren(KOVIVisitor* visitor) override {
    // Held in a handle, because the test goes on using the visitor after the update that passed it
    // has returned.
    caught = visitor;
    return S_OK;
  }
  HRESULT GetDittoChildrenList(const KOVIUnknownList_var& /*children*/) override { return S_OK; }
  HRESULT GetTrueDittoChildrenList(const KOVIUnknownList_var& /*children*/) override {
    return S_OK;
  }

  KOVIVisitor_var caught;
};

using UpdateVisitor = DrawingTest;

TEST_F(UpdateVisitor, UpdatesWhatItIsShownAndReportsOnlyWhatIsNoFeature) {
  const KOVIDftDitto_var ditto = PlaceDitto(AddView(), AddDetail());
  const auto catcher = KOVNew<VisitorCatcher>();
  {
    const Staged caught = Replace<KOVIDftDittoServices>(ditto, catcher);
    // Updating the ditto is what makes it hand its visitor to the catcher.
    KOVISpecObject_var(ditto)->Update();
  }
  const KOVIVisitor_var visitor = catcher->caught;
  // Stops the test here if nothing was caught, since the visitor is used from here on.
  ASSERT_TRUE(visitor);

  EXPECT_EQ(visitor->Visit(nullptr), E_INVALIDARG);
  // An event subscriber is a valid object but no feature, which gives a different code from null.
  EXPECT_EQ(visitor->Visit(KOVNew<KOVEventSubscriber>().Get()), E_FAIL);

  const KOVISpecObject_var text = KOVFeature::Create("DrwText", container);
  int builds = 0;
  {
    const Staged failing = BuildWith(text, [&] {
      ++builds;
      return E_FAIL;
    });
    // The build fails, yet the visit reports success; the counter proves that the build was really
    // tried.
    EXPECT_EQ(visitor->Visit(text.Get()), S_OK);
  }
  EXPECT_EQ(builds, 1);
  // With its own build restored, the same text is brought up to date by the same visitor.
  EXPECT_EQ(visitor->Visit(text.Get()), S_OK);
  EXPECT_TRUE(text->IsUpToDate());
}

}  // namespace

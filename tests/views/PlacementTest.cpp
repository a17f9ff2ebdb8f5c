/*
 * Checks where a view sits on its sheet: position, scale, angle and axis offset, and who may
 * change or watch them. The same values are reached through the view, its make-up and its
 * literals, so tests write through one and read through another. Error codes and logged messages
 * differ between these routes and are part of what is checked. Recorder listens to changes and can
 * react in the middle of a notification, which covers deletion, removal of observers, and undo.
 * The last test runs in a process of its own because it depends on a switch read once.
 */
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "DrawingTest.h"
#include "KOVClipboard.h"
#include "KOVDbiLibraryToolbox.h"
#include "KOVDftViewPlugs.h"
#include "KOVDftViewPositioning.h"
#include "KOVDifTemplateFactories.h"
#include "KOVDrwGenerative.h"
#include "KOVDrwViewLink.h"
#include "KOVQntParameters.h"

namespace {

using std::numbers::pi;

// Serves both observer interfaces, as they share these three callbacks. Changes are kept as one
// letter each, so a whole sequence can be compared as a string such as "PPSAA".
template <class Interface>
class Recorder : public Interface {
 public:
  void OnPostScaleModified(const KOVBaseUnknown_var& from) override { Note('S', from); }
  void OnPostAngleModified(const KOVBaseUnknown_var& from) override { Note('A', from); }
  void OnPostPositionModified(const KOVBaseUnknown_var& from) override { Note('P', from); }

  std::string heard;
  // A plain pointer that holds no reference: it is for comparing identity, not for calling
  // through.
  const KOVBaseUnknown* sender = nullptr;
  // The default does nothing but must exist, since calling an empty std::function throws.
  std::function<void()> reaction = [] {};

 private:
  // The change is recorded before the reaction runs, so the record is complete even if the
  // reaction deletes the sender.
  void Note(char change, const KOVBaseUnknown_var& from) {
    heard += change;
    sender = from.Impl();
    reaction();
  }
};

// The tolerance absorbs rounding: the cosine of pi / 2 is not exactly zero in floating point.
void ExpectAt(const KOVMathPoint2D& point, double x, double y) {
  EXPECT_NEAR(point.x, x, 1e-9);
  EXPECT_NEAR(point.y, y, 1e-9);
}

class PlacementTest : public DrawingTest {
 protected:
  // Reads the position without the axis offset, through the view and not through the make-up that
  // most tests write to.
  KOVMathPoint2D Position() const {
    KOVMathPoint2D position;
    EXPECT_EQ(KOVIDibViewMakeUp_var(view)->GetPosition(&position.x, &position.y), S_OK);
    return position;
  }

  // The make-up and the positioning are both taken from the view, so it has to be declared first.
  KOVIDftView_var view = AddView("Front", {100, 50});
  KOVIDftViewMakeUp_var makeUp = KOVIDftViewMakeUpOwner_var(view)->GetViewMakeUp();
  KOVIDftViewPositioning_var positioning = view;
};

TEST_F(PlacementTest, TheAxisOfAGeneratedViewIsOffsetFromItsPosition) {
  KOVIGenerSpec_var(view)->SetAxisOffset({20, -10});
  makeUp->SetPosition(100, 50);
  positioning->SetScale(0.5);
  // The offset is scaled before it is added: 100 + 20 * 0.5 = 110 and 50 - 10 * 0.5 = 45.
  ExpectAt(positioning->GetOrigin(), 110, 45);
  positioning->SetAngle(pi / 2);
  KOVMathPoint2D axis;
  makeUp->GetAxisData(&axis.x, &axis.y);
  // A quarter turn takes the scaled offset (10, -5) to (5, 10), which gives (105, 60). The
  // position stays put while the axis swings round it.
  ExpectAt(axis, 105, 60);
  // The point (2, 4) is halved to (1, 2), turned to (-2, 1) and added to the axis at (105, 60).
  ExpectAt(KOVIDibPosition2D_var(view)->GetTransformation() * KOVMathPoint2D{2, 4}, 103, 61);

  makeUp->SetAxisData(5, 10);
  // Setting the axis moves the position by the opposite of the offset: (5, 10) less (5, 10). The
  // origin set next works the same way.
  ExpectAt(Position(), 0, 0);
  positioning->SetOrigin({6, 12});
  ExpectAt(Position(), 1, 2);
}

TEST_F(PlacementTest, RefusesValuesBeyondTheTolerances) {
  const KOVIDibTolerancesManager_var limits = view;
  const double bound = limits->GetTolerance(KOVToleranceKind::MaximumCoordinate);
  const double least = limits->GetTolerance(KOVToleranceKind::MinimumScale);
  const double most = limits->GetTolerance(KOVToleranceKind::MaximumScale);
  KOVIGenerSpec_var(view)->SetAxisOffset({0, -10});
  ExpectUnchanged(document, [&] {
    // Both the origin and the position it leads to must lie within the bound. With the offset of
    // -10, the origin at bound - 5 is itself in range but would put the position at bound + 5. A
    // coordinate equal to the bound is refused too.
    for (KOVMathPoint2D origin :
         {KOVMathPoint2D{bound, 0}, {0, -bound}, {1, bound - 5}, {NAN, 0}}) {
      EXPECT_EQ(positioning->SetOrigin(origin), E_UNEXPECTED);
      ExpectLogged({"BOOL IS FALSE"});
    }
    for (double scale : {least * 0.99, most * 1.01}) {
      EXPECT_EQ(positioning->SetScale(scale), E_UNEXPECTED);
      ExpectLogged({"BOOL IS FALSE"});
    }
    EXPECT_EQ(makeUp->SetScale(0), E_FAIL);
    ExpectLogged({"Invalid argument: scale must be"});
  });
  // Unlike the coordinate bound, the limits of the scale are themselves allowed.
  EXPECT_EQ(positioning->SetScale(least), S_OK);
  EXPECT_EQ(positioning->SetScale(most), S_OK);
}

TEST_F(PlacementTest, ScaleIsRelativeToTheSheetAndTheFrameStartsVisible) {
  sheet->SetScale(2);
  makeUp->SetScale(0.5);
  double relative = 0;
  EXPECT_EQ(makeUp->GetScaleRelativeToSheet(&relative), S_OK);
  // The view's scale is divided by the sheet's: 0.5 / 2.
  EXPECT_EQ(relative, 0.25);

  // With no stored value the frame counts as visible. The variable starts as false so that the
  // call has to write it.
  KOVISpecAttrAccess_var(makeUp)->Unset("FrameVisu");
  bool visible = false;
  makeUp->IsFrameVisible(&visible);
  EXPECT_TRUE(visible);
  makeUp->SetFrameVisibility(false);
  makeUp->IsFrameVisible(&visible);
  EXPECT_FALSE(visible);
}

TEST_F(PlacementTest, ObserversHearEveryWriterAndTheUndo) {
  const auto ofMakeUp = KOVNew<Recorder<KOVIDftVMUObserver>>();
  const auto ofView = KOVNew<Recorder<KOVIDftViewPositioningObserver>>();
  KOVIDftVMUObservable_var(makeUp)->AddVMUObserver(ofMakeUp.Get());
  positioning->AddViewPosObserver(ofView.Get());

  makeUp->SetPosition(1, 2);
  // Writing the literal directly has to reach observers just as the setters do.
  positioning->GetScaleAsLiteral()->SetValue(3.0);
  KOVTransaction transaction(document);
  positioning->SetAngle(1);
  transaction.Commit();
  document->Undo();
  // A position is two values, hence two P for one call. The S comes from the literal, and the two
  // A from setting the angle and from undoing it.
  EXPECT_EQ(ofMakeUp->heard, "PPSAA");
  EXPECT_EQ(ofView->heard, "PPSAA");
  // Each kind of observer is told of the object it was registered on: the make-up for one, the
  // view for the other.
  EXPECT_EQ(ofMakeUp->sender, makeUp.Impl());
  EXPECT_EQ(ofView->sender, view.Impl());

  positioning->RemoveViewPosObserver(ofView.Get());
  EXPECT_EQ(KOVIDftVMUObservable_var(makeUp)->RemoveVMUObserver(ofMakeUp.Get()), S_OK);
  // Nobody is registered at this point, so this change leaves no S in either record.
  makeUp->SetScale(4);
  positioning->AddViewPosObserver(ofView.Get());
  makeUp->SetAngle(2);
  EXPECT_EQ(ofView->heard, "PPSAAA");
  EXPECT_EQ(ofMakeUp->heard, "PPSAA");
}

TEST_F(PlacementTest, AnObserverMayDeleteTheView) {
  const auto observer = KOVNew<Recorder<KOVIDftViewPositioningObserver>>();
  observer->reaction = [&] { KOVFEDelete(view); };
  positioning->AddViewPosObserver(observer.Get());
  // The fixture gives up its handle before the change. The temporary that takes it over lasts to
  // the end of the statement, past the deletion made by the observer.
  std::exchange(positioning, {})->GetAngleAsLiteral()->SetValue(1.0);
  EXPECT_FALSE(view);
}

TEST_F(PlacementTest, AnObserverToldDuringAnUndoOrRedoCannotEditTheDocument) {
  const auto observer = KOVNew<Recorder<KOVIDftViewPositioningObserver>>();
  positioning->AddViewPosObserver(observer.Get());
  const std::string before = Dump(document);
  KOVTransaction transaction(document);
  positioning->SetAngle(1);
  transaction.Commit();
  const std::string after = Dump(document);

  // Set only after the commit, so that the first change of angle does not trigger these edits.
  observer->reaction = [&] {
    EXPECT_EQ(KOVFEDelete(view), E_FAIL);
    EXPECT_EQ(makeUp->SetScale(7), E_FAIL);
    EXPECT_FALSE(AddView("Late"));
  };
  // Drops the A of the edit itself, which leaves one letter for the undo and one for the redo.
  observer->heard.clear();
  EXPECT_EQ(document->Undo(), S_OK);
  EXPECT_EQ(Dump(document), before);
  EXPECT_EQ(document->Redo(), S_OK);
  EXPECT_EQ(Dump(document), after);
  EXPECT_EQ(observer->heard, "AA");
  // Each refusal is reported where the product meets it, once for the undo and once for the redo.
  ExpectLogged({"Failed to set a new scale", "NULL handler", "BOOL IS FALSE",
                "Failed to set a new scale", "NULL handler", "BOOL IS FALSE"});
}

TEST_F(PlacementTest, AnObserverRemovedByAnotherHearsNothingMore) {
  const auto first = KOVNew<Recorder<KOVIDftViewPositioningObserver>>();
  const auto second = KOVNew<Recorder<KOVIDftViewPositioningObserver>>();
  // The removal happens while the first change is still being announced. Second must miss even
  // that one, so a removed observer has to be skipped in a round already under way.
  first->reaction = [&] { positioning->RemoveViewPosObserver(second.Get()); };
  positioning->AddViewPosObserver(first.Get());
  positioning->AddViewPosObserver(second.Get());
  positioning->SetAngle(1);
  positioning->SetAngle(2);
  EXPECT_EQ(first->heard, "AA");
  EXPECT_EQ(second->heard, "");
}

TEST_F(PlacementTest, WithoutAPositioningTheTransformationIsTheIdentity) {
  // The object needs a name: a temporary would end with this statement, before the transformation
  // is read.
  const Staged hidden = Hide<KOVIDftViewPositioning>(view);
  EXPECT_EQ(KOVIDibPosition2D_var(view)->GetTransformation(), KOVMathTransformation2D{});
  ExpectLogged({"NULL handler", "BOOL IS FALSE"});
}

TEST_F(PlacementTest, TheMakeUpPublishesItsLiterals) {
  KOVListValKOVISpecObject_var published;
  KOVIParmPublisher_var(makeUp)->GetDirectChildren("KOVIQntParm", published);
  EXPECT_EQ(published.Size(), 4);
  // Positions count from 1, so a result above 0 means that the literal is in the list.
  EXPECT_GT(published.Locate(positioning->GetAngleAsLiteral()), 0);
}

TEST_F(PlacementTest, TheLiteralsOfTheMakeUpGoOnlyWithIt) {
  const KOVIDftView_var follower = AddView("Side", {130, 50});
  ASSERT_EQ(KOVIDbiViewPositioningLink_var(follower)->LinkWith(view, {}), S_OK);
  KOVListValKOVISpecObject_var literals;
  KOVIParmPublisher_var(makeUp)->GetDirectChildren("KOVIQntParm", literals);
  // Guards the loop below, which would pass without checking anything on an empty list.
  ASSERT_EQ(literals.Size(), 4);
  KOVClipboard clipboard;
  for (const KOVISpecObject_var& literal : literals) {
    ExpectUnchanged(document, [&] {
      EXPECT_EQ(KOVDftModelToolbox::DeleteSpec(literal), E_FAIL);
      EXPECT_EQ(clipboard.Cut({literal}), E_FAIL);
    });
  }
  // Deleting the view is the permitted way: its make-up goes too, and the follower is left without
  // a reference view.
  ExpectUndoable(document, [&] { EXPECT_EQ(KOVDftModelToolbox::DeleteSpec(view), S_OK); });
  EXPECT_FALSE(makeUp);
  KOVBaseUnknown_var reference;
  EXPECT_EQ(KOVIDbiViewPositioningLink_var(follower)->GetReferenceView(reference), E_FAIL);
}

TEST_F(PlacementTest, TheTypeOfAViewDecidesItsLinkModes) {
  using enum KOVDrwViewType;
  const KOVIDftView_var reference = AddView();
  // Pairs a type with the modes it accepts. Projection accepts none of them, although linking it
  // succeeds as for the others.
  const std::pair<KOVDrwViewType, std::vector<int>> cases[] = {
      {Right, {0}}, {Isometric, {0}}, {Section, {1, 2}}, {SectionCut, {1, 2}}, {Projection, {}}};
  for (const auto& [type, expected] : cases) {
    const KOVIDbiViewPositioningLink_var link = AddView("Linked", {}, type);
    ASSERT_EQ(link->LinkWith(reference, KOVDftViewLinkType::Standard), S_OK);
    std::vector<int> allowed;
    for (const int mode : {0, 1, 2}) {
      // Only E_INVALIDARG counts as a refusal of the mode; any other result puts it among the
      // allowed ones.
      if (link->ChangePositionLinkMode(static_cast<KOVDftViewLinkType>(mode)) != E_INVALIDARG) {
        allowed.push_back(mode);
      }
    }
    EXPECT_EQ(allowed, expected) << static_cast<int>(type);
  }
}

TEST_F(PlacementTest, AnUnlinkedViewHasNoLinkAndAValueOfTheWrongKindIsRefused) {
  KOVIDftViewMakeUp_var reference;
  // Starts out filled so that the check below proves the failed call cleared it.
  KOVBaseUnknown_var info = view;
  EXPECT_EQ(makeUp->GetViewLink(reference.Out(), info.Out()), E_FAIL);
  EXPECT_FALSE(info);
  EXPECT_EQ(makeUp->RemoveViewLink(), E_NOTIMPL);

  const KOVISpecAttrAccess_var stored = makeUp;
  const KOVIQntParmFactory_var factory = container;
  stored->SetSpecObject("Y", factory->CreateString("Y", "up"));
  double x = 0;
  double y = 7;
  // X is read and written out before the text stored as Y makes the call fail, so the caller sees
  // 100 beside its own untouched 7.
  EXPECT_EQ(makeUp->GetPosition(&x, &y), E_FAIL);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 7);

  stored->SetSpecObject("Angle", factory->CreateReal("Angle", 0));
  ExpectUnchanged(document, [&] { EXPECT_EQ(positioning->SetAngle(1), E_UNEXPECTED); });
  ExpectLogged({"BOOL IS FALSE"});
  // The same stored value stops the positioning but not the make-up, which accepts the new angle.
  EXPECT_EQ(makeUp->SetAngle(1), S_OK);
}

TEST_F(PlacementTest, ThePositioningSearchesTheMakeUpOnceAndTheMakeUpAccessUntilFound) {
  const KOVIDftView_var other = AddView("Other", {1, 2});
  const KOVFeature_var feature = other;
  // Holds the make-up while the view is without it, so that it can be put back below.
  const KOVBaseUnknown_var own = feature->Target("MakeUp");
  feature->Unset("MakeUp");
  const KOVIDftViewPositioning_var unplaced = other;
  const KOVIDibViewMakeUp_var access = other;
  // This first use must come while the make-up is absent: the positioning then keeps the failed
  // result, which the last calls of the test rely on.
  EXPECT_EQ(unplaced->GetScale(), 0);
  EXPECT_FALSE(unplaced->GetXAsLiteral());
  double scale = 3;
  EXPECT_EQ(access->GetScale(&scale), E_UNEXPECTED);
  EXPECT_EQ(scale, 1);
  ExpectLogged({"ON POINTER", "NULL handler"});

  feature->SetSpecObject("MakeUp", own);
  EXPECT_EQ(access->GetScale(&scale), S_OK);
  // The make-up is back and the access has found it again, but the positioning still answers as if
  // there were none.
  EXPECT_EQ(unplaced->SetScale(1), E_UNEXPECTED);
  EXPECT_EQ(unplaced->GetScale(), 0);
  ExpectLogged({"ON POINTER", "ON POINTER"});
}

TEST_F(PlacementTest, AClientOfTheViewReadsAndWritesItsMakeUp) {
  const KOVIDibViewMakeUp_var access = view;
  ExpectUndoable(document, [&] {
    EXPECT_EQ(access->SetScale(2), S_OK);
    EXPECT_EQ(access->SetAngle(pi / 4), S_OK);
    EXPECT_EQ(access->SetFrameVisibility(false), S_OK);
  });
  double scale = 0;
  double angle = 0;
  bool visible = true;
  EXPECT_EQ(access->GetScale(&scale), S_OK);
  EXPECT_EQ(access->GetAngle(&angle), S_OK);
  EXPECT_EQ(access->IsFrameVisible(&visible), S_OK);
  EXPECT_EQ(std::tuple(scale, angle, visible), std::tuple(2.0, pi / 4, false));

  ExpectUnchanged(document, [&] {
    EXPECT_EQ(access->SetScale(-1), E_UNEXPECTED);
    // These two setters answer S_FALSE and change nothing, so callers that test only for failure
    // will not notice.
    EXPECT_EQ(KOVIDibPosition2D_var(view)->SetScale(5), S_FALSE);
    EXPECT_EQ(KOVIDibPosition2D_var(view)->SetAngle(1), S_FALSE);
    EXPECT_EQ(view->RemoveViewLink(), E_NOTIMPL);
    EXPECT_EQ(view->SetMakeUpOption(3), S_OK);
  });
  ExpectLogged({"Invalid argument: scale must be strictly", "BOOL IS FALSE"});
  EXPECT_EQ(view->SetFrameVisibility(true), S_OK);
  EXPECT_EQ(view->IsFrameVisible(&visible), S_OK);
  EXPECT_TRUE(visible);
  unsigned char option = 7;
  EXPECT_EQ(view->GetMakeUpOption(&option), S_OK);
  // The option set to 3 above is not stored, and reading it succeeds without writing to the
  // variable, which keeps its 7.
  EXPECT_EQ(option, 7);

  const KOVISpecAttrAccess_var stored = makeUp;
  stored->SetSpecObject("Scale", KOVIQntParmFactory_var(container)->CreateString("Scale", "big"));
  double relative = 0;
  EXPECT_EQ(view->GetScaleRelativeToSheet(&relative), E_UNEXPECTED);
  // On failure the result is set to the neutral scale 1, not left at 0.
  EXPECT_EQ(relative, 1);
  ExpectLogged({"BOOL IS FALSE"});
}

using TemplatePlacementTest = HostTest;

TEST_F(TemplatePlacementTest, AViewOfATemplateLibraryIsNotPositioned) {
  const KOVIDifPLMTemplateFactory_var factory = KOVDifTemplateFactories::DifDetailTemplateFactory();
  factory->SetStandardName("ISO", KOVIDifPLMTemplateFactory::kLatestVersion);
  const KOVIDbiViewsContainer_var blank = factory->CreateTemplate(nullptr);
  KOVBaseUnknown_var view;
  ASSERT_EQ(blank->GetCurrentView(view), S_OK);
  const KOVIDftViewPositioning_var positioning = view;
  EXPECT_EQ(positioning->GetAngle(), 0);
  // Such a view reports a neutral scale of 1, while a drawing view whose make-up was not found
  // reports 0. The access below fails but still writes 1.
  EXPECT_EQ(positioning->GetScale(), 1);
  ExpectAt(positioning->GetOrigin(), 0, 0);
  EXPECT_FALSE(positioning->GetScaleAsLiteral());
  double scale = 3;
  EXPECT_EQ(KOVIDibViewMakeUp_var(view)->GetScale(&scale), E_FAIL);
  EXPECT_EQ(scale, 1);
}

// Runs in the child process of the test below and must end it. The switch is set before the
// drawing is made, and standard output is sent to standard error because an exit test matches only
// the latter.
[[noreturn]] void ScaleAViewUnderTheTestSwitch() {
  setenv("TST_VIEWPOSITIONING", "", 1);
  dup2(STDERR_FILENO, STDOUT_FILENO);
  const TestDrawing watched;
  KOVIDftViewPositioning_var(watched.AddView("Front view", {10, 20}))->SetScale(2);
  // _Exit does not flush streams, so the printed line could be lost without this.
  std::fflush(stdout);
  std::_Exit(0);
}

TEST(PlacementSwitchTest, PrintsEachChange) {
  // In this style the child starts the program afresh, so no earlier test can have caused the
  // switch to be read already.
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // The switch is read once in a process.
  EXPECT_EXIT(ScaleAViewUnderTheTestSwitch(), testing::ExitedWithCode(0),
              testing::HasSubstr("OnPostScaleModified Front view X=10, Y=20, Scale=2, Angle=0\n"));
}

}  // namespace

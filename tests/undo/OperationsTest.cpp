/*
 * Checks that operations on a drawing can be undone, and that its views still work together
 * afterwards. A table lists the operations, and one parameterised test runs each of them on a
 * fresh drawing with a front view and a view aligned to it. After the undo it moves the front view
 * and expects the other to follow. A second test checks that observers and displays hear of both
 * an undo and a redo.
 */
#include "DrawingTest.h"
#include "KOVDftViewPositioning.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwGenerative.h"
#include "KOVDrwViewLink.h"
#include "KOVModelEvents.h"

namespace {

// The type of the parameter turns a handle on another interface of a view into the one that
// positions it, so callers pass whichever they hold.
KOVMathPoint2D OriginOf(const KOVIDftViewPositioning_var& view) { return view->GetOrigin(); }
void Move(const KOVIDftViewPositioning_var& view, KOVMathPoint2D to) { view->SetOrigin(to); }

template <class... Objects>
KOVIUnknownList_var InOrder(const Objects&... objects) {
  return KOVNew<KOVIUnknownListImpl>(KOVListValKOVBaseUnknown_var{objects...});
}

/// A generated front view with a line in it, and a view aligned to its right.
struct Undo : DrawingTest {
  Undo() {
    side->AlignWith(front);
    // The front view shows the part only after an update, so this is done before an operation
    // starts.
    Update();
  }

  // Members are built in the order of their declaration: the part before the view linked to it,
  // and that view before the line drawn in it.
  KOVDocument_var part = NewBoxPart(30, 20, 10);
  KOVIDftView_var front = AddGeneratedView(part, "Front", {100, 100});
  KOVIDftView_var side = AddView("Side", {200, 100}, KOVDrwViewType::Left);
  KOVBaseUnknown_var line = DrawLine(front);
  KOVIDftSheet_var spare = AddSheet(L"Spare");
};

struct Operation {
  const char* name;
  // A plain function pointer, so the lambdas of the table capture nothing and reach the drawing
  // through the fixture they are given.
  void (*run)(Undo& test);
};

const Operation kOperations[] = {
    {"AddSheet", [](Undo& t) { t.AddSheet(); }},
    {"RemoveSheet", [](Undo& t) { t.drawing->RemoveSheet(t.sheet); }},
    {"ReorderSheets", [](Undo& t) { t.drawing->ReorderSheets(InOrder(t.spare, t.sheet)); }},
    {"ActivateSheet", [](Undo& t) { t.drawing->SetActiveSheet(t.sheet); }},
    {"RenameSheet", [](Undo& t) { KOVIAlias_var(t.sheet)->SetAlias("Cover"); }},
    {"ScaleSheet", [](Undo& t) { t.sheet->SetScale(0.5); }},
    {"SetPrintArea",
     [](Undo& t) { t.sheet->SetPrintArea(std::array{1.0, 2.0, 30.0, 40.0}.data()); }},
    {"AddView", [](Undo& t) { t.AddView("Top"); }},
    {"AddDetail", [](Undo& t) { t.AddDetail(); }},
    {"DeleteReference", [](Undo& t) { KOVFEDelete(t.front); }},
    {"DeleteFollower", [](Undo& t) { KOVFEDelete(t.side); }},
    {"RenameView", [](Undo& t) { t.front->SetName(L"Face"); }},
    {"MoveReference", [](Undo& t) { Move(t.front, {50, 60}); }},
    {"TurnReference", [](Undo& t) { t.front->SetAngle(0.5); }},
    {"ScaleView", [](Undo& t) { t.front->SetScale(2); }},
    {"SlideFollower", [](Undo& t) { Move(t.side, {250, 100}); }},
    {"Align", [](Undo& t) { t.AddView("Top", {100, 20})->AlignWith(t.front); }},
    {"RemoveLink", [](Undo& t) { KOVIDbiViewPositioningLink_var(t.side)->RemoveViewLink(); }},
    {"Draw", [](Undo& t) { DrawLine(t.side); }},
    {"Erase", [](Undo& t) { KOVFEDelete(t.line); }},
    {"Annotate", [](Undo& t) { KOVIDrwAnnotationFactory_var(t.front)->CreateText("Note", {}); }},
    {"Isolate", [](Undo& t) { KOVIIsolate_var(t.front)->Isolate(); }},
    {"Regenerate",
     [](Undo& t) {
       // The edge goes into the document of the part; the drawing takes it up with the update that
       // follows.
       KOVPartOf(t.part)->AddEdge({0, 0, 0}, {5, 7, 0});
       t.Update();
     }},
};

struct PositionObserver : KOVIDftViewPositioningObserver {
  void OnPostScaleModified(const KOVBaseUnknown_var& /*view*/) override {}
  void OnPostAngleModified(const KOVBaseUnknown_var& /*view*/) override {}
  // Only moves are counted; changes of scale or angle leave the count as it is.
  void OnPostPositionModified(const KOVBaseUnknown_var& /*view*/) override { ++moves; }
  int moves = 0;
};

struct UndoOf : Undo, testing::WithParamInterface<Operation> {};

TEST_P(UndoOf, RestoresTheDocumentAndLeavesItsViewsWorking) {
  // Held across the operation, so that after the undo these very objects must work, not others
  // that bear their names.
  const KOVBaseUnknown_var reference = front.Impl();
  const KOVBaseUnknown_var follower = side.Impl();
  const KOVMathVector2D gap = OriginOf(follower) - OriginOf(reference);
  ExpectUndoable(document, [&] { GetParam().run(*this); });
  // The checks below are of the restored drawing: RenameView, for one, would otherwise leave the
  // name "Face".
  ASSERT_EQ(document->Undo(), S_OK);

  EXPECT_EQ(KOVAliasOf(reference), "Front");
  EXPECT_EQ(KOVIView_var(follower)->GetSheet(), sheet);
  // Added after the undo, so it counts only what the move below causes.
  const auto observer = KOVNew<PositionObserver>();
  KOVIDftViewPositioning_var(follower)->AddViewPosObserver(observer);
  Move(reference, {110, 130});
  // The follower keeps its distance: with a gap of (100, 0) it ends at (210, 130).
  EXPECT_NEAR(OriginOf(follower).x, 110 + gap.x, 1e-9);
  EXPECT_NEAR(OriginOf(follower).y, 130 + gap.y, 1e-9);
  EXPECT_GT(observer->moves, 0);
}

// The names of the table become parts of the test names, so they must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Each, UndoOf, testing::ValuesIn(kOperations),
                         [](const auto& info) { return info.param.name; });

TEST_F(Undo, TellsObserversAndDisplaysWithoutCostingTheRedo) {
  const auto observer = KOVNew<PositionObserver>();
  KOVIDftViewPositioning_var(side)->AddViewPosObserver(observer);
  int redisplays = 0;
  AddCallback(observer.Get(), front, kModelEvent, [&](const KOVEvent&) { ++redisplays; });
  KOVTransaction transaction(document);
  Move(front, {100, 150});
  DrawLine(front);
  transaction.Commit();

  // The side view follows the front one, so its height is 100 again after the undo and 150 after
  // the redo. That the redo succeeds shows that telling the observers during the undo did not use
  // it up.
  for (const auto& [replay, y] :
       {std::pair(&KOVDocument::Undo, 100), std::pair(&KOVDocument::Redo, 150)}) {
    // Both counts start again, so that the redo cannot pass on what the undo told.
    observer->moves = redisplays = 0;
    EXPECT_EQ((*document.*replay)(), S_OK);
    EXPECT_NEAR(OriginOf(side).y, y, 1e-9);
    EXPECT_GT(observer->moves, 0);
    EXPECT_GT(redisplays, 0);
  }
}

}  // namespace

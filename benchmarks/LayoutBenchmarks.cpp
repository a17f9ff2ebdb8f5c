/*
 * Times how alignment between views carries through moves and undo, with one reference shared by
 * many followers, with a chain and with a binary tree. The two benchmarks that move a view build
 * their drawing once and reuse it, while the undo of a deletion takes a fresh drawing each round.
 * Scenes are built outside the timed lambda, and the resulting positions or links are read after
 * it, so neither counts in the time.
 */
#include "Bench.h"
#include "KOVClipboard.h"
#include "KOVDrwViewLink.h"
#include "TestDrawing.h"

namespace {

/// Moves a view that many others are aligned on.
void Align(benchmark::State& state) {
  Meter meter(state);
  const TestDrawing drawing;
  const KOVIDftView_var reference = drawing.AddView("Reference");
  KOVIDftView_var follower;
  for (int number = 1; number <= meter.Size(); ++number) {
    follower = drawing.AddView("Follower", {10.0 * number, 0});
    meter.Check(SUCCEEDED(follower->AlignWith(reference)));
  }
  // `to` grows each round, so the reference really moves instead of being set where it already is.
  for (double to = 1; meter.Next(); ++to) {
    meter.Time([&] {
      KOVTransaction transaction(drawing.document);
      reference->SetAxisData(to, to);
      transaction.Commit();
    });
    KOVMathPoint2D axis;
    follower->GetAxisData(&axis.x, &axis.y);
    // The last follower keeps its x offset and takes the reference's y: with 100 followers and
    // `to` at 3, it is at (1003, 3).
    meter.Check(axis == KOVMathPoint2D{to + 10.0 * meter.Size(), to});
    drawing.document->ForgetHistory();
  }
}

}  // namespace

KOV_BENCHMARK(Align, "align", 100);

namespace {

/// Undoes the deletion of a chain of views, each aligned on the one before it.
void UndoDeleteChain(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const TestDrawing drawing;
    KOVClipboard::Objects views{drawing.AddView("Head")};
    for (int number = 1; number <= meter.Size(); ++number) {
      const KOVIDftView_var follower = drawing.AddView("Follower", {10.0 * number, 0});
      // The list counts from 1, so views[number] is the view appended just before this one.
      meter.Check(SUCCEEDED(follower->AlignWith(views[number])));
      views.Append(follower);
    }
    KOVTransaction transaction(drawing.document);
    meter.Check(KOVClipboard::Delete(views) > meter.Size());
    transaction.Commit();
    meter.Time([&] { meter.Check(drawing.document->Undo() == S_OK); });
    KOVIDbiViewPositioningLink_var last = views[views.Size()];
    KOVBaseUnknown_var reference;
    meter.Check(last->GetReferenceView(reference) == S_OK);
  }
}

/// Moves the root of a tree of views, each aligned on the one whose number is half its own.
void MoveTreeRoot(benchmark::State& state) {
  Meter meter(state);
  const TestDrawing drawing;
  std::vector<KOVIDftView_var> views{drawing.AddView("Root")};
  for (int number = 1; number <= meter.Size(); ++number) {
    views.push_back(drawing.AddView("Branch", {10.0 * number, 0}));
    // Integer halving from 0: views 1 and 2 align on the root, 3 and 4 on view 1, and view 1000
    // sits nine levels down.
    meter.Check(SUCCEEDED(views.back()->AlignWith(views[(number - 1) / 2])));
  }
  for (double to = 1; meter.Next(); ++to) {
    meter.Time([&] {
      KOVTransaction transaction(drawing.document);
      views.front()->SetAxisData(to, to);
      transaction.Commit();
    });
    KOVMathPoint2D axis;
    views.back()->GetAxisData(&axis.x, &axis.y);
    meter.Check(axis.y == to);
    drawing.document->ForgetHistory();
  }
}

}  // namespace

KOV_BENCHMARK(UndoDeleteChain, "align/undo-delete-chain", 1000);
KOV_BENCHMARK(MoveTreeRoot, "align/tree", 1000);

// Drawings held by views as a user's elements, in one another: a view holds a drawing whose view
// holds another, and so on. Each road is timed on the view that holds the outermost of them.
#include "Bench.h"
#include "KOVClipboard.h"
#include "KOVQntParameters.h"
#include "TestDrawing.h"

namespace {

/// Adds below `first` `count` drawings held in one another: each lies in a container of its own,
/// and is a user's element of a view of the drawing before it, which draws a line. False if a step
/// fails.
bool HoldDrawings(const KOVIDftView_var& first, int count) {
  const KOVIFactoryOfContainers_var containers = KOVDocumentOf(first)->GetCompoundContainer();
  KOVIDftView_var holder = first;
  for (int level = 1; level <= count; ++level) {
    const KOVIDftDrawing_var inner =
        KOVDftModelToolbox::CreateDrawing(containers->CreateContainer("KOVDrwCont"));
    if (!inner || KOVIParmPublisher_var(holder)->AppendElement(KOVISpecObject_var(inner)) != S_OK) {
      return false;
    }
    KOVIDftView_var held;
    KOVIDftSheet_var(KOVIDrawing_var(inner)->GetCurrentSheet())
        ->NewGeneratedView(std::array{0.0, 0.0}.data(), {}, KOVDrwViewType::Front, "View",
                           held.Out());
    if (!held || !DrawLine(held, {0, 1.0 * level}, {1, 1.0 * level})) return false;
    holder = held;
  }
  return true;
}

/// A drawing whose view holds `count` drawings in one another.
struct HeldStack {
  explicit HeldStack(int count) : built(HoldDrawings(first, count)) {}

  TestDrawing drawing;
  KOVIDftView_var first = drawing.AddView();
  bool built;
};

void BuildHeldStack(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const TestDrawing drawing;
    const KOVIDftView_var first = drawing.AddView();
    bool built = false;
    meter.Time([&] { built = HoldDrawings(first, meter.Size()); });
    meter.Check(built);
  }
}

void DeleteHeldStack(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const HeldStack stack(meter.Size());
    meter.Check(stack.built);
    meter.Time([&] {
      KOVTransaction transaction(stack.drawing.document);
      meter.Check(KOVFEDelete(stack.first) == S_OK);
      transaction.Commit();
    });
    meter.Check(!stack.first);
  }
}

void UndoDeleteHeldStack(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const HeldStack stack(meter.Size());
    meter.Check(stack.built);
    KOVTransaction transaction(stack.drawing.document);
    meter.Check(KOVFEDelete(stack.first) == S_OK);
    transaction.Commit();
    meter.Time([&] { meter.Check(stack.drawing.document->Undo() == S_OK); });
    meter.Check(bool(stack.first));
  }
}

void CopyHeldStack(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const HeldStack stack(meter.Size());
    meter.Check(stack.built);
    KOVClipboard clipboard;
    HRESULT copied = E_FAIL;
    meter.Time([&] { copied = clipboard.Copy({stack.first}); });
    meter.Check(copied == S_OK && !clipboard.Content().IsEmpty());
  }
}

/// Pastes a copy of the view onto the sheet of another drawing.
void PasteHeldStack(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const HeldStack stack(meter.Size());
    meter.Check(stack.built);
    const TestDrawing target;
    KOVClipboard clipboard;
    meter.Check(clipboard.Copy({stack.first}) == S_OK);
    KOVClipboard::Objects pasted;
    meter.Time([&] {
      KOVTransaction transaction(target.document);
      pasted = clipboard.Paste(target.sheet);
      transaction.Commit();
    });
    meter.Check(pasted.Size() == 1);
  }
}

}  // namespace

KOV_BENCHMARK(BuildHeldStack, "held/build", 100);
KOV_BENCHMARK(DeleteHeldStack, "held/delete", 100);
KOV_BENCHMARK(UndoDeleteHeldStack, "held/undo-delete", 30);
KOV_BENCHMARK(CopyHeldStack, "held/copy", 100);
KOV_BENCHMARK(PasteHeldStack, "held/paste", 100);

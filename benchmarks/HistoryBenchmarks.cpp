// A long session: each edit is a transaction of its own, and history is never forgotten, so the
// figures show what the history that earlier edits left costs the next one.
#include <malloc.h>

#include "Bench.h"
#include "KOVClipboard.h"
#include "TestDrawing.h"

namespace {

/// What the heap has handed out and not taken back: unlike the resident size, it does not depend
/// on what earlier iterations left free.
double HeapBytes() { return static_cast<double>(mallinfo2().uordblks); }

/// Runs an edit once per unit of size, each in a transaction of its own, in a fresh drawing that
/// `start` makes and that answers the edit to make at each step.
template <class Start>
void Session(benchmark::State& state, Start start) {
  Meter meter(state);
  while (meter.Next()) {
    const TestDrawing drawing;
    auto edit = start(drawing);
    const double before = HeapBytes();
    meter.Time([&] {
      for (int step = 0; step < meter.Size(); ++step) {
        KOVTransaction transaction(drawing.document);
        edit(step);
        transaction.Commit();
      }
    });
    state.counters["bytes_per_edit"] = (HeapBytes() - before) / meter.Size();
  }
}

void LinePerTransaction(benchmark::State& state) {
  Session(state, [](const TestDrawing& drawing) {
    return [view = KOVI2DWFFactory_var(drawing.AddView())](int step) {
      DrawLine(view, {0, 1.0 * step}, {10, 1.0 * step});
    };
  });
}

void PastePerTransaction(benchmark::State& state) {
  TestDrawing source;
  const KOVIDftView_var view = source.AddView();
  for (int line = 0; line < 10; ++line) DrawLine(view, {0, 1.0 * line}, {10, 1.0 * line});
  KOVClipboard clipboard;
  clipboard.Copy({view});
  Session(state, [&](const TestDrawing& drawing) {
    return [&clipboard, sheet = drawing.sheet](int) { clipboard.Paste(sheet); };
  });
}

}  // namespace

KOV_BENCHMARK(LinePerTransaction, "history/lines", 1000);
KOV_BENCHMARK(PastePerTransaction, "history/pastes", 100);

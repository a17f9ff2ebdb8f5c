#include "Bench.h"
#include "KOVClipboard.h"
#include "TestDrawing.h"

namespace {

/// A view of many lines, and another drawing to take it to.
struct Transfer {
  explicit Transfer(int lines) {
    for (int line = 0; line < lines; ++line) DrawLine(view, {0, 1.0 * line}, {10, 1.0 * line});
  }

  void Run() {
    clipboard.Copy({view});
    KOVTransaction transaction(target.document);
    const KOVClipboard::Objects pasted = clipboard.Paste(target.sheet);
    transaction.Commit();
    if (!pasted.IsEmpty()) copy = pasted[1].Impl();
  }

  int PastedLines() const {
    const KOVISketch_var sketch = copy;
    return sketch ? sketch->GetComponents(KOVI2DCurve::ClassName()).Size() : 0;
  }

  TestDrawing source;
  TestDrawing target;
  KOVIDftView_var view = source.AddView();
  KOVClipboard clipboard;
  KOVBaseUnknown_var copy;
};

void Paste(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    Transfer transfer(meter.Size());
    meter.Time([&] { transfer.Run(); });
    meter.Check(transfer.PastedLines() == meter.Size());
  }
}

void UndoPaste(benchmark::State& state) {
  Meter meter(state);
  Transfer transfer(meter.Size());
  transfer.Run();
  while (meter.Next()) {
    bool wasGone = false;
    meter.Time([&] {
      transfer.target.document->Undo();
      wasGone = !transfer.copy;
      transfer.target.document->Redo();
    });
    meter.Check(wasGone && transfer.PastedLines() == meter.Size());
  }
}

}  // namespace

KOV_BENCHMARK(Paste, "paste", 10000);
KOV_BENCHMARK(UndoPaste, "undo", 10000);

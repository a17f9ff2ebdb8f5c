/*
 * Times copying and pasting between two drawings: one view of many lines, the undo and redo of
 * that paste, and a single detail or ditto pasted repeatedly. Transfer holds both drawings, the
 * clipboard and a handle on the pasted view, through which the benchmarks see whether the paste is
 * there and complete.
 */
#include "Bench.h"
#include "KOVClipboard.h"
#include "KOVDetails.h"
#include "TestDrawing.h"

namespace {

/// A view of many lines, and another drawing to take it to.
struct Transfer {
  explicit Transfer(int lines) {
    for (int line = 0; line < lines; ++line) DrawLine(view, {0, 1.0 * line}, {10, 1.0 * line});
  }

  // The copy is made outside the transaction, which covers only the change to the target, so one
  // Undo takes back the whole paste.
  void Run() {
    clipboard.Copy({view});
    KOVTransaction transaction(target.document);
    const KOVClipboard::Objects pasted = clipboard.Paste(target.sheet);
    transaction.Commit();
    if (!pasted.IsEmpty()) copy = pasted[1].Impl();
  }

  int PastedLines() const {
    // If nothing was pasted, or the copy is no sketch, this is null and the count is 0, which
    // fails the callers' checks for any size above 0.
    const KOVISketch_var sketch = copy;
    return sketch ? sketch->GetComponents(KOVI2DCurve::ClassName()).Size() : 0;
  }

  // `source` must stay declared before `view`, whose initializer uses it.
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
    // Undo and redo are timed as a pair, which puts the copy back for the next round; the handle
    // is tested in between, while the paste is undone.
    meter.Time([&] {
      transfer.target.document->Undo();
      wasGone = !transfer.copy;
      transfer.target.document->Redo();
    });
    meter.Check(wasGone && transfer.PastedLines() == meter.Size());
  }
}

/// Pastes one detail again and again, each paste on its own, into a drawing that holds the copies
/// of the pastes before it, and each copy of a ditto into a view.
void PasteOneByOne(benchmark::State& state, bool dittos) {
  Meter meter(state);
  TestDrawing source;
  const KOVIDftView_var detail = source.AddDetail("Detail");
  DrawLine(detail);
  KOVI2DDitto_var ditto;
  KOVDbiDittoServices::CreateDitto(source.AddView(), detail, ditto.Out());
  KOVClipboard clipboard;
  clipboard.Copy({dittos ? KOVBaseUnknown_var(ditto) : KOVBaseUnknown_var(detail)});
  while (meter.Next()) {
    TestDrawing target;
    target.AddDetail("Own");
    // Dittos go into a view and details onto the detail sheet, so the target must match what the
    // clipboard was filled with.
    const KOVBaseUnknown_var into =
        dittos ? KOVBaseUnknown_var(target.AddView()) : KOVBaseUnknown_var(target.detailSheet);
    int pasted = 0;
    meter.Time([&] {
      for (int paste = 0; paste < meter.Size(); ++paste) pasted += clipboard.Paste(into).Size();
    });
    // Each paste should give exactly one object: 300 pastes, 300 objects.
    meter.Check(pasted == meter.Size());
  }
}

void PasteDetailsOneByOne(benchmark::State& state) { PasteOneByOne(state, false); }
void PasteDittosOneByOne(benchmark::State& state) { PasteOneByOne(state, true); }

}  // namespace

KOV_BENCHMARK(Paste, "paste", 10000);
KOV_BENCHMARK(UndoPaste, "undo", 10000);
KOV_BENCHMARK(PasteDetailsOneByOne, "paste/details/one-by-one", 300);
KOV_BENCHMARK(PasteDittosOneByOne, "paste/dittos/one-by-one", 300);

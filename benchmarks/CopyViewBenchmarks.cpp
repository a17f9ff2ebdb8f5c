#include "Bench.h"
#include "TestCopyView.h"
#include "TestDrawing.h"

namespace {

/// The hexagon keeps 55 in 100 of the lines, and cuts those near its top and its bottom. The line
/// that each iteration adds to the source lies outside it.
void Relink(benchmark::State& state) {
  Meter meter(state);
  const TestDrawing drawing;
  const KOVIDftView_var source = drawing.AddView("Source");
  for (int line = 0; line < meter.Size(); ++line) {
    const double y = 100 * (line + 0.5) / meter.Size();
    DrawLine(source, {-30, y}, {30, y});
  }
  const TestCopyView copy(drawing.AddView("Father"), source,
                          {-25, 20, 25, 20, 45, 47, 25, 75, -25, 75, -45, 47});
  copy.link->Synchronize();

  // Each synchronisation finds the source changed in the same way, and no history behind it.
  KOVBaseUnknown_var added;
  while (meter.Next()) {
    if (added) KOVFEDelete(added);
    added = DrawLine(source);
    drawing.document->ForgetHistory();
    meter.Time([&] {
      KOVTransaction transaction(drawing.document);
      copy.link->Synchronize();
      transaction.Commit();
    });
    meter.Check(copy.Status() == KOVIDrwSubSketchWithLink::kUpToDate &&
                copy.Elements().Size() == meter.Size() * 55 / 100);
  }
}

}  // namespace

KOV_BENCHMARK(Relink, "relink", 1000);

#include "Bench.h"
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
  for (double to = 1; meter.Next(); ++to) {
    meter.Time([&] {
      KOVTransaction transaction(drawing.document);
      reference->SetAxisData(to, to);
      transaction.Commit();
    });
    KOVMathPoint2D axis;
    follower->GetAxisData(&axis.x, &axis.y);
    meter.Check(axis == KOVMathPoint2D{to + 10.0 * meter.Size(), to});
    drawing.document->ForgetHistory();
  }
}

}  // namespace

KOV_BENCHMARK(Align, "align", 100);

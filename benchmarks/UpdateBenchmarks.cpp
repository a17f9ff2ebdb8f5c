/*
 * Times a drawing update after all of its added views have been marked out of date, reusing one
 * drawing for every round.
 */
#include "Bench.h"
#include "KOVDrwUpdate.h"
#include "TestDrawing.h"

namespace {

void Update(benchmark::State& state) {
  constexpr int kLinesPerView = 10;
  Meter meter(state);
  const TestDrawing drawing;
  KOVListValKOVISpecObject_var views;
  for (int number = 0; number < meter.Size(); ++number) {
    const KOVI2DWFFactory_var view = drawing.AddView("View " + std::to_string(number));
    for (int line = 0; line < kLinesPerView; ++line) view->CreateLine({0, 0}, {1.0 + line, 5});
    views.Append(view);
  }
  // Brings the new drawing up to date before timing, so that the first round does not also pay for
  // the initial update.
  drawing.Update();

  while (meter.Next()) {
    int answer = kUpdateFailed;
    meter.Time([&] {
      // Without this mark, rounds after the first would find nothing to update.
      for (const KOVISpecObject_var& view : views) view->SetUpToDate(false);
      answer = drawing.Update();
    });
    meter.Check(answer == kUpdateSucceeded &&
                KOVIDrwUpdateObservable_var(drawing.drawing)->IsDrwUpToDate());
  }
}
KOV_BENCHMARK(Update, "update", 100);

}  // namespace

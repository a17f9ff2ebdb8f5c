// Wide shapes: a drawing that holds very many of one thing side by side.
#include "Bench.h"
#include "TestDrawing.h"

namespace {

/// Adds sheets to a drawing one by one, each taking the name that is free.
void AddSheets(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const TestDrawing drawing;
    KOVIDftSheet_var last;
    meter.Time([&] {
      for (int number = 0; number < meter.Size(); ++number) last = drawing.AddSheet();
    });
    meter.Check(KOVAliasOf(last) == "Sheet." + std::to_string(meter.Size() + 1));
  }
}

}  // namespace

KOV_BENCHMARK(AddSheets, "sheets/add", 1000);

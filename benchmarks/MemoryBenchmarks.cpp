/*
 * Measures the resident memory that each line of a view takes, properties included, as the growth
 * across a loop that creates them, divided by their number.
 */
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "Bench.h"
#include "TestDrawing.h"

namespace {

double ResidentBytes() {
  malloc_trim(0);  // so that what earlier benchmarks freed does not hide the growth
  double pages = 0;
  double resident = 0;
  // The first two fields of statm are total and resident size, both in pages, hence the product
  // with the page size below.
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

void Memory(benchmark::State& state) {
  const auto lines = static_cast<int>(state.range(0));
  while (state.KeepRunning()) {
    const TestDrawing drawing;
    const KOVI2DWFFactory_var view = drawing.AddView();
    // Read after the drawing and its view exist, so that only the lines count.
    const double before = ResidentBytes();
    for (int i = 0; i < lines; ++i) {
      const KOVIVisProperties_var line = view->CreateLine({1.0 * i, 0}, {1.0 * i, 10});
      line->SetVisProperties({.color = KOVColor{255, 0, 0}, .width = 3, .layer = i % 100});
    }
    state.counters["bytes_per_line"] = (ResidentBytes() - before) / lines;
    if (KOVISketch_var(view)->GetComponents(KOVI2DCurve::ClassName()).Size() != lines)
      state.SkipWithError("lines are missing");
  }
}

}  // namespace

BENCHMARK(Memory)->Name("memory")->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

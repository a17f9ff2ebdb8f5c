/*
 * Times building a sheet of views with lines, and reordering then deleting its views, each in a
 * single transaction. A sheet's list also holds kFixedViewCount views that the benchmarks did not
 * add, so the checks and positions allow for them.
 */
#include "Bench.h"
#include "TestDrawing.h"

namespace {

void Build(benchmark::State& state) {
  constexpr int kLinesPerView = 10;
  Meter meter(state);
  while (meter.Next()) {
    const TestDrawing drawing;
    meter.Time([&] {
      KOVTransaction transaction(drawing.document);
      for (int number = 0; number < meter.Size(); ++number) {
        const KOVI2DWFFactory_var view =
            drawing.AddView("View " + std::to_string(number), {1.0 * number, 10});
        for (int line = 0; line < kLinesPerView; ++line) view->CreateLine({0, 0}, {1.0 + line, 5});
      }
      transaction.Commit();
    });
    const auto views = KOVISheet_var(drawing.sheet)->GetViewList();
    // The list counts from 1, so its size is also the position of the last view, whose children
    // must be exactly its lines.
    meter.Check(views.Size() == meter.Size() + kFixedViewCount &&
                KOVIDescendants_var(views[views.Size()])->GetNumberOfChildren() == kLinesPerView);
  }
}
KOV_BENCHMARK(Build, "build", 100);

/// Turns the order of a sheet's views round, then removes them in that order.
void Reorder(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const TestDrawing drawing;
    const KOVISheet_var sheet = drawing.sheet;
    for (int number = 0; number < meter.Size(); ++number) drawing.AddView();
    KOVListValKOVISpecObject_var views = sheet->GetViewList();
    // The fixed views come first and keep their places; only the added ones are reversed.
    std::reverse(views.begin() + kFixedViewCount, views.end());
    meter.Time([&] {
      KOVTransaction transaction(drawing.document);
      meter.Check(SUCCEEDED(sheet->ReorderViews(views)) && sheet->GetViewList() == views);
      // Starts just past the fixed views and follows the list taken before the deletions, so that
      // only the fixed ones remain at the end.
      for (int position = kFixedViewCount + 1; position <= views.Size(); ++position) {
        KOVDftModelToolbox::DeleteSpec(views[position]);
      }
      transaction.Commit();
    });
    meter.Check(sheet->GetViewList().Size() == kFixedViewCount);
  }
}
KOV_BENCHMARK(Reorder, "reorder", 1000);

}  // namespace

/*
 * Times the import of all details of a drawing into a new library, where every detail but the
 * first shows a ditto of the first.
 */
#include "Bench.h"
#include "KOVDbiLibraryToolbox.h"
#include "KOVPLMLibraries.h"
#include "KOVPLMStore.h"
#include "TestDittos.h"
#include "TestDrawing.h"

namespace {

void Import(benchmark::State& state) {
  constexpr int kLinesPerDetail = 20;
  Meter meter(state);
  while (meter.Next()) {
    TestDrawing source;
    KOVBaseUnknown_var first;
    for (int number = 0; number < meter.Size(); ++number) {
      const KOVIDftView_var detail = source.AddDetail("Detail " + std::to_string(number));
      for (int line = 0; line < kLinesPerDetail; ++line) DrawLine(detail, {0, 0}, {1.0 + line, 5});
      if (first) {
        // All later details share one reference, so the import meets the first detail again
        // through each of their dittos.
        PlaceDitto(detail, first, {0, 10});
      } else {
        first = detail;
      }
    }
    const PLMILibrary_var library = PLMLibraryInterfacesServices::CreateLibrary("Library");
    meter.Time([&] {
      meter.Check(KOVDbiLibraryToolbox::ImportAllTemplatesIntoLibrary(source.drawing, library,
                                                                      nullptr) == S_OK);
    });
    // One item per detail: the shared first one must not be added again for each ditto of it.
    meter.Check(library->ListClasses()[1]->ListItems().Size() == meter.Size());
    KOVPLMStore::Clear();
  }
}
KOV_BENCHMARK(Import, "import", 100);

}  // namespace

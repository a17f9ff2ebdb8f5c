// Placing and exploding the dittos of a detail of 20 lines, and placing dittos of many details of
// another drawing.
#include "Bench.h"
#include "TestDittos.h"
#include "TestDrawing.h"

namespace {

constexpr int kLines = 20;

// The members are initialised in order, after the drawing they are added to, so the detail exists
// when the constructor draws its lines at heights 0 to 19.
struct Scene : TestDrawing {
  KOVISketch_var view = AddView();
  KOVBaseUnknown_var detail = AddDetail();

  Scene() {
    for (int line = 0; line < kLines; ++line) DrawLine(detail, {0, 1.0 * line}, {10, 1.0 * line});
  }

  // Each ditto gets its own position and angle: the fourth lies at {1.5, 7} with 0.03. One
  // transaction holds them all, so its commit is part of what a caller times.
  void Place(int count) const {
    KOVTransaction transaction(document);
    for (int at = 0; at < count; ++at) PlaceDitto(view, detail, {0.5 * at, 7}, 0.01 * at, 1.5);
    transaction.Commit();
  }
};

void PlaceDittos(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const Scene scene;
    meter.Time([&] { scene.Place(meter.Size()); });
    meter.Check(scene.view->GetComponents("KOVI2DDitto").Size() == meter.Size());
  }
}

void ExplodeDittos(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const Scene scene;
    scene.Place(meter.Size());
    // Listed before the clock starts, and as a list of its own, because exploding changes the
    // components of the view.
    const KOVListValKOVBaseUnknown_var dittos = scene.view->GetComponents("KOVI2DDitto");
    meter.Time([&] {
      KOVTransaction transaction(scene.document);
      for (const KOVI2DDitto_var ditto : dittos) KOVDfsDittoServices::Explode(ditto, true, nullptr);
      transaction.Commit();
    });
    // Each ditto must leave all its lines behind: 100 dittos of 20 lines make 2000 curves.
    meter.Check(scene.view->GetComponents("KOVI2DCurve").Size() == kLines * meter.Size());
  }
}

/// Explodes all the dittos of the view in one transaction, then times the undo of that.
void UndoExplodeDittos(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const Scene scene;
    scene.Place(meter.Size());
    const KOVListValKOVBaseUnknown_var dittos = scene.view->GetComponents("KOVI2DDitto");
    // Separate from the transaction that placed the dittos, so that one undo takes back the
    // explosions and leaves the placing.
    KOVTransaction transaction(scene.document);
    for (const KOVI2DDitto_var ditto : dittos) KOVDfsDittoServices::Explode(ditto, true, nullptr);
    transaction.Commit();
    meter.Check(scene.view->GetComponents("KOVI2DCurve").Size() == kLines * meter.Size());
    meter.Time([&] { meter.Check(scene.document->Undo() == S_OK); });
    // Both halves matter: the dittos must be back, and none of the curves that replaced them may
    // remain.
    meter.Check(scene.view->GetComponents("KOVI2DDitto").Size() == meter.Size() &&
                scene.view->GetComponents("KOVI2DCurve").IsEmpty());
  }
}

/// Places in one view a ditto of each of many details of another drawing, each of which the view's
/// drawing copies.
void PlaceForeignDittos(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    TestDrawing source;
    std::vector<KOVBaseUnknown_var> details;
    for (int each = 0; each < meter.Size(); ++each) {
      details.push_back(source.AddDetail());
      // The length differs from detail to detail, 1 for the first and 300 for the last of 300, so
      // no two have the same content.
      DrawLine(details.back(), {0, 0}, {1.0 + each, 0});
    }
    // A new drawing for each iteration, so that it holds no copy of a detail when the timing
    // starts.
    const TestDrawing user;
    const KOVISketch_var view = user.AddView();
    meter.Time([&] {
      KOVTransaction transaction(user.document);
      for (const KOVBaseUnknown_var& detail : details) PlaceDitto(view, detail);
      transaction.Commit();
    });
    meter.Check(view->GetComponents("KOVI2DDitto").Size() == meter.Size());
  }
}

}  // namespace

KOV_BENCHMARK(PlaceDittos, "dittos", 10000);
KOV_BENCHMARK(PlaceForeignDittos, "dittos/foreign", 300);
KOV_BENCHMARK(ExplodeDittos, "explode", 100);
KOV_BENCHMARK(UndoExplodeDittos, "explode/undo", 300);

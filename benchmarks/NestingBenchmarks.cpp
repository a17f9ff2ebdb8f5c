// Details nested in one another: a chain of them, and a tree in which each level holds two dittos
// of the next, so that the routes to the innermost double with every level.
#include <sys/resource.h>

#include <fstream>

#include "Bench.h"
#include "KOVDbiLibraryToolbox.h"
#include "KOVDifTemplateFactories.h"
#include "KOVFeature.h"
#include "KOVPLMLibraries.h"
#include "KOVPLMStore.h"
#include "KOVPageFormats.h"
#include "KOVPathElement.h"
#include "KOVProductStructure.h"
#include "TestCopyView.h"
#include "TestDittos.h"
#include "TestDrawing.h"

namespace {

/// Details of which each but the last shows the next `width` times at `scale`; the last has a line.
struct Nest : TestDrawing {
  std::vector<KOVIDftView_var> details;

  Nest(int depth, int width, double scale = 0.9) {
    for (int level = 0; level < depth; ++level) {
      details.push_back(AddDetail("Detail " + std::to_string(level)));
    }
    DrawLine(details.back(), {0, 0}, {4, 2});
    for (int level = 0; level + 1 < depth; ++level) {
      for (int copy = 0; copy < width; ++copy) {
        PlaceDitto(details[level], details[level + 1], {5.0 * copy, 1}, 0.1 * copy, scale);
      }
    }
  }
};

/// The largest resident size of the process since the last call of ForgetPeak, in megabytes; since
/// its start where the system cannot forget.
double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// So that each benchmark reports its own peak, and not that of one before it.
void ForgetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

/// The peak of the benchmark at its size, set-up and warm-up included: the memory that the work
/// keeps resident, since a process gives little of it back.
void ReportPeak(benchmark::State& state) { state.counters["peak_MB"] = PeakMegabytes(); }

KOVBaseUnknown_var Outermost(const Nest& nest, KOVOmbLifeCycleRootsBag& bag) {
  KOVListValKOVBaseUnknown_var templates;
  if (KOVDbiLibraryToolbox::CreatePLMTemplateFromFeatures({nest.details.front()}, bag, templates,
                                                          KOVBaseUnknown_var()) != S_OK) {
    return nullptr;
  }
  return templates[1];
}

void ImportChain(benchmark::State& state) {
  ForgetPeak();
  Meter meter(state);
  while (meter.Next()) {
    const Nest nest(meter.Size(), 1);
    const PLMILibrary_var library = PLMLibraryInterfacesServices::CreateLibrary("Library");
    meter.Time([&] {
      meter.Check(KOVDbiLibraryToolbox::ImportAllTemplatesIntoLibrary(nest.drawing, library,
                                                                      nullptr) == S_OK);
    });
    meter.Check(library->ListClasses()[1]->ListItems().Size() == meter.Size());
    KOVPLMStore::Clear();
  }
  ReportPeak(state);
}

void InstantiateChain(benchmark::State& state) {
  ForgetPeak();
  Meter meter(state);
  while (meter.Next()) {
    const Nest nest(meter.Size(), 1);
    KOVOmbLifeCycleRootsBag bag;
    const KOVI2DTemplateLibraryInstanciate_var outermost = Outermost(nest, bag);
    const TestDrawing user;
    KOVProductStructure::CreateRepresentation(user.document, "User");
    const KOVIDftView_var view = user.AddView();
    KOVBaseUnknown_var instance;
    meter.Time([&] { meter.Check(outermost->Instanciate(view, instance) == S_OK); });
    meter.Check(instance && KOVI2DDitto_var(instance)->Detail());
    KOVPLMStore::Clear();
  }
  ReportPeak(state);
}

/// A ditto of the outermost detail of a chain, placed in another drawing.
struct DeepUser {
  Nest nest;
  TestDrawing user;
  KOVIDftView_var view = user.AddView();
  explicit DeepUser(int depth) : nest(depth, 1) {}
  bool Place() const { return PlaceDitto(view, nest.details.front()) != nullptr; }
  int Update() const { return user.Update(); }
};

void PlaceDeep(benchmark::State& state) {
  ForgetPeak();
  Meter meter(state);
  while (meter.Next()) {
    const DeepUser scene(meter.Size());
    meter.Time([&] { meter.Check(scene.Place()); });
  }
  ReportPeak(state);
}

/// Whether a row finds the processor's caches as the work before it left them, or empty. At the
/// smaller sizes a warm chain still lies in the last cache; emptied, both sizes read it from
/// memory.
enum class Caches : bool { Warm, Emptied };

/// Times the update that follows a change of the innermost detail.
template <class Change>
void UpdateAfter(benchmark::State& state, Caches caches, Change change) {
  ForgetPeak();
  Meter meter(state);
  while (meter.Next()) {
    const DeepUser scene(meter.Size());
    scene.Place();
    scene.Update();
    change(scene.nest.details.back());
    if (caches == Caches::Emptied) EmptyCaches();
    meter.Time([&] { meter.Check(scene.Update() == 0); });
  }
  if (caches == Caches::Warm) ReportPeak(state);  // emptying them takes memory of its own
}

void DrawInInnermost(const KOVIDftView_var& innermost) { DrawLine(innermost, {0, 0}, {0, 3}); }
void DeleteInnermost(const KOVIDftView_var& innermost) { KOVFEDelete(innermost); }

void UpdateDeep(benchmark::State& state) { UpdateAfter(state, Caches::Warm, DrawInInnermost); }
void UpdateDeepCold(benchmark::State& state) {
  UpdateAfter(state, Caches::Emptied, DrawInInnermost);
}
void UpdateAfterDelete(benchmark::State& state) {
  UpdateAfter(state, Caches::Warm, DeleteInnermost);
}
void UpdateAfterDeleteCold(benchmark::State& state) {
  UpdateAfter(state, Caches::Emptied, DeleteInnermost);
}

/// The picture of a view that shows `nest`'s outermost detail.
bool Export(const Nest& nest) {
  const KOVIDftView_var view = nest.AddView();
  if (!PlaceDitto(view, nest.details.front())) return false;
  std::string bytes;
  return SUCCEEDED(KOVPrintToMemory(KOVI2DGeoVisu_var(view)->BuildRep(),
                                    {.paperWidth = 420, .paperHeight = 297, .mapToPaper = true},
                                    KOVPageFormat::Svg, bytes)) &&
         !bytes.empty();
}

void ExportDeepWith(benchmark::State& state, Caches caches) {
  ForgetPeak();
  Meter meter(state);
  while (meter.Next()) {
    const Nest nest(meter.Size(), 1);
    if (caches == Caches::Emptied) EmptyCaches();
    meter.Time([&] { meter.Check(Export(nest)); });
  }
  if (caches == Caches::Warm) ReportPeak(state);
}

void ExportDeep(benchmark::State& state) { ExportDeepWith(state, Caches::Warm); }
void ExportDeepCold(benchmark::State& state) { ExportDeepWith(state, Caches::Emptied); }

/// Each level of the tree is half the size of the one above, so that a picture of it comes down to
/// a pixel after a few levels, whatever the depth.
constexpr double kHalf = 0.5;

void BoundsOfRoutes(benchmark::State& state) {
  ForgetPeak();
  Meter meter(state);
  while (meter.Next()) {
    const Nest nest(meter.Size(), 2, kHalf);
    const KOVIDftView_var view = nest.AddView();
    PlaceDitto(view, nest.details.front());
    KOVMathBox2D box;
    meter.Time([&] { box = KOVI2DGeoVisu_var(view)->BuildRep()->GetBoundingElement(); });
    meter.Check(!box.IsEmpty() && std::isfinite(box.xMax));
  }
  ReportPeak(state);
}

void ImportRoutes(benchmark::State& state) {
  ForgetPeak();
  Meter meter(state);
  while (meter.Next()) {
    const Nest nest(meter.Size(), 2, kHalf);
    const PLMILibrary_var library = PLMLibraryInterfacesServices::CreateLibrary("Library");
    meter.Time([&] {
      meter.Check(KOVDbiLibraryToolbox::ImportAllTemplatesIntoLibrary(nest.drawing, library,
                                                                      nullptr) == S_OK);
    });
    KOVPLMStore::Clear();
  }
  ReportPeak(state);
}

/// Stacks sub-sketches in one another in a view, the innermost holding a line.
void StackSubSketches(benchmark::State& state) {
  ForgetPeak();
  Meter meter(state);
  while (meter.Next()) {
    const TestDrawing drawing;
    const KOVIDftView_var view = drawing.AddView();
    KOVFeature_var owner = view;
    meter.Time([&] {
      for (int level = 0; level < meter.Size(); ++level) {
        const KOVFeature_var subSketch = KOVFeature::Create("DftSubSketch", drawing.container);
        KOVIDescendants_var(owner)->Append(subSketch);
        owner = subSketch;
      }
      DrawLine(owner);
    });
    meter.Check(KOVISketch_var(owner)->GetComponents(KOVI2DWFGeometry::ClassName()).Size() == 1);
  }
  ReportPeak(state);
}

/// Deletes a view that holds a stack of sub-sketches, the innermost of which holds a line.
void DeleteSubSketches(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const TestDrawing drawing;
    KOVFeature_var view = drawing.AddView();
    KOVFeature_var owner = view;
    for (int level = 0; level < meter.Size(); ++level) {
      const KOVFeature_var subSketch = KOVFeature::Create("DftSubSketch", drawing.container);
      KOVIDescendants_var(owner)->Append(subSketch);
      owner = subSketch;
    }
    DrawLine(owner);
    meter.Time([&] {
      KOVTransaction transaction(drawing.document);
      meter.Check(KOVFEDelete(view) == S_OK);
      transaction.Commit();
    });
    meter.Check(!owner);
  }
}

/// Names the path down to the line in the innermost of a stack of sub-sketches, as a selection
/// does.
void PathDeep(benchmark::State& state) {
  Meter meter(state);
  const TestDrawing drawing;
  KOVFeature_var owner = drawing.AddView();
  for (int level = 0; level < meter.Size(); ++level) {
    const KOVFeature_var subSketch = KOVFeature::Create("DftSubSketch", drawing.container);
    KOVIDescendants_var(owner)->Append(subSketch);
    owner = subSketch;
  }
  const KOVBaseUnknown_var line = DrawLine(owner);
  while (meter.Next()) {
    KOVPathElement_var path;
    meter.Time([&] { path = KOVPathElement::Through(line); });
    meter.Check(path->GetSize() > meter.Size() + 1 && path->GetLeaf() == line &&
                KOVFeature_var(path->GetRoot())->Father() == nullptr);
  }
}

/// Views of which each but the first holds a linked copy of the one before, renewed in turn, so
/// that the last one holds copies within copies as deep as there are views.
struct CopyChain : TestDrawing {
  std::vector<KOVIDftView_var> views{AddView("View 0")};
  bool renewed = true;

  explicit CopyChain(int depth) {
    DrawLine(views.back(), {0, 0}, {4, 2});
    for (int level = 1; level <= depth; ++level) {
      views.push_back(AddView("View " + std::to_string(level)));
      const TestCopyView copy(views.back(), views[level - 1]);
      renewed = renewed && copy.link->Synchronize() == S_OK;
    }
  }
};

/// How many features the views hold, however deep: what renewing the chain has to create.
double FeaturesIn(const std::vector<KOVIDftView_var>& views) {
  std::vector<const KOVFeature*> open;
  for (const KOVFeature_var view : views) open.push_back(view.Get());
  double count = 0;
  while (!open.empty()) {
    const KOVFeature* feature = open.back();
    open.pop_back();
    feature->ForEachComponent([&](const KOVFeature& component) {
      ++count;
      open.push_back(&component);
    });
  }
  return count;
}

void RenewCopyChain(benchmark::State& state) {
  ForgetPeak();
  Meter meter(state);
  double features = 0;
  while (meter.Next()) {
    std::optional<CopyChain> chain;
    meter.Time([&] { chain.emplace(meter.Size()); });
    meter.Check(chain->renewed);
    features = FeaturesIn(chain->views);
    meter.Time([&] { chain.reset(); });  // as before the count, the chain goes in the time
  }
  state.counters["features"] = features;
  ReportPeak(state);
}

void ExportCopyChain(benchmark::State& state) {
  ForgetPeak();
  Meter meter(state);
  while (meter.Next()) {
    const CopyChain chain(meter.Size());
    std::string bytes;
    meter.Time([&] {
      meter.Check(SUCCEEDED(KOVPrintToMemory(
          KOVI2DGeoVisu_var(chain.views.back())->BuildRep(),
          {.paperWidth = 420, .paperHeight = 297, .mapToPaper = true}, KOVPageFormat::Svg, bytes)));
    });
    meter.Check(chain.renewed && !bytes.empty());
  }
  ReportPeak(state);
}

}  // namespace

KOV_BENCHMARK(ImportChain, "import_chain", 100);
// Each instance takes milliseconds, after an import of seconds: one is enough.
KOV_BENCHMARK(InstantiateChain, "instantiate_chain", 100)->Apply(OneRound);
KOV_BENCHMARK(PlaceDeep, "place_deep", 1000);
// Also at sizes in between and beyond, as less and less of the chain fits the processor's caches.
KOV_BENCHMARK(UpdateDeep, "update_deep", 1000)->Arg(3000)->Arg(30000);
KOV_BENCHMARK(UpdateAfterDelete, "update_deleted", 1000)->Arg(3000)->Arg(30000);
KOV_BENCHMARK(ExportDeep, "export_deep", 1000)->Arg(3000)->Arg(30000);
// Emptying the caches takes longer than the work: fewer rounds.
KOV_BENCHMARK(UpdateDeepCold, "update_deep/cold", 1000)->Arg(3000)->Arg(30000)->MinTime(0.2);
KOV_BENCHMARK(UpdateAfterDeleteCold, "update_deleted/cold", 1000)
    ->Arg(3000)
    ->Arg(30000)
    ->MinTime(0.2);
KOV_BENCHMARK(ExportDeepCold, "export_deep/cold", 1000)->Arg(3000)->Arg(30000)->MinTime(0.2);
KOV_BENCHMARK(BoundsOfRoutes, "bounds_routes", 100);
KOV_BENCHMARK(ImportRoutes, "import_routes", 10);
// Each sub-sketch that is added marks all those around it as changed.
KOV_BENCHMARK(StackSubSketches, "stack_subsketches", 1000)->Apply(OneRound);
KOV_BENCHMARK(DeleteSubSketches, "delete_subsketches", 1000)->Apply(OneRound);
KOV_BENCHMARK(PathDeep, "path_deep", 1000);
KOV_BENCHMARK(RenewCopyChain, "renew_copies", 10);
KOV_BENCHMARK(ExportCopyChain, "export_copies", 10);

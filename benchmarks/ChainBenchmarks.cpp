// Chains that a user can make long in the feature layer and in the product structure.
#include "Bench.h"
#include "KOVDeepCopy.h"
#include "KOVFeature.h"
#include "KOVPLMStore.h"
#include "KOVProductStructure.h"
#include "TestDrawing.h"

namespace {

const KOVStartup kLink{"BenchChainLink", "Bench.feat", kFeatureType, {attr::Component("Child")}};

/// Features of which each holds the next as its component.
struct ComponentChain {
  TestDrawing drawing;
  KOVFeature_var top;

  explicit ComponentChain(int length) {
    top = KOVFeature::Create(kLink, drawing.container);
    for (int link = 1; link < length; ++link) {
      const KOVFeature_var father = KOVFeature::Create(kLink, drawing.container);
      father->SetSpecObject("Child", top);
      top = father;
    }
  }
};

void CopyComponentChain(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const ComponentChain chain(meter.Size());
    KOVBaseUnknown_Associations pairs;
    meter.Time([&] { KOVDeepCopy::Copy({chain.top}, chain.drawing.container, pairs); });
    meter.Check(pairs.Size() == meter.Size());
  }
}

void DeleteComponentChain(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const ComponentChain chain(meter.Size());
    meter.Time([&] { meter.Check(KOVFEDelete(chain.top) == S_OK); });
  }
}

/// Builds a chain of components from its top: each new one goes into the one made before it.
void BuildComponentChainDown(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    const TestDrawing drawing;
    const KOVFeature_var top = KOVFeature::Create(kLink, drawing.container);
    KOVFeature_var innermost = top;
    meter.Time([&] {
      for (int link = 1; link < meter.Size(); ++link) {
        innermost = innermost->CreateComponent("Child", kLink);
      }
    });
    meter.Check(innermost && innermost->Father() != nullptr);
  }
}

/// Builds a product from its deepest level up: each new reference holds the one made before it.
void BuildProductUpward(benchmark::State& state) {
  Meter meter(state);
  while (meter.Next()) {
    KOVIPLMComponent_var below = KOVProductStructure::CreateReference("Level");
    meter.Time([&] {
      for (int level = 1; level < meter.Size(); ++level) {
        const KOVIPLMComponent_var above = KOVProductStructure::CreateReference("Level");
        meter.Check(KOVProductStructure::AddInstance(above, below, "Step") != nullptr);
        below = above;
      }
    });
    below = nullptr;
    KOVPLMStore::Clear();
  }
}

}  // namespace

KOV_BENCHMARK(CopyComponentChain, "components/copy", 1000);
KOV_BENCHMARK(DeleteComponentChain, "components/delete", 1000);
KOV_BENCHMARK(BuildComponentChainDown, "components/build-down", 1000);
KOV_BENCHMARK(BuildProductUpward, "product/upward", 300);

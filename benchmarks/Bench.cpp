/*
 * Measures the cost of one cast and gives the benchmarks' times in that unit. The fastest of five
 * rounds counts as the time of a step. A meter hands out each iteration with the clock stopped,
 * adds up the seconds of the timed work, and divides by units and by the cast when it is
 * destroyed.
 */
#include "Bench.h"

#include <unistd.h>

#include <algorithm>
#include <vector>

#include "KOVFeature.h"

namespace {

struct Left {
  virtual ~Left() = default;
};
struct Right {
  virtual ~Right() = default;
};
struct Both : Left, Right {};

// The first barrier hides from the compiler which object the pointer refers to, so the cast is
// worked out at run time; the second keeps its unused result.
void Cast(Left* left) {
  benchmark::DoNotOptimize(left);
  benchmark::DoNotOptimize(dynamic_cast<Right*>(left));
}

template <class Step>
double SecondsPerStep(Step step) {
  constexpr int kSteps = 1'000'000;
  double best = 1;
  for (int round = 0; round < 5; ++round) {
    const double start = ProcessorSeconds();
    for (int done = 0; done < kSteps; ++done) step();
    best = std::min(best, (ProcessorSeconds() - start) / kSteps);
  }
  return best;
}

void CrossCast(benchmark::State& state) {
  Both both;
  for (auto _ : state) Cast(&both);
}
BENCHMARK(CrossCast)->Name("cross_cast");

// A warm query and release of the last of ten interfaces that are bound to a view.
void Query(benchmark::State& state) {
  const KOVDocument_var document = KOVDocument::New("KOVDrawing");
  const KOVFeature_var view = KOVFeature::Create("View", document->GetRootContainer());
  const KOVMetaClass* last = nullptr;
  for (int bound = 0; const KOVMetaClass* interface : view->GetMetaObject().ListInterfaces()) {
    if (KOVBaseUnknown_var::Adopt(view->Query(*interface))) last = interface;
    // Equal only if this query succeeded, so interfaces that the view refuses do not count towards
    // the ten.
    if (last == interface && ++bound == 10) break;
  }
  auto query = [&] { view->Query(*last)->Release(); };
  for (auto _ : state) query();
  state.counters["casts"] = SecondsPerStep(query) / SecondsPerCast();
}
BENCHMARK(Query)->Name("query");

}  // namespace

void EmptyCaches() {
  constexpr long kAtLeast = 32L << 20;
  // Where the system reports 0 or -1 for the cache, the floor of 32 MiB applies and the buffer
  // takes 128 MiB.
  static std::vector<char> memory(4 * std::max(sysconf(_SC_LEVEL3_CACHE_SIZE), kAtLeast));
  for (std::size_t at = 0; at < memory.size(); at += 64) ++memory[at];
  benchmark::DoNotOptimize(memory.data());
  benchmark::ClobberMemory();
}

void OneRound(benchmark::internal::Benchmark* row) {
  constexpr double kAnyTime = 1e-9;  // the first round takes longer
  row->MinWarmUpTime(kAnyTime)->MinTime(kAnyTime);
}

double SecondsPerCast() {
  static const double seconds = SecondsPerStep([both = Both()]() mutable { Cast(&both); });
  return seconds;
}

bool Meter::Next() {
  // The loop call below expects a running clock, so the pause left by the iteration before is
  // lifted first.
  if (std::exchange(paused_, false)) state_.ResumeTiming();
  if (failed_) state_.SkipWithError("The result is wrong.");
  if (!state_.KeepRunning()) return false;
  state_.PauseTiming();
  return paused_ = true;
}

Meter::~Meter() {
  const double units = static_cast<double>(state_.iterations()) * Size();
  if (units > 0) state_.counters["casts"] = seconds_ / units / SecondsPerCast();
}

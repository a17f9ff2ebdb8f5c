// Benchmarks count in casts: the time of one `dynamic_cast` from one base of an object to another.
#pragma once

#include <benchmark/benchmark.h>

#include <ctime>

/// Processor time, which other work on the machine disturbs less than the time of day.
inline double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

/// Seconds per cast, measured once in this run.
double SecondsPerCast();

/// Times the work of each iteration, and nothing around it. Reports "casts" per unit of size.
///
///     Meter meter(state);
///     while (meter.Next()) {
///       ...set-up...
///       meter.Time([&] { ...work of meter.Size() units... });
///       meter.Check(...the result is right...);
///     }
class Meter {
 public:
  explicit Meter(benchmark::State& state) : state_(state) {}
  ~Meter();

  int Size() const { return static_cast<int>(state_.range(0)); }
  bool Next();

  template <class Work>
  void Time(Work work) {
    state_.ResumeTiming();
    const double start = ProcessorSeconds();
    work();
    seconds_ += ProcessorSeconds() - start;
    state_.PauseTiming();
  }

  void Check(bool resultIsRight) { failed_ = failed_ || !resultIsRight; }

 private:
  benchmark::State& state_;
  double seconds_ = 0;
  bool paused_ = false;
  bool failed_ = false;
};

/// Writes over four times as much memory as the processor's last cache holds, so that the work
/// timed next finds none of its data there, at any size.
void EmptyCaches();

/// Registers `function` as "name/size" and as "name/<ten times size>".
#define KOV_BENCHMARK(function, name, size) \
  BENCHMARK(function)->Name(name)->Arg(size)->Arg(10L * (size))->Unit(benchmark::kMillisecond)

/// For `->Apply(OneRound)`: a row whose set-up takes far longer than the work that it times runs
/// one round to warm up and one to time. A warm-up of a set time would make the scene again for
/// each of its short rounds, and take minutes for a row that times milliseconds.
void OneRound(benchmark::internal::Benchmark* row);

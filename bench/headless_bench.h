#pragma once
// What the benchmarks of the real program share: a headless start (the dummy window and audio
// drivers unless the environment names others) and timings reported as median and worst.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

// Runs the benchmarks of this program with no screen and no sound card.
inline int run_headless_benchmarks(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// Reports the median and the worst of the times (ms) as counters "<name>median_ms" and
// "<name>worst_ms".
inline void report_spread(benchmark::State& state, const std::string& name,
                          std::vector<double> times) {
  if (times.empty()) return;
  std::sort(times.begin(), times.end());
  state.counters[name + "median_ms"] = times[times.size() / 2];
  state.counters[name + "worst_ms"] = times.back();
}

// The helpers every message and bracket string passes through.
#include <benchmark/benchmark.h>

#include "retrokit/numbers.h"
#include "retrokit/text.h"

namespace {

void BM_ValOfBracketCount(benchmark::State& state) {
  const std::string count = "12.5x";
  // DoNotOptimize keeps the otherwise unused result alive, so the compiler cannot drop the call
  // being timed.
  for (auto _ : state) benchmark::DoNotOptimize(retrokit::val(count));
}
BENCHMARK(BM_ValOfBracketCount);

void BM_CatOfMessage(benchmark::State& state) {
  const std::string name = "Lumber";
  const retrokit::Num amount(4), share(2.5);
  for (auto _ : state) {
    benchmark::DoNotOptimize(retrokit::cat("You got ", amount, " ", name, ", ", share, ".  "));
  }
}
BENCHMARK(BM_CatOfMessage);

void BM_BracketSplit(benchmark::State& state) {
  const std::string req = "[T=1/2/3][LUMBERx4][TIMEx1.5][HELP]";
  for (auto _ : state) {
    // The inner loop eats the string, so each pass needs a fresh copy, whose cost is timed too.
    std::string rest = req;
    while (retrokit::kolen(rest) > 0) {
      const std::int64_t close = retrokit::instr(rest, "]");
      // With no bracket left, close is 0 and the cut below would remove nothing, so the loop would
      // never end.
      if (close == 0) break;
      // For the first group close is 9: 7 characters from position 2 give "T=1/2/3", and 26 of 35
      // remain.
      benchmark::DoNotOptimize(retrokit::mid(rest, 2, close - 2));
      rest = retrokit::right(rest, retrokit::kolen(rest) - close);
    }
  }
}
BENCHMARK(BM_BracketSplit);

}  // namespace

BENCHMARK_MAIN();

// Qualification of every catalogue job on one land of a crowded item store, as the rivals
// test hundreds of jobs a tick over many lands.
#include <benchmark/benchmark.h>

#include <set>
#include <string>

#include "fieldwork/bracket_walk.h"
#include "game/testing/headless_game.h"

namespace {

// Every item code the catalogue names, so the tested land holds what its jobs ask for.
std::set<std::string> catalogue_codes(Game& g) {
  std::set<std::string> codes;
  for (int j = 1; j <= g.jobs.whole_value(); ++j) {
    for (const std::string* s : {&g.requires[j], &g.gives[j]}) {
      std::string rest = *s;
      while (!rest.empty()) {
        std::string w = fieldwork::take_group(rest);
        std::size_t pct = w.find('%');
        if (pct != std::string::npos) w.erase(0, pct + 1);
        if (!w.empty() && w[0] == '*') w.erase(0, 1);
        std::string code = fieldwork::split_count(w).code;
        if (code.find('=') == std::string::npos && code.find('+') == std::string::npos)
          codes.insert(code);
      }
    }
  }
  return codes;
}

void BM_JobQualifyAllJobs(benchmark::State& state) {
  HeadlessGame g;
  g->jobslist();
  g->stage = 7;
  const std::set<std::string> codes = catalogue_codes(*g);
  const int rows = static_cast<int>(state.range(0));
  const int lands = rows / static_cast<int>(codes.size()) + 1;
  g->plots = lands;
  // Filled as a loaded game fills it: code by code, each code on every land in turn, so
  // the tested land 1 holds every code the catalogue names.
  int made = 0;
  for (const std::string& code : codes) {
    for (int land = 1; land <= lands && made < rows; ++land) {
      ++made;
      g->item[made] = code;
      g->amount[made] = 200;
      g->itemat[made] = land;
    }
  }
  g->items = made;
  g->reindexitems();
  const int land = 1;
  for (int a = 1; a <= 10; ++a)
    for (int b = 1; b <= 10; ++b) g->tile[land][a][b] = 0;
  int qualified = 0;
  for (auto _ : state) {
    qualified = 0;
    for (int j = 1; j <= g->jobs.whole_value(); ++j) qualified += g->jobqualify(j, land, 5, 5, 1);
    benchmark::DoNotOptimize(qualified);
  }
  state.counters["store_rows"] = static_cast<double>(g->items.whole_value());
  state.counters["jobs_qualified"] = qualified;
  state.SetItemsProcessed(state.iterations() * g->jobs.whole_value());
}
BENCHMARK(BM_JobQualifyAllJobs)->Arg(500)->Arg(50000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

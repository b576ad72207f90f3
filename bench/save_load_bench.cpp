// Saving and loading a large game, as the automatic save does every ten minutes of play and
// the chooser's load does once: both must pass unnoticed beside a 16 ms frame.
#include <benchmark/benchmark.h>

#include "game/testing/headless_game.h"
#include "savekeep/testing/rich_game.h"

namespace {

// A late game: lands of the player's and of a rival's, goods on every land, running tasks,
// and the five rivals of the busiest setting with ten tasks each.
void make_large_game(HeadlessGame& g, benchmark::State& state) {
  make_rich_game(*g, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                 static_cast<int>(state.range(2)));
  g->init_rivals(4);
  for (Rival& r : g->rivals) {
    r.tasks.resize(10);
    for (RivalTask& t : r.tasks) {
      t.job = 1;
      t.plot = 1;
      t.time = 60;
    }
  }
  g->savegame("large", true);
  state.SetLabel("lands, goods a land, running tasks; five rivals");
}

// The whole automatic save: the game copied out, written, synced and put in place.
void BM_SaveLargeGame(benchmark::State& state) {
  HeadlessGame g;
  make_large_game(g, state);
  for (auto _ : state) g->autosave();
}
BENCHMARK(BM_SaveLargeGame)
    ->Args({60, 20, 300})
    ->Args({300, 40, 900})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The whole load: the file read and checked, the game taken over, the names and the item
// index made ready.
void BM_LoadLargeGame(benchmark::State& state) {
  HeadlessGame g;
  make_large_game(g, state);
  for (auto _ : state) g->loadgame("large");
}
BENCHMARK(BM_LoadLargeGame)
    ->Args({60, 20, 300})
    ->Args({300, 40, 900})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

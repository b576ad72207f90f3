// Saving and loading a large game, as the automatic save does every ten minutes of play and
// the chooser's load does once: both must pass unnoticed beside a 16 ms frame.
#include <benchmark/benchmark.h>

#include "bench/late_saved_game.h"
#include "game/testing/headless_game.h"

namespace {

// The late game of the benchmark's size, saved as "large".
void make_large_game(HeadlessGame& g, benchmark::State& state) {
  make_late_game(*g, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                 static_cast<int>(state.range(2)));
  g->savegame("large", true);
  state.SetLabel("lands, goods a land, running tasks; five rivals");
}

// The whole automatic save: the game copied out, written, synced and put in place (of which
// the game thread does only the copy; the writer's thread does the rest).
void BM_SaveLargeGame(benchmark::State& state) {
  HeadlessGame g;
  make_large_game(g, state);
  for (auto _ : state) {
    g->autosave();
    g->_disk_writer.finish();
  }
}
BENCHMARK(BM_SaveLargeGame)
    ->Args({60, 20, 300})
    ->Args({300, 40, 900})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// What the automatic save costs the game thread: the game copied out and every line formed,
// then handed to the writer. The writing itself is left out of the time.
void BM_SaveLargeGameOnTheGameThread(benchmark::State& state) {
  HeadlessGame g;
  make_large_game(g, state);
  for (auto _ : state) {
    g->autosave();
    state.PauseTiming();
    g->_disk_writer.finish();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SaveLargeGameOnTheGameThread)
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

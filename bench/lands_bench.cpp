// The one-second tick of a busy late game, and the making of lands. The tick runs inside the
// 60-frames-a-second loop, so it must stay far below one frame (16 ms).
#include <benchmark/benchmark.h>

#include "game/testing/headless_game.h"

namespace {

// A late game: the player's land, `lands` - 1 more lands, and `running` tasks spread over
// them that never finish while measured; the slot count is at its highest.
void make_busy_game(HeadlessGame& g, int lands, int running) {
  g->jobslist();
  g->startusout();
  for (int t = 2; t <= lands; ++t) g->newplot_server(1, 0, "Land", 2);
  for (int i = 1; i <= running; ++i) {
    const int slot = i * (9999 / running);
    g->task[slot] = 1 + i % 200;
    g->tasktime[slot] = 1000000000;
    g->taskplot[slot] = 1 + i % lands;
    g->taska[slot] = 1 + i % 10;
    g->taskb[slot] = 1 + i / 10 % 10;
    g->taskc[slot] = 1;
  }
  g->tasks = 9999;
  g->selecteda = 3;
  g->selectedb = 4;
}

void BM_TickBusyLateGame(benchmark::State& state) {
  HeadlessGame g;
  make_busy_game(g, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) g->timer1_timer();  // four ticks in five grow nothing
  state.SetLabel("lands, running tasks");
}
BENCHMARK(BM_TickBusyLateGame)->Args({60, 300})->Args({300, 900})->Unit(benchmark::kMicrosecond);

// The tick that grows: the schedule's growth call for the slot with the most lands.
void BM_TickThatGrows(benchmark::State& state) {
  HeadlessGame g;
  make_busy_game(g, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    g->growthtick = 4;
    g->timer1_timer();
  }
}
BENCHMARK(BM_TickThatGrows)->Args({60, 300})->Args({300, 900})->Unit(benchmark::kMicrosecond);

void BM_GenerateLand(benchmark::State& state) {
  HeadlessGame g;
  g->startusout();
  for (auto _ : state) {
    g->plots = 1;
    benchmark::DoNotOptimize(g->newplot_server(1, 0, "Land", 2));
  }
}
BENCHMARK(BM_GenerateLand)->Unit(benchmark::kMicrosecond);

void BM_GenerateFirstLand(benchmark::State& state) {
  HeadlessGame g;
  for (auto _ : state) {
    g->plots = 0;
    g->items = 0;
    benchmark::DoNotOptimize(g->newplot(1, 1));
  }
}
BENCHMARK(BM_GenerateFirstLand)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

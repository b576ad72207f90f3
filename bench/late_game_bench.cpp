// A late game as the player meets it (bench/late_game.h): the board redrawn in each display
// mode, the one-second tick with and without the rivals, the tick in which the shown land
// grows, and a tick in which 20 tasks finish with report lines never drawn before. Each tick
// is one pass of the main loop: the tick, then the frame it is shown in.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/late_game.h"
#include "retrokit/text.h"

namespace {

using lategame::LateGame;

// A full redraw (drawscreen) with the frame it hands the window, a frame's time after the last,
// following what the player does most between redraws: the cursor moved one cell (change 0), or,
// at worst, another of the player's lands shown, whose every cell and row differ (change 1).
void BM_LateGameRedraw(benchmark::State& state) {
  LateGame late;
  Game& g = late.game();
  g.timer1_enabled = false;  // the frames' time adds up to ticks otherwise
  g.graphics = state.range(0);
  g.selectedc = state.range(1);
  const bool other_land = state.range(2) == 1;
  const retrokit::Num first_land = g.selected;
  retrokit::Num second_land = first_land;
  for (retrokit::Num land = first_land + 1; land <= g.plots; land += 1) {
    if (g.plotowner[land] == 1) {
      second_land = land;
      break;
    }
  }
  g.drawscreen();
  late.next_frame();
  std::vector<double> times;
  int step = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++step;
    if (other_land) {
      g.selected = step % 2 == 1 ? second_land : first_land;
    } else {
      g.selecteda = 1 + step % 10;
    }
    late.clock().advance(17);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    g.drawscreen();  // and the frame it hands the window
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  report_spread(state, "", times);
  if (late.failed()) state.SkipWithError("the redraw failed: see the crash log");
}
BENCHMARK(BM_LateGameRedraw)
    ->ArgNames({"graphics", "layer", "change"})
    ->Args({0, 1, 0})
    ->Args({1, 1, 0})
    ->Args({2, 1, 0})
    ->Args({3, 1, 0})
    ->Args({1, 2, 0})
    ->Args({2, 2, 0})
    ->Args({2, 1, 1})
    ->Args({2, 2, 1})
    ->Unit(benchmark::kMillisecond);

// 300 ticks in a row from the late game: the rivals' turns, eating and trading, the player's
// 900 tasks counted down and the task panel drawn, other lands growing. Left out: the tick in
// which the shown land grows (a benchmark of its own), the automatic save of every 600th tick
// and the first tick after a load.
void BM_LateGameTick(benchmark::State& state) {
  LateGame late;
  Game& g = late.game();
  if (state.range(0) == 0) g.rivals.clear();
  std::vector<double> times;
  for (auto _ : state) {
    state.PauseTiming();
    g.autosavetick = 0;
    if (g.growthtick == 4) g.growthtick = 5;  // the shown land would grow on this one
    state.ResumeTiming();
    times.push_back(late.pass_with_tick());
  }
  report_spread(state, "", times);
  if (late.failed()) state.SkipWithError("a tick failed: see the crash log");
}
BENCHMARK(BM_LateGameTick)
    ->ArgName("rivals")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

// The tick in which the shown land (and every 60th land from it) grows, in "Detailed graphics":
// the growth marks the board, and the frame after the tick redraws it whole.
void BM_LateGameGrowthTick(benchmark::State& state) {
  LateGame late;
  Game& g = late.game();
  std::vector<double> times;
  for (auto _ : state) {
    state.PauseTiming();
    g.autosavetick = 0;
    g.growthtick = 4;
    state.ResumeTiming();
    times.push_back(late.pass_with_tick());
  }
  report_spread(state, "", times);
  if (late.failed()) state.SkipWithError("a tick failed: see the crash log");
}
BENCHMARK(BM_LateGameGrowthTick)->Iterations(100)->Unit(benchmark::kMillisecond);

// A tick in which 20 of the player's tasks finish, each with a report never drawn before: 20
// job rows like the catalogue's row 7, whose completion messages are new on every run.
void BM_LateGameTwentyReports(benchmark::State& state) {
  LateGame late;
  Game& g = late.game();
  constexpr int first_row = 400;
  // The job's sounds are looked for once a run, on its first finish: that one is not timed.
  g.task[1] = 7;
  g.tasktime[1] = 1;
  g.taskplot[1] = 1;
  late.pass_with_tick();
  std::vector<double> times;
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++run;
    g.autosavetick = 0;
    if (g.growthtick == 4) g.growthtick = 5;
    for (int k = 0; k < 20; ++k) {
      const int row = first_row + k;
      g.job[row] = g.job[7];
      g.requires[row] = g.requires[7];
      g.gives[row] = g.gives[7];
      g.completed[row] = retrokit::cat(g.completed[7], " Run ", run, ", task ", k + 1, ".");
      g.takesound[row] = g.takesound[7];
      g.finishsound[row] = g.finishsound[7];
      const int slot = k < 10 ? 1 + k : 2 + k;  // the late game takes every 11th slot
      g.task[slot] = row;
      g.tasktime[slot] = 1;
      g.taskplot[slot] = 1;
      g.taska[slot] = 1 + k % 10;
      g.taskb[slot] = 1 + k / 10;
      g.taskc[slot] = 1;
    }
    state.ResumeTiming();
    times.push_back(late.pass_with_tick());
  }
  report_spread(state, "", times);
  if (late.failed()) state.SkipWithError("a tick failed: see the crash log");
}
BENCHMARK(BM_LateGameTwentyReports)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace

TW_HEADLESS_BENCHMARK_MAIN()

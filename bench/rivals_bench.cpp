// The rivals' worst tick: the largest rival setting in a late game, every rival thinking on
// the same tick while its running tasks all finish, inside the real App with its canvas. Each
// iteration puts the game back as it was before that tick, so every one measures the same
// tick with the same choices and draws. Two late games: one of plenty, where every rival
// starts new work at once, and one after lean years, where the rivals' stores have run dry and
// every choice searches the whole catalogue before it finds little or nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "bench/headless_app.h"
#include "game/game.h"
#include "game/testing/fake_clock.h"
#include "main/app.h"
#include "rivalmind/testing/late_rival_game.h"

namespace {

namespace fs = std::filesystem;

// Everything a tick changes: the state tables, the land records and the rivals.
struct Snapshot {
  explicit Snapshot(Game& g) : state(g), plots(g), rivals(g.rivals) {}
  void restore(Game& g) const {
    static_cast<StateMixin&>(g) = state;
    static_cast<PlotsMixin&>(g) = plots;
    g.rivals = rivals;
    g.reindexitems();
  }
  StateMixin state;
  PlotsMixin plots;
  std::vector<Rival> rivals;
};

// The rivals lose their goods, then play 2988 ticks thinking on every one, their tasks running
// out every seventh tick; the next tick, the 2989th, is the slowest of such a game.
void lean_years(Game& g) {
  for (retrokit::Num row = 1; row <= g.items; row += 1) {
    if (g.plotowner[g.itemat[row]] != 1) g.amount[row] = 0;
  }
  g.timer1_timer();
  for (int tick = 1; tick <= 2989; ++tick) {
    for (Rival& r : g.rivals) {
      r.think = 1;
      for (RivalTask& t : r.tasks) {
        if (tick % 7 == 0) t.time = 1;
      }
    }
    if (tick < 2989) g.timer1_timer();
  }
}

struct LateApp {
  explicit LateApp(bool lean = false)
      : folder(fs::temp_directory_path() / "tidewrack2-rivals-bench") {
    fs::create_directories(folder);
    AppServices services;
    services.path = folder.string();
    auto owned = std::make_unique<FakeClock>();
    clock = owned.get();
    services.clock = std::move(owned);
    services.make_speech = [] { return std::make_unique<SpeechEngine>(nullptr, nullptr); };
    app = std::make_unique<App>(std::move(services));
    SDL_SetWindowSize(app->window(), 1920, 1000);
    app->run_pass();
    latetest::make_late_rival_game(app->game());
    if (lean) lean_years(app->game());
  }
  ~LateApp() {
    app.reset();
    fs::remove_all(folder);
  }
  // One pass of the main loop on which the tick is due.
  void pass_with_tick() {
    clock->advance(1000);
    benchmark::DoNotOptimize(app->run_pass());
  }
  // One pass on which no tick fires, however long its wait for work lasts.
  void pass_without_tick() {
    Game& g = app->game();
    g.timer1_enabled = false;
    benchmark::DoNotOptimize(app->run_pass());
    g.timer1_enabled = true;
  }
  bool failed() const { return fs::exists(folder / "crashlog.txt"); }

  fs::path folder;
  FakeClock* clock = nullptr;
  std::unique_ptr<App> app;
};

// The worst tick, the giver map already made: with the pass of the main loop that fires it
// (pass:1), or alone as the pump calls it (pass:0). Before each the game is put back, and the
// pass before it runs as in play, without a tick.
void BM_RivalsWorstTick(benchmark::State& state) {
  LateApp late(state.range(0) == 1);
  const bool whole_pass = state.range(1) == 1;
  Game& g = late.app->game();
  g._givers();
  const Snapshot before(g);
  for (auto _ : state) {
    state.PauseTiming();
    before.restore(g);
    late.pass_without_tick();
    state.ResumeTiming();
    if (whole_pass) {
      late.pass_with_tick();
    } else {
      g.timer1_timer();
    }
  }
  if (late.failed()) state.SkipWithError("the tick failed: see the crash log");
}
BENCHMARK(BM_RivalsWorstTick)
    ->ArgNames({"lean", "pass"})
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// Reading the catalogue into the giver map, once per run, on the first rival's first plan.
void BM_GiverMapOfTheCatalogue(benchmark::State& state) {
  LateApp late;
  Game& g = late.app->game();
  for (auto _ : state) {
    g._ai_giver_map.reset();
    benchmark::DoNotOptimize(g._givers());
  }
}
BENCHMARK(BM_GiverMapOfTheCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace

TW_HEADLESS_BENCHMARK_MAIN()

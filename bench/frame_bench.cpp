// The main loop's own costs in the real App with its 1920 by 1000 canvas (dummy window
// driver): a one-second tick in which tasks finish, each report drawn in the banner and handed
// to the voice, with the presentation that follows; and an idle window, in the main menu
// with nothing happening, over ten seconds of real time.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "bench/headless_app.h"
#include "game/game.h"
#include "game/testing/fake_clock.h"
#include "main/app.h"

namespace {

// The window shell at 1920 by 1000 with the voice path taken, started up to the main menu.
std::unique_ptr<HeadlessApp> started_app(std::unique_ptr<HostClock> clock) {
  auto app = std::make_unique<HeadlessApp>("tidewrack2-frame-bench", 1920, 1000, std::move(clock),
                                           std::make_unique<QuietVoice>());
  app->game().form_load();
  return app;
}

void BM_TickWithFinishingTasks(benchmark::State& state) {
  auto owned_clock = std::make_unique<FakeClock>();
  FakeClock& clock = *owned_clock;
  std::unique_ptr<HeadlessApp> b = started_app(std::move(owned_clock));
  App& app = b->app();
  Game& g = app.game();
  g.startusout();
  g.cycletype = 0;
  app.run_pass();
  const int finishing = static_cast<int>(state.range(0));
  const long presents_before = app.presents();
  for (auto _ : state) {
    state.PauseTiming();
    // Row 7 finishes with a report on the first land's cell; every slot is due this tick.
    for (int i = 1; i <= finishing; ++i) {
      g.task[i] = 7;
      g.tasktime[i] = 1;
      g.taskplot[i] = 1;
      g.taska[i] = 1 + i % 10;
      g.taskb[i] = 1 + i / 10 % 10;
      g.taskc[i] = 1;
    }
    g.tasks = finishing;
    clock.advance(1000);
    state.ResumeTiming();
    app.pump_timers();
    app.present();
  }
  state.counters["presents_per_tick"] = static_cast<double>(app.presents() - presents_before) /
                                        static_cast<double>(state.iterations());
}
BENCHMARK(BM_TickWithFinishingTasks)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

double cpu_seconds() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
         static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

// The program's clock, but its wait for input sleeps the whole time, as the wait of a window
// system that can block does (X11, Wayland); the dummy driver's own wait polls every
// millisecond instead, which the first variant includes.
class BlockingWaitClock : public HostClock {
 public:
  std::uint64_t ticks_ms() override { return clock_->ticks_ms(); }
  void sleep_ms(int ms) override { clock_->sleep_ms(ms); }
  void wait_for_input(int max_ms) override { clock_->sleep_ms(max_ms); }
  double local_seconds() override { return clock_->local_seconds(); }

 private:
  std::unique_ptr<HostClock> clock_ = system_services().clock;
};

void BM_IdleWindowTenSeconds(benchmark::State& state) {
  std::unique_ptr<HostClock> clock = system_services().clock;
  if (state.range(0) == 1) clock = std::make_unique<BlockingWaitClock>();
  std::unique_ptr<HeadlessApp> b = started_app(std::move(clock));
  App& app = b->app();
  app.game().cycletype = 1;
  app.game().sayit("Welcome.");
  for (int pass = 0; pass < 3; ++pass) app.run_pass();
  long presents = 0;
  double cpu = 0;
  for (auto _ : state) {
    const long before = app.presents();
    const double cpu_before = cpu_seconds();
    const std::uint64_t until = SDL_GetTicks64() + 10000;
    while (SDL_GetTicks64() < until) app.run_pass();
    presents += app.presents() - before;
    cpu += cpu_seconds() - cpu_before;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["presents_in_10s"] = static_cast<double>(presents) / n;
  state.counters["cpu_percent_of_a_core"] = cpu / n / 10.0 * 100.0;
}
BENCHMARK(BM_IdleWindowTenSeconds)
    ->ArgName("blocking_wait")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

TW_HEADLESS_BENCHMARK_MAIN()

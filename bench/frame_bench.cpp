// One full pass of the main loop at 1920 by 1000: the pending events, the tick pump and the
// presentation, plain and zoomed. The frame wait sleeps on a fake clock, so it costs nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "game/game.h"
#include "game/testing/fake_clock.h"
#include "main/app.h"

namespace {

void frame(benchmark::State& state, int zoomlevel) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / "tidewrack2-frame-bench";
  fs::create_directories(folder);
  AppServices services;
  services.path = folder.string();
  services.clock = std::make_unique<FakeClock>();
  services.make_speech = [] { return std::make_unique<SpeechEngine>(nullptr, nullptr); };
  App app(std::move(services));
  SDL_SetWindowSize(app.window(), 1920, 1000);
  app.run_pass();
  Game& g = app.game();
  g.plots = 1;
  g.graphics = 2;
  g.selecteda = 5;
  g.selectedb = 5;
  g.zoomlevel = zoomlevel;

  SDL_Event down{};
  down.type = SDL_KEYDOWN;
  down.key.keysym.sym = SDLK_DOWN;
  down.key.keysym.scancode = SDL_SCANCODE_DOWN;
  SDL_Event up = down;
  up.type = SDL_KEYUP;
  for (auto _ : state) {
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
    benchmark::DoNotOptimize(app.run_pass());
  }
  fs::remove_all(folder);
}

void BM_FramePlain(benchmark::State& state) {
  frame(state, 0);
}
void BM_FrameZoomed(benchmark::State& state) {
  frame(state, 3);
}
BENCHMARK(BM_FramePlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameZoomed)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Headless: the benchmark needs no screen.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// A full redraw (drawscreen) of a busy land at 1920 by 1000 in each display mode, as the
// player meets it: the banner, 100 cells with their labels and sprites, in mode 2 the item
// panel (60 rows, two columns) and the task panel (12 running tasks), and the frame handed to
// the window. The game runs in the real window shell, headless, on a fake clock that stands
// still, so no tick fires inside the redraw.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/testing/fake_clock.h"
#include "main/app.h"
#include "narration/item_words.h"

namespace {

namespace fs = std::filesystem;

// Surface codes of every family (land, crops at their stages, livestock, buildings) and
// underground codes with tunnels, exits, ores and hidden cells.
const double SURFACE[] = {0,    0.1, 1,    2,    3,  4,    4.1, 5,  6,  7.1, 8,    9,  10,
                          10.2, 11,  11.3, 12.1, 13, 14.2, 15,  16, 17, 18,  19.3, 20, 21.1,
                          22,   23,  24.1, 30,   31, 33,   36,  39, 43, 44,  46,   48, 50};
const double UNDERGROUND[] = {1, 3, 3, 2, 4, 5, 6, -1, -4, 9, 3, 12, 14, 15, 18, -8, 0, 3};

struct BusyLand {
  BusyLand() {
    fs::create_directories(folder);
    AppServices services;
    services.path = folder.string();
    services.clock = std::make_unique<FakeClock>();
    services.make_speech = [] { return std::make_unique<SpeechEngine>(nullptr, nullptr); };
    app = std::make_unique<App>(std::move(services));
    SDL_SetWindowSize(app->window(), 1920, 1000);
    app->run_pass();

    Game& g = app->game();
    g.form.back_color = KoColor(6, 6, 6);
    // A sheet of the full layout, one colour a square, in the canvas's format.
    SDL_Surface* screen = SDL_GetWindowSurface(app->window());
    g.data.reset(SDL_CreateRGBSurfaceWithFormat(0, 432, 1368, 32, screen->format->format));
    for (int i = 0; i < 6 * 19; ++i) {
      SDL_Rect square{72 * (i % 6), 72 * (i / 6), 72, 72};
      SDL_FillRect(g.data.get(), &square,
                   SDL_MapRGB(g.data->format, 40 * (i % 6), 13 * (i / 6), 90));
    }
    g.plots = 1;
    g.selected = 1;
    g.selecteda = 5;
    g.selectedb = 5;
    g.selectedc = 1;
    int n = 0;
    for (int z = 1; z <= 10; ++z) {
      for (int w = 1; w <= 10; ++w, ++n) {
        g.tile[1][z][w] = SURFACE[n % std::size(SURFACE)];
        g.dirt[1][z][w] = UNDERGROUND[n % std::size(UNDERGROUND)];
      }
    }
    std::vector<std::string> codes;
    for (int i = 0; i < 60; ++i) codes.push_back(ITEM_WORDS[i].code);
    std::sort(codes.begin(), codes.end());
    g.items = 60;
    for (int i = 1; i <= 60; ++i) {
      g.item[i] = codes[i - 1];
      g.amount[i] = i * 7 % 23 + 1;
      g.itemat[i] = 1;
    }
    g.jobslist();
    g.tasks = 12;
    for (int i = 1; i <= 12; ++i) {
      g.task[i] = i * 5;
      g.tasktime[i] = 90 * i;
      g.taskplot[i] = 1;
    }
    g.lastchat = "Task started.";
  }
  ~BusyLand() {
    app.reset();
    fs::remove_all(folder);
  }

  const fs::path folder = fs::temp_directory_path() / "tidewrack2-board-draw-bench";
  std::unique_ptr<App> app;
};

void BM_DrawScreen(benchmark::State& state) {
  BusyLand land;
  Game& g = land.app->game();
  g.graphics = state.range(0);
  g.selectedc = state.range(1);
  for (auto _ : state) g.drawscreen();
}
// Display modes 0 to 3 on the surface, then the underground in modes 1 and 2.
BENCHMARK(BM_DrawScreen)
    ->ArgNames({"mode", "layer"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({3, 1})
    ->Args({1, 2})
    ->Args({2, 2})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Headless: the benchmark needs no screen.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

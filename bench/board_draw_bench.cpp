// A full redraw (drawscreen) of a busy land at 1920 by 1000 in each display mode, as the
// player meets it: the banner, 100 cells with their labels and sprites, in mode 2 the item
// panel (60 rows, two columns) and the task panel (12 running tasks), and the frame handed to
// the window. The game runs in the real window shell, headless, on a fake clock that stands
// still, so no tick fires inside the redraw; a second set draws on an off-screen canvas alone.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "bench/headless_app.h"
#include "game/testing/canvas_host.h"
#include "narration/item_words.h"

namespace {

// Surface codes of every family (land, crops at their stages, livestock, buildings) and
// underground codes with tunnels, exits, ores and hidden cells.
const double SURFACE[] = {0,    0.1, 1,    2,    3,  4,    4.1, 5,  6,  7.1, 8,    9,  10,
                          10.2, 11,  11.3, 12.1, 13, 14.2, 15,  16, 17, 18,  19.3, 20, 21.1,
                          22,   23,  24.1, 30,   31, 33,   36,  39, 43, 44,  46,   48, 50};
const double UNDERGROUND[] = {1, 3, 3, 2, 4, 5, 6, -1, -4, 9, 3, 12, 14, 15, 18, -8, 0, 3};

// The land, its goods and tasks, and a sheet of the full layout, one colour a square, in the
// canvas's format.
void make_busy(Game& g, SDL_Surface* screen) {
  g.form.back_color = KoColor(6, 6, 6);
  g.data.reset(SDL_CreateRGBSurfaceWithFormat(0, 432, 1368, 32, screen->format->format));
  for (int i = 0; i < 6 * 19; ++i) {
    SDL_Rect square{72 * (i % 6), 72 * (i / 6), 72, 72};
    SDL_FillRect(g.data.get(), &square, SDL_MapRGB(g.data->format, 40 * (i % 6), 13 * (i / 6), 90));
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

// Each redraw follows a move of the cursor by one cell, as an arrow key's does: a redraw of
// what did not change at all would leave the canvas as it was and hand the window nothing.
void redraws(benchmark::State& state, Game& g) {
  g.graphics = state.range(0);
  g.selectedc = state.range(1);
  int step = 0;
  for (auto _ : state) {
    g.selecteda = 1 + ++step % 10;
    g.drawscreen();
  }
}

void BM_DrawScreen(benchmark::State& state) {
  HeadlessApp shell("tidewrack2-board-draw-bench", 1920, 1000);
  make_busy(shell.game(), SDL_GetWindowSurface(shell.app().window()));
  redraws(state, shell.game());
}

// The same redraws on an off-screen canvas alone: the drawing without the copy to the window.
void BM_DrawScreenCanvasOnly(benchmark::State& state) {
  CanvasHost host(1920, 1000);
  Game g(host);
  make_busy(g, host.canvas());
  redraws(state, g);
}

// Display modes 0 to 3 on the surface, then the underground in modes 1 and 2.
void every_mode(benchmark::internal::Benchmark* b) {
  b->ArgNames({"mode", "layer"});
  for (int mode : {0, 1, 2, 3}) b->Args({mode, 1});
  b->Args({1, 2});
  b->Args({2, 2});
  b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_DrawScreen)->Apply(every_mode);
BENCHMARK(BM_DrawScreenCanvasOnly)->Apply(every_mode);

}  // namespace

TW_HEADLESS_BENCHMARK_MAIN()

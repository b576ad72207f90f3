// The picture's per-pass costs: showing a 1920 by 1000 canvas plain and zoomed around the
// cursor (as the main loop does 60 times a second), and a board redraw of 100 sprite cells
// served from the piece cache.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "canvas/ko_canvas.h"
#include "canvas/zoom.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr picture(int w, int h, Uint32 format = SDL_PIXELFORMAT_RGB888) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format), &SDL_FreeSurface);
  SDL_FillRect(s.get(), nullptr, SDL_MapRGB(s->format, 6, 6, 6));
  return s;
}

void BM_PresentPlain(benchmark::State& state) {
  SurfacePtr canvas = picture(1920, 1000);
  SurfacePtr window = picture(1920, 1000);
  for (auto _ : state) {
    SDL_BlitSurface(canvas.get(), nullptr, window.get(), nullptr);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PresentPlain);

void BM_PresentZoomed(benchmark::State& state) {
  SurfacePtr canvas = picture(1920, 1000);
  SurfacePtr window = picture(1920, 1000);
  const int level = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const auto r = zoom_view_rect(1920, 1000, 2, 5, 5, level);
    SDL_Rect from{r->x, r->y, r->w, r->h};
    SDL_Rect board{0, BANNER_H, 1920, 1000 - BANNER_H};
    SDL_BlitScaled(canvas.get(), &from, window.get(), &board);
    SDL_Rect banner{0, 0, 1920, BANNER_H};
    SDL_BlitSurface(canvas.get(), &banner, window.get(), &banner);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PresentZoomed)->DenseRange(1, ZOOM_MAX);

void BM_BoardRedrawFromPieceCache(benchmark::State& state) {
  SurfacePtr canvas = picture(1920, 1000);
  SurfacePtr sheet = picture(432, 1368, SDL_PIXELFORMAT_ARGB8888);
  KoCanvas form([&] { return canvas.get(); });
  const int side = (1000 - BANNER_H) / 10;  // square cells of display mode 2, scaled from 72
  for (auto _ : state) {
    for (int a = 0; a < 10; ++a)
      for (int b = 0; b < 10; ++b)
        form.paintpicture(sheet.get(), 480 + a * side, BANNER_H + b * side, side, side,
                          72 * ((a + b) % 6), 72 * ((a * b) % 19), 72, 72);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BoardRedrawFromPieceCache);

}  // namespace

BENCHMARK_MAIN();

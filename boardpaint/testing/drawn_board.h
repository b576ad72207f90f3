#pragma once
// DrawnBoard: a game drawing on an off-screen canvas, with a sprite sheet made here whose
// every square is one colour of its own, so a pixel of a cell tells which square was copied.
// The game stands as after start-up and a new game: background (6, 6, 6), land 1 shown on
// the surface with the cursor on (5, 5), every cell grass and every underground cell dirt.
#include <SDL.h>

#include "canvas/pixel_testing.h"
#include "game/testing/canvas_host.h"

// The colour of square (column, row) of the made sheet; no two squares share one.
inline KoColor sheet_colour(int column, int row) {
  return KoColor(20 + 40 * column, 5 + 13 * row, 250 - 12 * row);
}

struct DrawnBoard {
  DrawnBoard(int w, int h) : host(w, h), game(host) {
    host.before_present = [this] { game.finish_frame(); };
    game.form.back_color = KoColor(6, 6, 6);
    game.form.cls();
    game.data.reset(SDL_CreateRGBSurfaceWithFormat(0, 432, 1368, 32, SDL_PIXELFORMAT_RGB888));
    for (int row = 0; row < 19; ++row) {
      for (int column = 0; column < 6; ++column) {
        const KoColor c = sheet_colour(column, row);
        SDL_Rect square{72 * column, 72 * row, 72, 72};
        SDL_FillRect(game.data.get(), &square, SDL_MapRGB(game.data->format, c.r, c.g, c.b));
      }
    }
    game.plots = 1;
    game.selected = 1;
    game.selecteda = 5;
    game.selectedb = 5;
    game.selectedc = 1;
    game.graphics = 2;
    for (int z = 1; z <= 10; ++z) {
      for (int w = 1; w <= 10; ++w) {
        game.tile[1][z][w] = 0;
        game.dirt[1][z][w] = 1;
      }
    }
  }

  SDL_Surface* canvas() { return host.canvas(); }
  KoColor at(int x, int y) { return pixel_at(canvas(), x, y); }
  // The canvas back to the background, as before a redraw.
  void clear() { game.form.cls(); }

  CanvasHost host;
  Game game;
};

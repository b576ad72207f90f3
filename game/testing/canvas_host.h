#pragma once
// CanvasHost: the headless host with an off-screen canvas of a given size, as a window's
// would be, for tests that read what the game draws or where a click lands.
#include <SDL.h>

#include "game/testing/headless_game.h"

class CanvasHost : public HeadlessHost {
 public:
  CanvasHost(int w, int h) { resize(w, h); }
  SDL_Surface* canvas() override { return surface_.get(); }
  // A new, black canvas of the new size, as the window shell makes at a resize.
  void resize(int w, int h) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888));
  }

 private:
  SurfacePtr surface_;
};

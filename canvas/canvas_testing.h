#pragma once
// Small helpers the drawing tests share: plain pictures and pixel read-back.
#include <SDL.h>

#include <memory>

#include "canvas/color.h"
#include "canvas/pixel_testing.h"

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// An opaque picture like the host's canvas, filled with one colour.
inline SurfacePtr make_picture(int w, int h, KoColor fill = KoColor(0, 0, 0),
                               Uint32 format = SDL_PIXELFORMAT_RGB888) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format), &SDL_FreeSurface);
  SDL_FillRect(s.get(), nullptr, SDL_MapRGB(s->format, fill.r, fill.g, fill.b));
  return s;
}

#pragma once
// Small helpers the drawing tests share: plain pictures and pixel read-back.
#include <SDL.h>

#include <memory>
#include <ostream>

#include "canvas/color.h"

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// An opaque picture like the host's canvas, filled with one colour.
inline SurfacePtr make_picture(int w, int h, KoColor fill = KoColor(0, 0, 0),
                               Uint32 format = SDL_PIXELFORMAT_RGB888) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format), &SDL_FreeSurface);
  SDL_FillRect(s.get(), nullptr, SDL_MapRGB(s->format, fill.r, fill.g, fill.b));
  return s;
}

inline KoColor pixel_at(SDL_Surface* s, int x, int y) {
  Uint32 v;
  SDL_LockSurface(s);
  v = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
  SDL_UnlockSurface(s);
  Uint8 r, g, b;
  SDL_GetRGB(v, s->format, &r, &g, &b);
  return KoColor(r, g, b);
}

inline void set_pixel(SDL_Surface* s, int x, int y, KoColor c) {
  SDL_Rect r{x, y, 1, 1};
  SDL_FillRect(s, &r, SDL_MapRGB(s->format, c.r, c.g, c.b));
}

// How many pixels of the picture have exactly this colour.
inline int count_color(SDL_Surface* s, KoColor c) {
  int n = 0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) n += pixel_at(s, x, y) == c;
  return n;
}

// Lets test failures show a colour as its three channels.
inline void PrintTo(const KoColor& c, std::ostream* os) {
  *os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

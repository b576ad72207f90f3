#pragma once
// Pixel read-back for drawing tests, on any picture of 32 bits a pixel.
#include <SDL.h>

#include <ostream>

#include "canvas/color.h"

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

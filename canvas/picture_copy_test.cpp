/*
 * Runs copy_area and SDL_BlitSurface on the same areas of one patterned picture, into two targets
 * that start out alike, and compares the whole targets, so a pixel written outside the area fails
 * too.
 */
#include "canvas/picture_copy.h"

#include <gtest/gtest.h>

#include <cstring>

#include "canvas/canvas_testing.h"

namespace {

SurfacePtr patterned(int w, int h, Uint32 format) {
  SurfacePtr s = make_picture(w, h, KoColor(0, 0, 0), format);
  // Red holds x and green holds y, so at 70 by 50 no two pixels match and a shifted copy shows.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) set_pixel(s.get(), x, y, KoColor(x % 256, y % 256, (x * y) % 256));
  return s;
}

bool same_words(SDL_Surface* a, SDL_Surface* b) {
  for (int y = 0; y < a->h; ++y) {
    if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch,
                    static_cast<Uint8*>(b->pixels) + y * b->pitch,
                    static_cast<std::size_t>(a->w) * 4) != 0)
      return false;
  }
  return true;
}

// The copy leaves the words the library's copy leaves, at every alignment and at the edges,
// and in another pixel format.
TEST(CopyArea, LeavesWhatTheLibrarysCopyLeaves) {
  // Clipping cuts the fourth area to 10 by 10 and the fifth to 7 by 7.
  const KoArea areas[] = {{0, 0, 70, 50},   {1, 3, 33, 7},    {3, 0, 4, 50},
                          {60, 40, 30, 30}, {-5, -5, 12, 12}, {10, 10, 0, 5}};
  // Rows of at most 280 bytes stay under LONG_ROW_BYTES, so RGB888 targets get the streamed copy;
  // ARGB8888 ones differ from the source and fall back to SDL's.
  for (Uint32 format : {Uint32{SDL_PIXELFORMAT_RGB888}, Uint32{SDL_PIXELFORMAT_ARGB8888}}) {
    SurfacePtr from = patterned(70, 50, SDL_PIXELFORMAT_RGB888);
    for (const KoArea& area : areas) {
      SurfacePtr ours = make_picture(70, 50, KoColor(9, 9, 9), format);
      SurfacePtr theirs = make_picture(70, 50, KoColor(9, 9, 9), format);
      copy_area(from.get(), ours.get(), area);
      SDL_Rect part{area.x, area.y, area.w, area.h};
      SDL_Rect at = part;
      if (!area.empty()) SDL_BlitSurface(from.get(), &part, theirs.get(), &at);
      EXPECT_TRUE(same_words(ours.get(), theirs.get()))
          << area.x << "," << area.y << " " << area.w << "x" << area.h;
    }
  }
}

}  // namespace

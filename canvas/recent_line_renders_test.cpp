// The rendered-line cache: a line drawn again is the same picture, and the bounds forget the
// line drawn least recently, not the one made first.
#include "canvas/recent_line_renders.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "canvas/canvas_testing.h"
#include "canvas/ko_canvas.h"

namespace {

std::size_t area(const SDL_Surface* s) {
  return static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h);
}

TEST(RecentLineRenders, ALineIsRememberedByFontColourAndText) {
  KoCanvas form{[] { return nullptr; }};
  TTF_Font* font = form._font();
  RecentLineRenders lines;
  SDL_Surface* white = lines.line(font, KoColor(255, 255, 255), "Grass");
  EXPECT_EQ(lines.line(font, KoColor(255, 255, 255), "Grass"), white);
  EXPECT_EQ(lines.size(), 1u);

  SDL_Surface* black = lines.line(font, KoColor(0, 0, 0), "Grass");
  EXPECT_NE(black, white);
  form.font_size = 24;
  EXPECT_NE(lines.line(form._font(), KoColor(255, 255, 255), "Grass"), white);
  EXPECT_EQ(lines.size(), 3u);
}

TEST(RecentLineRenders, ForgetsTheLeastRecentlyDrawnLineBeyondItsBounds) {
  KoCanvas form{[] { return nullptr; }};
  TTF_Font* font = form._font();
  const KoColor ink(255, 255, 255);
  RecentLineRenders lines;
  lines.max_lines = 2;
  const std::size_t a = area(lines.line(font, ink, "A"));
  lines.line(font, ink, "A much longer line of text");
  lines.line(font, ink, "A");  // drawn again, so the long line is now the oldest
  const std::size_t c = area(lines.line(font, ink, "Ccc"));
  EXPECT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines.pixels(), a + c);

  // A line larger than the whole pixel bound is still kept, alone.
  lines.max_pixels = 1;
  SDL_Surface* big = lines.line(font, ink, "Too big to keep beside another");
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines.pixels(), area(big));
}

}  // namespace

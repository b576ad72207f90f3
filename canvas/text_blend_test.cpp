// The hand blend of a text line leaves the very words the library's run-encoded blit left, so
// that no picture changes with it; lines and pictures it does not fit go the library's way.
#include "canvas/text_blend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "canvas/canvas_testing.h"

namespace {

std::uint32_t* row_of(SDL_Surface* s, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * s->pitch);
}

// A line with every coverage, rows of clear and of solid pixels among them, as text has.
SurfacePtr made_line(int w, int h, std::mt19937& random) {
  SurfacePtr line(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888),
                  &SDL_FreeSurface);
  SDL_SetSurfaceBlendMode(line.get(), SDL_BLENDMODE_BLEND);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint32_t alpha = random() % 256;
      if (y % 3 == 0) alpha = static_cast<std::uint32_t>(x % 256);
      if (y % 5 == 1) alpha = 0;
      if (y % 5 == 2 || (x / 8) % 4 == 3) alpha = x % 2 == 0 ? 255 : 0;
      row_of(line.get(), y)[x] = alpha << 24 | (random() & 0xffffffu);
    }
  }
  return line;
}

// A picture of random words, top byte set on some, as text blended before leaves it.
SurfacePtr made_picture(int w, int h, std::mt19937& random) {
  SurfacePtr picture = make_picture(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      row_of(picture.get(), y)[x] = (random() % 2 == 0 ? 0xff000000u : 0u) | (random() & 0xffffffu);
    }
  }
  return picture;
}

TEST(TextBlend, LeavesTheWordsOfTheLibrarysEncodedBlit) {
  struct Case {
    std::string what;
    int x, y;       // where the line lands on the picture
    SDL_Rect clip;  // the part of the picture drawn
  };
  const std::vector<Case> cases = {
      {"the whole line", 5, 3, {0, 0, 300, 60}},
      {"cut on the left and top, odd widths", -7, -2, {0, 0, 300, 60}},
      {"a clip inside the line", 5, 3, {18, 9, 97, 11}},
      {"cut on the right and bottom", 230, 40, {0, 0, 300, 60}},
  };
  std::mt19937 random(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SurfacePtr line = made_line(263, 37, random);
    SurfacePtr ours = made_picture(300, 60, random);
    SurfacePtr theirs(SDL_DuplicateSurface(ours.get()), &SDL_FreeSurface);
    ASSERT_TRUE(textblend::fits(line.get(), ours.get()));

    SDL_Rect picture{0, 0, 300, 60}, lands{c.x, c.y, line->w, line->h}, part{};
    SDL_Rect clipped{};
    SDL_IntersectRect(&picture, &c.clip, &clipped);
    ASSERT_TRUE(SDL_IntersectRect(&clipped, &lands, &part));
    textblend::blend(line.get(), part.x - c.x, part.y - c.y, row_of(ours.get(), part.y) + part.x,
                     static_cast<std::size_t>(ours->pitch / 4), part.w, part.h);

    SurfacePtr encoded(SDL_DuplicateSurface(line.get()), &SDL_FreeSurface);
    SDL_SetSurfaceRLE(encoded.get(), 1);
    SDL_SetClipRect(theirs.get(), &c.clip);
    SDL_Rect at{c.x, c.y, 0, 0};
    SDL_BlitSurface(encoded.get(), nullptr, theirs.get(), &at);
    EXPECT_EQ(at.x, part.x);
    EXPECT_EQ(at.w, part.w);
    EXPECT_EQ(at.h, part.h);
    int differing = 0;
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 300; ++x) {
        if (row_of(ours.get(), y)[x] != row_of(theirs.get(), y)[x]) ++differing;
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

TEST(TextBlend, FitsOnlyAPlainLineOntoThePicturesOfTheCanvas) {
  SurfacePtr canvas = make_picture(40, 20);
  SurfacePtr with_alpha = make_picture(40, 20, KoColor(0, 0, 0), SDL_PIXELFORMAT_ARGB8888);
  auto plain_line = [] {
    SurfacePtr line(SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_ARGB8888),
                    &SDL_FreeSurface);
    SDL_SetSurfaceBlendMode(line.get(), SDL_BLENDMODE_BLEND);
    return line;
  };
  EXPECT_TRUE(textblend::fits(plain_line().get(), canvas.get()));
  EXPECT_FALSE(textblend::fits(plain_line().get(), with_alpha.get()));
  struct Case {
    std::string what;
    void (*change)(SDL_Surface*);
  };
  const std::vector<Case> cases = {
      {"encoded in runs",
       [](SDL_Surface* s) {
         SDL_SetSurfaceRLE(s, 1);
         SurfacePtr elsewhere = make_picture(10, 10);
         SDL_BlitSurface(s, nullptr, elsewhere.get(), nullptr);  // the encoding is made here
       }},
      {"copied, not blended",
       [](SDL_Surface* s) { SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE); }},
      {"tinted", [](SDL_Surface* s) { SDL_SetSurfaceColorMod(s, 255, 128, 255); }},
      {"faded", [](SDL_Surface* s) { SDL_SetSurfaceAlphaMod(s, 200); }},
  };
  for (const Case& c : cases) {
    SurfacePtr line = plain_line();
    c.change(line.get());
    EXPECT_FALSE(textblend::fits(line.get(), canvas.get())) << c.what;
  }
}

}  // namespace

// A font read from its mapped file draws what the file itself draws; a file that cannot be
// mapped is opened the renderer's own way, and fails as it would.
#include "canvas/mapped_font_file.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "canvas/font_lookup.h"

namespace {

// Declared first in each test and so destroyed last, after the mapped file is gone; TTF_Quit must
// not run while fonts are still open.
struct Renderer {
  Renderer() { TTF_Init(); }
  ~Renderer() { TTF_Quit(); }
};

// Compares only the w * 4 bytes of pixels in each row, since the padding up to the pitch may
// differ between equal pictures.
bool same_pixels(const SDL_Surface* a, const SDL_Surface* b) {
  if (a->w != b->w || a->h != b->h) return false;
  for (int y = 0; y < a->h; ++y) {
    if (std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                    static_cast<const char*>(b->pixels) + y * b->pitch,
                    static_cast<std::size_t>(a->w) * 4) != 0) {
      return false;
    }
  }
  return true;
}

TEST(MappedFontFile, DrawsWhatTheFileDraws) {
  Renderer renderer;
  const std::string path = lookup_font_file("microsoftsansserif", false).path;
  ASSERT_FALSE(path.empty());
  MappedFontFile file(path);
  EXPECT_TRUE(file.mapped());
  for (int px : {11, 16, 24}) {
    TTF_Font* mapped = file.open(px);
    TTF_Font* own = TTF_OpenFont(path.c_str(), px);
    ASSERT_NE(mapped, nullptr);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(TTF_FontLineSkip(mapped), TTF_FontLineSkip(own));
    const SDL_Color ink{200, 180, 40, 255};
    // The letters beyond ASCII take two bytes each in UTF-8 and bring in glyphs that plain text
    // would not read.
    const char* text = "Grass, 12 s left: Straße, Ünder";
    SDL_Surface* a = TTF_RenderUTF8_Blended(mapped, text, ink);
    SDL_Surface* b = TTF_RenderUTF8_Blended(own, text, ink);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(same_pixels(a, b)) << px;
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    // Must come before `file` is unmapped at the end of the test, as this font still reads from
    // its memory.
    TTF_CloseFont(mapped);
    TTF_CloseFont(own);
  }
}

TEST(MappedFontFile, AFileThatCannotBeMappedOpensAsTheRendererWould) {
  Renderer renderer;
  struct Case {
    std::string what;
    std::string path;
  };
  const std::string empty = ::testing::TempDir() + "/empty.ttf";
  // Opening for writing and closing at once leaves a file of zero bytes.
  SDL_RWops* made = SDL_RWFromFile(empty.c_str(), "wb");
  ASSERT_NE(made, nullptr);
  SDL_RWclose(made);
  // The two paths fail at different steps: the first cannot be opened, the second opens but has no
  // bytes to map.
  for (const Case& c : {Case{"missing", "/no/such/font.ttf"}, Case{"empty", empty}}) {
    MappedFontFile file(c.path);
    EXPECT_FALSE(file.mapped()) << c.what;
    // With nothing mapped, open() passes the path to the library, whose own failure comes back as
    // null.
    EXPECT_EQ(file.open(16), nullptr) << c.what;
  }
}

}  // namespace

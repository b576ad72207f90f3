// Reading the sprite sheet: a sheet large enough is taken as it is; a missing, unreadable or
// too small one gives way to the blank sheet of the full size.
#include "game/sprite_sheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "canvas/pixel_testing.h"
#include "game/game.h"

namespace {

namespace fs = std::filesystem;

// A picture of the size, black but for one red pixel at its far corner.
void write_png(const fs::path& path, int w, int h) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888));
  SDL_FillRect(s.get(), nullptr, SDL_MapRGB(s->format, 0, 0, 0));
  set_pixel(s.get(), w - 1, h - 1, KoColor(255, 0, 0));
  ASSERT_EQ(IMG_SavePNG(s.get(), path.c_str()), 0) << IMG_GetError();
}

TEST(SpriteSheet, OnlyASheetOfTheWholeLayoutIsTaken) {
  const fs::path folder =
      fs::temp_directory_path() / ("tidewrack2-sprite-sheet-" + std::to_string(getpid()));
  fs::create_directories(folder);
  struct Case {
    const char* what;
    int w, h;  // 0: no picture at all
    bool taken;
  } cases[] = {
      {"exactly the layout", 432, 1368, true},    {"larger than the layout", 500, 1400, true},
      {"a column short", 431, 1368, false},       {"a row short", 432, 1367, false},
      {"a file that is no picture", 0, 1, false}, {"no file", 0, 0, false},
  };
  SurfacePtr screen(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGB888));
  for (const Case& c : cases) {
    const fs::path path = folder / "sprites.png";
    fs::remove(path);
    if (c.w > 0) write_png(path, c.w, c.h);
    if (c.w == 0 && c.h == 1) std::ofstream(path) << "not a picture";
    for (SDL_Surface* format_of : {static_cast<SDL_Surface*>(nullptr), screen.get()}) {
      SurfacePtr sheet(load_sprite_sheet(path.string(), format_of));
      ASSERT_NE(sheet, nullptr) << c.what;
      EXPECT_EQ(sheet->w, c.taken ? c.w : 432) << c.what;
      EXPECT_EQ(sheet->h, c.taken ? c.h : 1368) << c.what;
      SurfacePtr readable(SDL_ConvertSurfaceFormat(sheet.get(), SDL_PIXELFORMAT_RGB888, 0));
      EXPECT_EQ(pixel_at(readable.get(), sheet->w - 1, sheet->h - 1),
                c.taken ? KoColor(255, 0, 0) : KoColor(0, 0, 0))
          << c.what;
      if (format_of) {
        EXPECT_EQ(sheet->format->format, format_of->format->format) << c.what;
      }
    }
  }
  fs::remove_all(folder);
}

}  // namespace

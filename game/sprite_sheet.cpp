// Reading the sprite sheet, or standing a blank one in for it.
#include "game/sprite_sheet.h"

#include <SDL.h>
#include <SDL_image.h>

namespace {

SDL_Surface* blank_sheet(SDL_Surface* screen) {
  const Uint32 format =
      screen ? screen->format->format : static_cast<Uint32>(SDL_PIXELFORMAT_RGB888);
  SDL_Surface* blank = SDL_CreateRGBSurfaceWithFormat(0, SHEET_WIDTH, SHEET_HEIGHT, 32, format);
  if (blank) SDL_FillRect(blank, nullptr, SDL_MapRGB(blank->format, 0, 0, 0));
  return blank;
}

}  // namespace

SDL_Surface* load_sprite_sheet(const std::string& path, SDL_Surface* screen) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  // A larger picture is kept at its own size, 500 by 1400 say; one pixel short either way, as 432
  // by 1367, drops it.
  if (loaded && (loaded->w < SHEET_WIDTH || loaded->h < SHEET_HEIGHT)) {
    SDL_FreeSurface(loaded);
    loaded = nullptr;
  }
  if (loaded && screen) {
    SDL_Surface* converted = SDL_ConvertSurface(loaded, screen->format, 0);
    // Conversion makes a new surface, so the source is freed even when that failed; the null then
    // left in loaded leads to the blank sheet.
    SDL_FreeSurface(loaded);
    loaded = converted;
  }
  return loaded ? loaded : blank_sheet(screen);
}

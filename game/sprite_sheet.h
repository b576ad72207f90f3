#pragma once
// The sprite sheet: 72 by 72 pixel squares in 6 columns and 19 rows, read at start-up. A
// sheet that is missing, cannot be read or is smaller than that is replaced by a blank (black)
// sheet of the full size, so that no square the board asks for lies outside it.
#include <string>

struct SDL_Surface;

inline constexpr int SHEET_WIDTH = 432;
inline constexpr int SHEET_HEIGHT = 1368;

// The sheet read from path, in the pixel format of screen when there is one (so copies to the
// canvas need no conversion), or the blank sheet. Never null unless memory runs out.
SDL_Surface* load_sprite_sheet(const std::string& path, SDL_Surface* screen);

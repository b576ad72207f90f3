#pragma once
// Copying an area of one picture to the same place on another, as the host hands the canvas
// to the window: short rows apart by a whole canvas's width, which the processor's own
// look-ahead does not follow, are read ahead by hand and written past the cache.
#include "canvas/ko_area.h"

struct SDL_Surface;

// Copies what of the area lies inside both pictures from `from` to `to`; long rows, and
// pictures of another pixel format or that must be locked, go through the library's copy.
void copy_area(SDL_Surface* from, SDL_Surface* to, const KoArea& area);

#pragma once
// The spoken names of the tile codes, one table per layer. A code is a kind with an optional
// tenth (stage or variant); only the codes listed here have a name, matched exactly.
#include <array>

struct TileName {
  double code;
  const char* name;
};

extern const std::array<TileName, 80> SURFACE_TILE_NAMES;
// Underground codes above 0; every code of 0 or less is an unexposed cell, "Unknown".
extern const std::array<TileName, 28> UNDERGROUND_TILE_NAMES;

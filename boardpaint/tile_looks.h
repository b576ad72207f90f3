#pragma once
// The tile tables of the board: what a cell of each tile code looks like (its fill colour,
// its label and its square on the sprite sheet), for the surface and the underground, and the
// tunnel sprites chosen by the neighbouring passages.
#include <optional>

#include "canvas/color.h"
#include "retrokit/num.h"

// A square of the sprite sheet: 72 by 72 pixels, its top-left corner at 72 x column, 72 x row.
struct SpriteCell {
  int column;
  int row;
};

// What a row of a tile table gives a cell. A sprite column of -1 means no sprite: the cell is
// painted as a block in its fill colour.
struct TileLook {
  KoColor fill;
  const char* label;
  SpriteCell sprite;
};

// The row of the surface table that takes the code, or none. Rows test either the exact code
// (0.1 takes tall grass and nothing else) or its kind, the code rounded down (7.1 is a beehive).
const TileLook* surface_look(const retrokit::Num& code);

// The row of the underground table for the kind of the code: rounded down, then the sign
// dropped, so a cell not yet exposed finds the row of what it hides (-5.1 is copper). Kind 3
// is the tunnel, whose row gives no sprite (see tunnel_sprite).
const TileLook* underground_look(const retrokit::Num& code);

// The tunnel's sprite for the sides on which a tunnel or a mine exit joins it; none when no
// side joins.
std::optional<SpriteCell> tunnel_sprite(bool left, bool right, bool above, bool below);

// Whether an underground code is a passage that joins a tunnel: exactly a tunnel or a mine
// exit, never one still hidden.
bool joins_tunnel(const retrokit::Num& code);

#pragma once
// The tile tables of the board: what a cell of each tile code looks like (its fill colour,
// its label and its square on the sprite sheet), for the surface and the underground, and the
// tunnel sprites chosen by the neighbouring passages.
#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "canvas/color.h"
#include "retrokit/errors.h"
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

// Whether a look-up finds a row for a code that is no whole tenth near 0. A code past every whole
// number has no kind, and so no row, though the look-up itself cannot take it.
template <const TileLook* (*Lookup)(const retrokit::Num&)>
bool known_past_tenths(const retrokit::Num& code) {
  try {
    return Lookup(code) != nullptr;
  } catch (const retrokit::Error&) {
    return false;
  }
}

// Whether a look-up finds a row for a code. Nearly every cell holds a code of whole tenths near
// 0, which a loaded game asks about for every cell: each such code is looked up once, the first
// time it is asked about, and its answer kept.
template <const TileLook* (*Lookup)(const retrokit::Num&)>
bool has_row(const retrokit::Num& code) {
  constexpr int kTenths = 1000;  // codes from -100 to 100
  enum : signed char { kNotAsked = 0, kNoRow, kRow };
  // Atomic only so that two threads asking at once stay defined; each writes the same answer.
  static std::array<std::atomic<signed char>, 2 * kTenths + 1> answers{};
  long tenths = 0;
  if (code.is_whole()) {
    const std::int64_t v = code.raw_int();
    if (v < -kTenths / 10 || v > kTenths / 10) return known_past_tenths<Lookup>(code);
    tenths = static_cast<long>(v) * 10;
  } else {
    const double d = code.dbl();
    if (!(std::fabs(d) <= kTenths / 10)) return known_past_tenths<Lookup>(code);
    const double n = std::nearbyint(d * 10);
    if (n / 10 != d) return known_past_tenths<Lookup>(code);
    tenths = static_cast<long>(n);
  }
  std::atomic<signed char>& answer = answers[static_cast<std::size_t>(tenths + kTenths)];
  signed char known = answer.load(std::memory_order_relaxed);
  if (known == kNotAsked) {
    // The answer for the tenth itself, as the look-up gives it for a whole or a real code.
    const retrokit::Num tenth = tenths % 10 == 0
                                    ? retrokit::Num(tenths / 10)
                                    : retrokit::Num(static_cast<double>(tenths) / 10.0);
    known = Lookup(tenth) != nullptr ? kRow : kNoRow;
    answer.store(known, std::memory_order_relaxed);
  }
  return known == kRow;
}

// The tunnel's sprite for the sides on which a tunnel or a mine exit joins it; none when no
// side joins.
std::optional<SpriteCell> tunnel_sprite(bool left, bool right, bool above, bool below);

// Whether an underground code is a passage that joins a tunnel: exactly a tunnel or a mine
// exit, never one still hidden.
bool joins_tunnel(const retrokit::Num& code);

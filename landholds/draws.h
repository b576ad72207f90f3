#pragma once
// The draws every land rule makes from the game's one random sequence.
#include "game/game.h"
#include "retrokit/numbers.h"

namespace landdraw {

// vint(rnd * n): a whole number from 0 to n - 1 (from n to 0 for a negative n).
inline retrokit::Num below(Game& g, const retrokit::Num& n) {
  return retrokit::vint(retrokit::Num(g.rnd()) * n);
}

// A board coordinate, 1 to 10.
inline int coordinate(Game& g) {
  return static_cast<int>(below(g, 10).raw_int()) + 1;
}

// The kind of a tile code: its whole part, rounded down (a hidden -6.1 is of kind -7).
inline std::int64_t kind(const retrokit::Num& code) {
  return retrokit::vint(code).raw_int();
}

}  // namespace landdraw

#pragma once
// Helpers for tests of rules that draw from the game's one random sequence.
#include <cstdint>
#include <functional>
#include <stdexcept>

#include "game/game.h"

namespace testdraws {

// How many draws led the sequence from one state to another (-1 when not within limit).
inline int taken(std::uint32_t from, std::uint32_t to, int limit = 100000) {
  retrokit::KoRandom r;
  r.set_state(from);
  for (int n = 0; n <= limit; ++n) {
    if (r.state() == to) return n;
    r.rnd();
  }
  return -1;
}

// A state from which the next draws satisfy the test, found by walking the states from 1 up.
inline std::uint32_t state_where(const std::function<bool(retrokit::KoRandom&)>& test) {
  for (std::uint32_t s = 1; s < (1u << 24); ++s) {
    retrokit::KoRandom r;
    r.set_state(s);
    if (test(r)) return s;
  }
  throw std::logic_error("no such state");
}

// vint(draw * n) + 1 for the next draw.
inline int roll(retrokit::KoRandom& r, int n) {
  return static_cast<int>(r.rnd() * n) + 1;
}

// Fills the played cells of a board with one code.
inline void fill_board(StateMixin::BoardTable& board, int land, const retrokit::Num& code) {
  for (int c = 1; c <= 10; ++c)
    for (int r = 1; r <= 10; ++r) board[land][c][r] = code;
}

}  // namespace testdraws

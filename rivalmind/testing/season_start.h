#pragma once
// A new game of rivals begun the way the season report begins each of its games, so the soak
// test can replay a season the report measured.
#include <cstdint>

#include "game/game.h"

namespace rivalwatch {

inline void begin_season(Game& g, int mode, int seed) {
  g.enablesapi = 0;
  g.randomize(static_cast<double>(seed));
  g.jobslist();
  g.startusout();
  g.init_rivals(mode);
  std::int64_t rival_seed = static_cast<std::int64_t>(seed) * 1000;
  for (Rival& r : g.rivals) r.seed = ++rival_seed * 7919 % 1000000000;
}

}  // namespace rivalwatch

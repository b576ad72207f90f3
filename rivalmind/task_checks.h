#pragma once
// What a rival task carries is checked before it serves as an index of the game's tables: a
// damaged saved game can hold any number there. A bad job row or land is an error the rivals'
// turn logs; a cell off the board only means the task has no cell.
#include <cstdint>

#include "game/game.h"
#include "retrokit/errors.h"
#include "retrokit/numbers.h"
#include "retrokit/text.h"

namespace rivalchecks {

inline bool whole_between(const retrokit::Num& v, std::int64_t low, const retrokit::Num& high) {
  return v == retrokit::vint(v) && v >= low && v <= high;
}

inline void check_job_row(const Game& g, const retrokit::Num& j) {
  if (!whole_between(j, 1, g.jobs)) {
    throw retrokit::IndexError(
        retrokit::cat("rival task of job row ", j, ", not in the catalogue"));
  }
}

inline void check_land(const Game& g, const retrokit::Num& plot) {
  if (!whole_between(plot, 1, g.plots)) {
    throw retrokit::IndexError(
        retrokit::cat("rival task on land ", plot, ", which does not exist"));
  }
}

inline bool on_board(const retrokit::Num& a, const retrokit::Num& b) {
  return whole_between(a, 1, 10) && whole_between(b, 1, 10);
}

}  // namespace rivalchecks

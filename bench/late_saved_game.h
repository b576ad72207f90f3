#pragma once
// The saved late game the saving and loading benchmarks share: lands of the player's and of a
// rival's with goods on every land and running tasks, and the five rivals of the busiest
// setting with ten tasks each.
#include "game/game.h"
#include "savekeep/testing/rich_game.h"

inline void make_late_game(Game& g, int lands, int goods_per_land, int running) {
  make_rich_game(g, lands, goods_per_land, running);
  g.init_rivals(4);
  for (Rival& r : g.rivals) {
    r.tasks.resize(10);
    for (RivalTask& t : r.tasks) {
      t.job = 1;
      t.plot = 1;
      t.time = 60;
    }
  }
}

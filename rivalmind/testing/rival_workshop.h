#pragma once
// One rival (player 2, seed 12345) on a bare home land (land 2): grass everywhere, the
// underground unexposed, no goods, 100 energy and 500 coins, no opening book; the player's land
// is land 1. A test may put its own jobs in the catalogue before the rival first plans, since
// the rivals read which job yields what once per run.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "rivalmind/testing/rival_at_home.h"

class RivalWorkshop : public RivalAtHome {
 protected:
  struct JobRow {
    const char* name;
    const char* requires;
    const char* gives;
  };

  RivalWorkshop() {
    g->enablesapi = 0;
    rival().opening.clear();
    for (int a = 1; a <= 10; ++a) {
      for (int b = 1; b <= 10; ++b) {
        g->tile[home][a][b] = 0;
        g->dirt[home][a][b] = -1;
      }
    }
    for (Num row = 1; row <= g->items; row += 1) {
      if (g->itemat[row] == home) g->amount[row] = 0;
    }
    g->energy[home] = 100;
    g->gold[2] = 500;
  }

  // Makes the catalogue exactly these jobs, rows from 1.
  void catalogue(std::initializer_list<JobRow> rows) {
    int j = 0;
    for (const JobRow& row : rows) {
      ++j;
      g->job[j] = row.name;
      g->requires[j] = row.requires;
      g->gives[j] = row.gives;
    }
    g->jobs = j;
  }

  // A second land of the rival (land 3), bare like the first.
  Num second_land() {
    const Num land = g->newplot_server(2, 1, "Second", 2);
    for (int a = 1; a <= 10; ++a) {
      for (int b = 1; b <= 10; ++b) g->tile[land][a][b] = 0;
    }
    for (Num row = 1; row <= g->items; row += 1) {
      if (g->itemat[row] == land) g->amount[row] = 0;
    }
    g->energy[land] = 100;
    return land;
  }
};

#pragma once
// A headless game with a few job rows written by the test, two lands (the player's land 1
// and a rival's land 2) and a generator at a fixed state.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/testing/headless_game.h"
#include "retrokit/numbers.h"
#include "retrokit/random.h"
#include "retrokit/testing_num.h"

class JobFixture : public ::testing::Test {
 protected:
  JobFixture() {
    g->plots = 2;
    g->plotowner[1] = 1;
    g->plotowner[2] = 2;
    for (int land = 1; land <= 2; ++land) {
      g->energy[land] = 50;
      g->pop[land] = 4;
      g->popfree[land] = 4;
      g->maxpop[land] = 6;
    }
    g->stage = 1;
    g->selected = 1;
    g->rng.set_state(12345);
  }

  // Appends a job row and returns its number.
  int addjob(const std::string& name, const std::string& requires, const std::string& gives = "",
             const std::string& completed = "Done.") {
    int row = static_cast<int>(g->jobs.whole_value()) + 1;
    g->jobs = row;
    g->job[row] = name;
    g->requires[row] = requires;
    g->gives[row] = gives;
    g->completed[row] = completed;
    g->takesound[row] = "take" + std::to_string(row);
    g->finishsound[row] = "finish" + std::to_string(row);
    return row;
  }

  // Puts the generator at the first state from which the draws that want() makes on a twin
  // generator all come out as it asks, so a test can name the rolls it needs.
  void seed_where(const std::function<bool(retrokit::KoRandom&)>& want) {
    for (std::uint32_t s = 1; s < (1u << 24); ++s) {
      retrokit::KoRandom twin;
      twin.set_state(s);
      if (want(twin)) {
        g->rng.set_state(s);
        return;
      }
    }
    FAIL() << "no generator state gives the wanted draws";
  }
  // A roll from 1 to n, as the game's rules draw one.
  static int roll(retrokit::KoRandom& r, int n) {
    return static_cast<int>(retrokit::vint(r.rnd() * n).whole_value()) + 1;
  }

  // Starts a running task of job row on land at a cell with so many seconds left.
  void running(int slot, int row, int land, int seconds, int a = 0, int b = 0, int c = 0) {
    g->task[slot] = row;
    g->taskplot[slot] = land;
    g->tasktime[slot] = seconds;
    g->taska[slot] = a;
    g->taskb[slot] = b;
    g->taskc[slot] = c;
    if (g->tasks < slot) g->tasks = slot;
  }

  HeadlessGame g;
};

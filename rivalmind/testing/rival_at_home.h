#pragma once
// A new game with one rival (player 2) on its home land (land 2), its generator seeded with
// 12345, whose first draws are known: the next seed 447342178, then the real
// 0.7326852754516092 (a chance roll of 74). The player's fault draws nothing when a dug cell
// exposes its neighbours.
#include <gtest/gtest.h>

#include <string>

#include "game/testing/headless_game.h"
#include "retrokit/testing_num.h"

class RivalAtHome : public ::testing::Test {
 protected:
  using Num = retrokit::Num;

  RivalAtHome() {
    g->jobslist();
    g->startusout();
    g->init_rivals(1);
    g->fault[1] = 0;
    rival().seed = 12345;
  }

  Rival& rival() { return g->rivals[0]; }

  // The first catalogue row of that name.
  Num row(const std::string& name) {
    for (Num j = 1; j <= g->jobs; j += 1) {
      if (g->job[j] == name) return j;
    }
    ADD_FAILURE() << "no job " << name;
    return 0;
  }

  // Makes the home land hold exactly that many of an item.
  void hold(const std::string& code, int amount) {
    g->additem(home, code, Num(amount) - g->hasitem(home, code));
  }
  Num held(const std::string& code) { return g->hasitem(home, code); }

  // A task of the rival on its home land that runs out now.
  RivalTask task(const Num& job, int a = 0, int b = 0) {
    RivalTask t;
    t.job = job;
    t.plot = home;
    t.a = a;
    t.b = b;
    return t;
  }

  static constexpr int home = 2;
  // A catalogue row whose requirements or results a test writes itself.
  static constexpr int spare = 1;
  HeadlessGame g;
};

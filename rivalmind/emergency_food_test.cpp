// Food bought for a hungry land, and the tasks a rival keeps running.
#include <gtest/gtest.h>

#include "rivalmind/testing/rival_workshop.h"

using RivalEmergencyFood = RivalWorkshop;

TEST_F(RivalEmergencyFood, MushroomsAreBoughtFiveAtMostWhileTheLandIsBelowSixty) {
  const struct {
    int gold, energy, calls;
    int mushrooms, gold_left;
  } cases[] = {
      {1000, 20, 1, 3, 100},  {2000, 20, 1, 5, 500}, {300, 20, 1, 1, 0},     {299, 20, 1, 0, 299},
      {2000, 60, 1, 0, 2000}, {2000, 59, 1, 5, 500}, {5000, 0, 2, 10, 2000},
  };
  // A mushroom takes 300 coins: 1000 buys three and leaves 100, while 2000 could pay for six but
  // stops at five and keeps 500. The cap holds per call, so two calls from 5000 buy ten.
  for (const auto& c : cases) {
    g->gold[2] = c.gold;
    g->energy[home] = c.energy;
    hold("MUSHROOM", 0);
    for (int i = 0; i < c.calls; ++i) g->_ai_buy_food_emergency(rival(), home);
    EXPECT_EQ(held("MUSHROOM"), c.mushrooms) << c.gold << " coins, energy " << c.energy;
    EXPECT_EQ(g->gold[2], c.gold_left);
    EXPECT_EQ(held("APPLE"), 0);
    EXPECT_EQ(g->energy[home], c.energy);  // bought, not eaten
  }
}

TEST_F(RivalEmergencyFood, AHungryFirstLandHalvesTheBusyTargetToNoFewerThanTwo) {
  const struct {
    const char* preset;
    // A Num and not an int, so that 24.5 can show the limit of 25 applies to the unrounded energy.
    retrokit::Num energy;
    int busy;
  } cases[] = {
      {"casual", 25, 1},    {"casual", 24, 2},     {"regular", 25, 3},
      {"regular", 24.5, 2}, {"dedicated", 100, 5}, {"dedicated", 24, 2},
  };
  // At 25 the preset's own target stands; below it dedicated's 5 halves to 2.5 and gives 2, while
  // casual's 1 is raised to 2.
  for (const auto& c : cases) {
    g->energy[home] = c.energy;
    EXPECT_EQ(g->_ai_busy_target(rival(), home, *rivaltables::find_preset(c.preset)), c.busy)
        << c.preset << " at " << c.energy.dbl();
  }
}

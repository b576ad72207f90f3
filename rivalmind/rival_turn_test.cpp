// A rival's turn: its tasks counted down every tick, and every few ticks a thinking turn that
// eats, buys food for hungry lands and starts tasks by role, up to its quotas.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "rivalmind/testing/rival_workshop.h"

namespace {

class RivalTurn : public RivalWorkshop {
 protected:
  // A seed whose thinking turn is lost (or not) for the preset's waste.
  std::int64_t seed_for(const char* preset, bool idle) {
    const double waste = rivaltables::find_preset(preset)->waste;
    for (std::int64_t seed = 1;; ++seed) {
      RivalRandom rng(static_cast<std::uint64_t>(seed));
      rng.whole(1, 1000000000);
      if ((rng.real() < waste) == idle) return seed;
    }
  }
  std::string debuglog() {
    std::ifstream log(g->app + "/debuglog.txt");
    std::stringstream text;
    text << log.rdbuf();
    return text.str();
  }
};

}  // namespace

TEST_F(RivalTurn, ThinkingTurnsComeEveryIntervalOfThePreset) {
  for (const auto& [preset, interval] :
       {std::pair<const char*, int>{"casual", 90}, {"regular", 40}, {"dedicated", 18}}) {
    rival().preset = preset;
    rival().think = 0;
    std::vector<int> turns;
    for (int tick = 1; tick <= 2 * interval + 1; ++tick) {
      const Num seed = rival().seed;
      g->ai_tick();
      if (rival().seed != seed) turns.push_back(tick);
    }
    EXPECT_EQ(turns, (std::vector<int>{1, interval + 1, 2 * interval + 1})) << preset;
  }
}

TEST_F(RivalTurn, ALostTurnDoesNothingButWaitForTheNext) {
  rival().preset = "casual";
  rival().seed = seed_for("casual", true);
  g->energy[home] = 0;  // starving, and rich enough to buy
  g->gold[2] = 5000;
  g->ai_tick();
  EXPECT_EQ(rival().think, 90);
  EXPECT_EQ(g->gold[2], 5000);
  EXPECT_TRUE(rival().tasks.empty());
  EXPECT_EQ(rival().solo, 0);
}

// Hungry lands get food bought, twice when they have no energy left; a starving land with no
// food, whose rival cannot pay for a unit, gets one a turn for the coins that are left, and
// never more than the rival holds.
TEST_F(RivalTurn, HungryLandsGetFoodBoughtAndAStarvingOneAUnitForTheCoinsLeft) {
  const struct {
    int energy, gold, held, mushrooms, gold_left;
  } cases[] = {
      {29, 601, 0, 2, 1},  {29, 600, 0, 0, 600}, {30, 5000, 0, 0, 5000},
      {0, 300, 0, 1, 0},   {0, 3000, 0, 10, 0},  {5, 120, 0, 1, 0},
      {0, 0, 0, 1, 0},     {11, 299, 0, 1, 0},   {12, 120, 0, 0, 120},  // not starving
      {5, 120, 2, 0, 120},  // food in store: eaten, and the land no longer starves
      {5, 300, 0, 0, 300},  // a rival that can pay buys in its job choice
  };
  rival().preset = "regular";
  g->pop[home] = 0;  // no workers: no task is chosen, so nothing else buys food
  for (const auto& c : cases) {
    rival().seed = seed_for("regular", false);
    rival().think = 0;
    g->energy[home] = c.energy;
    g->gold[2] = c.gold;
    hold("MUSHROOM", c.held);
    g->ai_tick();
    EXPECT_EQ(held("MUSHROOM"), c.mushrooms) << c.energy << " energy, " << c.gold << " coins";
    EXPECT_EQ(g->gold[2], c.gold_left) << c.energy << " energy, " << c.gold << " coins";
  }
}

// A land at its last unit of energy, with no food and too few coins to buy any, is not left
// for good: it spends that unit on food, eats it, and works again.
TEST_F(RivalTurn, ALandTooPoorToBuyFoodWorksForItWithItsLastEnergy) {
  catalogue({
      {"Cut sticks", "", "[STICKx3]"},
      {"Pick berries", "[TIMEx0.05]", "[APPLEx3]"},
  });
  rival().preset = "regular";
  rival().seed = seed_for("regular", false);
  g->energy[home] = 1;
  g->gold[2] = 299;
  g->ai_tick();
  ASSERT_EQ(rival().tasks.size(), 1u);
  EXPECT_EQ(g->job[rival().tasks[0].job], "Pick berries");
  EXPECT_EQ(g->energy[home], 0);
  EXPECT_EQ(g->gold[2], 0);  // its coins went for a unit of food
  EXPECT_EQ(held("MUSHROOM"), 1);

  for (int tick = 0; tick < 3; ++tick) g->ai_tick();
  EXPECT_EQ(held("APPLE"), 3);
  rival().think = 1;
  rival().seed = seed_for("regular", false);
  g->ai_tick();
  EXPECT_EQ(held("APPLE"), 0);
  EXPECT_GE(g->energy[home], 12);  // no longer starving
  EXPECT_FALSE(rival().tasks.empty());
}

TEST_F(RivalTurn, NewTasksStartRoleByRoleWithinTheQuotasAndTheWorkers) {
  catalogue({
      {"Cut sticks", "", "[STICKx3]"},
      {"Raise workshop", "[T=0]", "[T=33]"},
  });
  g->maxpop[home] = 9;
  g->energy[home] = 100;
  hold("APPLE", 20);
  rival().preset = "regular";  // busy 3: one task of each role
  rival().seed = seed_for("regular", false);
  // Two workers: the laborer gets no task.
  g->ai_tick();
  ASSERT_EQ(rival().tasks.size(), 2u);
  EXPECT_EQ(g->job[rival().tasks[0].job] + " " + rival().tasks[0].role, "Cut sticks steward");
  EXPECT_EQ(g->job[rival().tasks[1].job] + " " + rival().tasks[1].role, "Raise workshop builder");

  // Running tasks count against their roles: a turn with a third worker adds the laborer's.
  g->pop[home] = 3;
  rival().think = 0;
  rival().seed = seed_for("regular", false);
  g->ai_tick();
  ASSERT_EQ(rival().tasks.size(), 3u);
  EXPECT_EQ(rival().tasks[2].role, "laborer");
}

TEST_F(RivalTurn, GoodsBoughtOrPaidForAreSeenByTheChoicesThatFollowInTheTurn) {
  catalogue({
      {"Roast mushrooms", "[MUSHROOM][NOPE]", "[C.FISH]"},
      {"Cut sticks", "[MUSHROOM]", "[STICKx9]"},
  });
  rival().preset = "regular";
  rival().seed = seed_for("regular", false);
  g->pop[home] = 3;
  g->maxpop[home] = 3;
  g->energy[home] = 50;
  g->gold[2] = 300;
  // The steward finds no food, buys a mushroom and cuts sticks with it; the laborer, who
  // would cut sticks too, finds the mushroom spent.
  g->ai_tick();
  ASSERT_EQ(rival().tasks.size(), 1u);
  EXPECT_EQ(g->job[rival().tasks[0].job] + " " + rival().tasks[0].role, "Cut sticks steward");
  EXPECT_EQ(g->gold[2], 0);
  for (Num row = 1; row <= g->items; row += 1) {
    if (g->itemat[row] == home) {
      EXPECT_GE(g->amount[row], 0) << g->item[row];
    }
  }
}

TEST_F(RivalTurn, TheDonationClockRunsInTurnsThatAreNotLost) {
  rival().preset = "regular";
  rival().seed = seed_for("regular", false);
  g->ai_tick();
  EXPECT_EQ(rival().donate_clock, 21600);
  rival().think = 0;
  rival().seed = seed_for("regular", false);
  g->ai_tick();
  EXPECT_EQ(rival().donate_clock, 21560);
  rival().preset = "casual";
  rival().think = 0;
  rival().seed = seed_for("casual", false);
  g->ai_tick();
  EXPECT_EQ(rival().donate_clock, 21560);
}

TEST_F(RivalTurn, AnUnknownPresetIsToldOnceAndOtherRivalsGoOn) {
  g->init_rivals(2);
  Rival& lost = g->rivals[0];
  Rival& other = g->rivals[1];
  lost.preset = "expert";
  RivalTask t;
  t.job = 1;
  t.plot = 2;
  t.time = 2;
  lost.tasks = {t};
  for (int tick = 0; tick < 3; ++tick) g->ai_tick();
  EXPECT_TRUE(lost.tasks.empty());  // its tasks still run out
  EXPECT_EQ(lost.think, -3);
  EXPECT_EQ(other.think, 88);
  const std::string log = debuglog();
  const std::string line = "rival " + lost.name + " error: no preset named expert";
  EXPECT_NE(log.find(line), std::string::npos) << log;
  EXPECT_EQ(log.find(line), log.rfind(line)) << log;
}

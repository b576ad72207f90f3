#include <gtest/gtest.h>

#include "game/testing/headless_game.h"
#include "landholds/testing/draws.h"

using retrokit::KoRandom;
using retrokit::Num;
using testdraws::fill_board;
using testdraws::roll;
using testdraws::state_where;
using testdraws::taken;

namespace {

// A land 1 whose surface is all water and whose underground is plain hidden dirt: nothing on
// it grows or draws, so each test places only the cells it is about.
struct GrowthLand {
  HeadlessGame g;
  GrowthLand() {
    g->plots = 1;
    g->plotowner[1] = 1;
    fill_board(g->tile, 1, 1);
    fill_board(g->dirt, 1, -1);
  }
  // Grows land 1 from a given state and returns the number of draws taken.
  int grow(std::uint32_t state, int passes = 1) {
    g->rng.set_state(state);
    g->plotgrowth_server(1, passes);
    return taken(state, g->rng.state());
  }
};

}  // namespace

TEST(Growth, ABarrenLandDrawsNothing) {
  GrowthLand land;
  land.g->tile[1][2][2] = 2;   // trees
  land.g->tile[1][3][3] = 30;  // a building
  land.g->tile[1][4][4] = 0.1;
  land.g->tile[1][4][5] = 4.1;
  land.g->tile[1][4][6] = 7.1;
  land.g->dirt[1][5][5] = 6.1;  // a settled vein
  land.g->dirt[1][5][6] = -6;   // a hidden one
  land.g->dirt[1][5][7] = 16;
  EXPECT_EQ(land.grow(99), 0);
  EXPECT_EQ(land.g->tile[1][4][4], 0.1);
  EXPECT_EQ(land.g->dirt[1][5][5], 6.1);
  EXPECT_EQ(land.g->dirt[1][5][6], -6);
}

TEST(Growth, CropsRipenATenthAtATimeAndStopRipe) {
  GrowthLand land;
  land.g->tile[1][1][1] = 10.2;
  const auto ripen = state_where([](KoRandom& r) { return roll(r, 100) <= 28; });
  EXPECT_EQ(land.grow(ripen), 1);
  EXPECT_EQ(land.g->tile[1][1][1], Num(10.3));  // exactly the literal, so job tests meet it
  EXPECT_EQ(land.grow(ripen), 0);

  land.g->tile[1][1][1] = 16.1;
  EXPECT_EQ(land.grow(ripen), 1);
  EXPECT_EQ(land.g->tile[1][1][1], Num(16.2));
  const auto fail = state_where([](KoRandom& r) { return roll(r, 100) > 28; });
  EXPECT_EQ(land.grow(fail), 1);
  EXPECT_EQ(land.g->tile[1][1][1], Num(16.2));
}

TEST(Growth, AnimalThatGrowsSkipsTheVeinBelowIt) {
  GrowthLand land;
  land.g->tile[1][1][1] = 8.1;  // a cow that already has milk
  land.g->dirt[1][1][1] = 6;    // a newly found copper vein
  const auto milk = state_where([](KoRandom& r) { return roll(r, 750) <= 28; });
  EXPECT_EQ(land.grow(milk), 1);
  EXPECT_EQ(land.g->dirt[1][1][1], 6);
  const auto settle = state_where(
      [](KoRandom& r) { return roll(r, 750) > 28 && static_cast<int>(r.rnd() * 10) == 1; });
  EXPECT_EQ(land.grow(settle), 2);
  EXPECT_EQ(land.g->dirt[1][1][1], Num(6.1));
}

TEST(Growth, OwnersPerksAndFaultDecide) {
  GrowthLand land;
  Game& g = *land.g;
  for (auto* table : {&g.perk1, &g.perk2, &g.fault, &g.score}) table->resize(16);
  g.plotowner[1] = 3;
  g.perk2[3] = 1;  // the perk in the second slot counts
  g.tile[1][1][1] = 7;
  // With the perk the draw of 750 is made and then one of 500 alone decides.
  const auto hive = state_where([](KoRandom& r) { return roll(r, 750) > 8 && roll(r, 500) <= 8; });
  EXPECT_EQ(land.grow(hive), 2);
  EXPECT_EQ(g.tile[1][1][1], Num(7.1));
  // The player's perk plays no part on a rival's land.
  g.perk2[3] = 0;
  g.perk1[1] = 1;
  g.tile[1][1][1] = 7;
  EXPECT_EQ(land.grow(hive), 1);
  EXPECT_EQ(g.tile[1][1][1], 7);
  // The pick-pocket fault draws even with no coins, and takes none then.
  g.fault[3] = 4;
  const auto pick = state_where([](KoRandom& r) { return roll(r, 1000) <= 4; });
  g.tile[1][1][1] = 1;
  EXPECT_EQ(land.grow(pick), 1);
  EXPECT_EQ(g.gold[3], 0);
  g.gold[3] = 10;
  EXPECT_EQ(land.grow(pick, 3), 3);
  EXPECT_LT(g.gold[3], 10);
}

TEST(Growth, GoblinsSpreadAheadOfTheWalkAndIntoTheRing) {
  GrowthLand land;
  Game& g = *land.g;
  fill_board(g.tile, 1, 2);
  g.tile[1][1][3] = 15;
  g.tile[1][1][2] = 0;  // behind the walk
  g.tile[1][1][4] = 0;  // ahead of it, in the same column
  g.tile[1][1][5] = 0;  // ahead of (1, 4)
  // Every goblin draw succeeds: 15 or less in 100.
  const auto all = state_where([](KoRandom& r) {
    for (int i = 0; i < 8; ++i)
      if (roll(r, 100) > 15) return false;
    return true;
  });
  land.grow(all);
  EXPECT_EQ(g.tile[1][0][3], 15);  // the ring cell left of the edge
  EXPECT_EQ(g.tile[1][1][2], 15);
  EXPECT_EQ(g.tile[1][1][4], 15);
  EXPECT_EQ(g.tile[1][1][5], 15);  // taken by (1, 4) in the same pass
  EXPECT_EQ(g.tile[1][0][5], 15);
}

TEST(GrowthSchedule, EachLandGrowsOnceInThreeHundredCounts) {
  HeadlessGame g;
  g->plots = 61;
  fill_board(g->tile, 60, 1);  // lands 60 and 61 grow without drawing; 1 and 2 are grass
  fill_board(g->tile, 61, 1);
  auto draws_of_call = [&] {
    const auto before = g->rng.state();
    g->tick_growth();
    return taken(before, g->rng.state());
  };
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(draws_of_call(), 0) << i;
  EXPECT_EQ(draws_of_call(), 100);  // count 5: land 1 (and land 61)
  EXPECT_EQ(g->growthtick, 5);
  g->growthtick = 9;
  EXPECT_EQ(draws_of_call(), 100);  // count 10: land 2
  g->growthtick = 299;
  EXPECT_EQ(draws_of_call(), 0);  // slot 60: land 60
  EXPECT_EQ(g->growthtick, 300);
  EXPECT_EQ(draws_of_call(), 0);
  EXPECT_EQ(g->growthtick, 1);
  g->growthtick = 350;
  g->tick_growth();
  EXPECT_EQ(g->growthtick, 1);
  g->growthtick = -6;
  EXPECT_EQ(draws_of_call(), 0);
  EXPECT_EQ(g->growthtick, -5);
}

TEST(GrowthSchedule, LandsOfOneSlotGrowInOrder) {
  HeadlessGame g;
  g->plots = 61;
  fill_board(g->tile, 1, 1);
  g->growthtick = 4;
  g->tick_growth();  // land 1 draws nothing; land 61 is fresh grass
  EXPECT_EQ(g->growthtick, 5);
  int changed = 0;
  for (int c = 1; c <= 10; ++c)
    for (int r = 1; r <= 10; ++r) changed += g->tile[61][c][r] == Num(0.1);
  EXPECT_GT(changed, 0);
}

TEST(IdleWorkers, CountsRunningTasksOfTheLandExceptRobbingRaids) {
  struct Case {
    const char* job;
    int pop, tasks, want;
  };
  const Case cases[] = {
      {"Chop a tree", 2, 3, 0},
      {"Chop a tree", 3, 1, 2},
      {"Send a pikeman to rob your rivals", 2, 1, 2},
      {"Send a knight to rob your rivals", 2, 2, 2},
      {"Send a saboteur to attack one of your rivals", 2, 1, 1},
  };
  for (const Case& c : cases) {
    HeadlessGame g;
    g->job[7] = c.job;
    g->pop[1] = c.pop;
    g->popfree[1] = -2;  // as the housing check can leave it
    for (int i = 1; i <= c.tasks; ++i) {
      g->task[i] = 7;
      g->taskplot[i] = 1;
      g->tasktime[i] = 60;
    }
    // A free slot, a task of another land and a slot past the count never count.
    g->task[c.tasks + 1] = 7;
    g->taskplot[c.tasks + 1] = 1;
    g->task[c.tasks + 2] = 7;
    g->taskplot[c.tasks + 2] = 2;
    g->tasktime[c.tasks + 2] = 60;
    g->task[c.tasks + 3] = 7;
    g->taskplot[c.tasks + 3] = 1;
    g->tasktime[c.tasks + 3] = 60;
    g->tasks = c.tasks + 2;
    g->recompute_popfree(1);
    EXPECT_EQ(g->popfree[1], c.want) << c.job << " " << c.tasks;
  }
}

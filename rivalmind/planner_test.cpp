// The planner: each kind of goal turned into one job the rival can start now.
#include <gtest/gtest.h>

#include "rivalmind/testing/rival_workshop.h"

namespace {

class RivalPlanner : public RivalWorkshop {
 protected:
  // The name of the planned job and its cell, or "nothing".
  std::string plan(const RivalGoal& goal) {
    g->_ai_fail_memo = FailMemo();
    const auto planned = g->_ai_plan(rival(), home, goal, 7, JobChain());
    if (!planned) return "nothing";
    return retrokit::cat(g->job[planned->job], " at ", planned->a, ",", planned->b);
  }
};

}  // namespace

TEST_F(RivalPlanner, FoodGoesToTheShortestChainThenTheRichestJob) {
  catalogue({
      {"Graze", "", "[58%C.CORNx0-1]"},  // 2.9: too little to plan for
      {"Glean", "", "[OLIVESx0-1]"},     // 3.0
      {"Feast", "[POT]", "[STEW]"},      // 45, but a pot must be made first
      {"Make pot", "", "[POT]"},
      {"Pick grapes", "", "[GRAPESx5]"},  // 40
      {"Bake cake", "", "[CAKE]"},        // 40, a later food of the table
      {"Pick apples", "", "[APPLE]"},     // 9
  });
  EXPECT_EQ(plan(RivalGoal::food()), "Pick grapes at 0,0");
  g->requires[row("Pick grapes")] = "[NOPE]";
  g->requires[row("Bake cake")] = "[NOPE]";
  EXPECT_EQ(plan(RivalGoal::food()), "Pick apples at 0,0");
  g->requires[row("Pick apples")] = "[NOPE]";
  EXPECT_EQ(plan(RivalGoal::food()), "Glean at 0,0");
  g->requires[row("Glean")] = "[NOPE]";
  EXPECT_EQ(plan(RivalGoal::food()), "Make pot at 0,0");
}

TEST_F(RivalPlanner, AFoodJobThatWouldEatTheLastSeedsWaitsWhileTheLandHasTilledGround) {
  catalogue({{"Bake potatoes", "[POTATO]", "[B.POTATOx5]"}});
  hold("POTATO", 2);
  EXPECT_EQ(plan(RivalGoal::food()), "Bake potatoes at 0,0");
  g->tile[home][7][7] = 6;
  EXPECT_EQ(plan(RivalGoal::food()), "nothing");
  hold("POTATO", 3);
  EXPECT_EQ(plan(RivalGoal::food()), "Bake potatoes at 0,0");
}

TEST_F(RivalPlanner, FarmingPlantsASeedInStockElseBuysOneAndTillsWhileFieldsAreFew) {
  catalogue({
      {"Till the ground", "[T=0][S.HOE]", "[T=6]"},
      {"Plant corn thickly", "[CORNx2][T=6]", "[T=21]"},
      {"Plant potatoes", "[POTATO][T=6]", "[T=20]"},
      {"Plant corn", "[CORN][T=6]", "[T=21]"},
  });
  hold("S.HOE", 1);
  g->gold[2] = 1000;
  // No tilled ground: nothing to plant, nothing bought.
  EXPECT_EQ(plan(RivalGoal::farm(2)), "Till the ground at 1,1");
  EXPECT_EQ(g->gold[2], 1000);

  g->tile[home][1][1] = 6;
  g->gold[2] = 649;
  EXPECT_EQ(plan(RivalGoal::farm(2)), "Till the ground at 1,2");
  EXPECT_EQ(held("POTATO"), 0);
  g->gold[2] = 650;
  EXPECT_EQ(plan(RivalGoal::farm(2)), "Till the ground at 1,2");
  EXPECT_EQ(held("POTATO"), 1);
  EXPECT_EQ(g->gold[2], 350);
  // The seed bought is planted on a later goal.
  EXPECT_EQ(plan(RivalGoal::farm(2)), "Plant potatoes at 1,1");

  // Crops from olives to corn count as fields (15 too); cotton and hemp do not.
  hold("POTATO", 0);
  hold("CORN", 1);
  g->tile[home][2][2] = 15;
  g->tile[home][3][3] = 10;
  g->tile[home][4][4] = 11.2;
  EXPECT_EQ(plan(RivalGoal::farm(2)), "Plant corn at 1,1");
  g->requires[row("Plant corn")] = "[NOPE]";
  EXPECT_EQ(plan(RivalGoal::farm(2)), "nothing");
  EXPECT_EQ(g->gold[2], 350);  // a seed was in stock: none bought
  EXPECT_EQ(plan(RivalGoal::farm(3)), "Till the ground at 1,2");
}

// A fed land with its fields all ripe, or with its hoe worn out and no way to another, would
// otherwise have no farm work for the rest of the game.
TEST_F(RivalPlanner, ARipeCropIsHarvestedWithFieldsEnoughOrNoGroundToTill) {
  catalogue({
      {"Till the ground", "[T=0][S.HOE]", "[T=6]"},
      {"Harvest corn", "[T=21.3][BASKET]", "[T=0][CORNx5]"},
      {"Make basket", "[STRAW]", "[BASKET]"},
  });
  hold("S.HOE", 1);
  g->tile[home][5][5] = 21.3;
  g->tile[home][6][6] = 21.2;
  // Fields too few: tilling comes first.
  EXPECT_EQ(plan(RivalGoal::farm(3)), "Till the ground at 1,1");
  EXPECT_EQ(plan(RivalGoal::farm(2)), "nothing");  // no basket, no straw for one
  hold("STRAW", 1);
  EXPECT_EQ(plan(RivalGoal::farm(2)), "Make basket at 0,0");
  hold("BASKET", 1);
  EXPECT_EQ(plan(RivalGoal::farm(2)), "Harvest corn at 5,5");
  hold("S.HOE", 0);
  EXPECT_EQ(plan(RivalGoal::farm(3)), "Harvest corn at 5,5");
  g->tile[home][5][5] = 21.2;  // growing, not ripe
  EXPECT_EQ(plan(RivalGoal::farm(2)), "nothing");
  EXPECT_EQ(plan(RivalGoal::farm(3)), "nothing");
}

TEST_F(RivalPlanner, StockItemTileAndJobGoals) {
  catalogue({
      {"Cut sticks", "", "[STICKx3]"},
      {"Start a mine", "[D=7]", "[T=5]"},
      {"Build coop", "[D=7]", "[T=9]"},
      {"Dig seven", "", "[D=7]"},
      {"Twin", "[NOPE]", "[TWIN]"},
      {"Twin", "", "[TWIN]"},
  });
  hold("STRAW", 5);
  hold("ROCK", 6);
  hold("TWINE", 6);
  EXPECT_EQ(plan(RivalGoal::stock()), "Cut sticks at 0,0");
  hold("STICK", 6);
  hold("STRAW", 6);
  EXPECT_EQ(plan(RivalGoal::stock()), "nothing");

  EXPECT_EQ(plan(RivalGoal::item("STICK")), "Cut sticks at 0,0");
  EXPECT_EQ(plan(RivalGoal::item("GOLD")), "nothing");
  // Only the mine entrance may dig for what it lacks underground.
  EXPECT_EQ(plan(RivalGoal::tile("T=5")), "Dig seven at 0,0");
  EXPECT_EQ(plan(RivalGoal::tile("T=9")), "nothing");
  EXPECT_EQ(plan(RivalGoal::tile("T=77")), "nothing");
  // Of two jobs of one name only the first is tried.
  EXPECT_EQ(plan(RivalGoal::job("Twin")), "nothing");
  EXPECT_EQ(plan(RivalGoal::job("No such job")), "nothing");
  EXPECT_EQ(plan({"rot", "", 0}), "nothing");
}

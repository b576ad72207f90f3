// The rival's standing list of goals for one land, and the weighted score of one job: the
// whole view of a land and of a job that the role lists and the planner stand in for.
#include <gtest/gtest.h>

#include "rivalmind/testing/rival_workshop.h"

namespace {

class RivalStandingGoals : public RivalWorkshop {
 protected:
  std::string goals(const char* preset) {
    RivalRandom rng(99);
    std::string out;
    for (const RivalGoal& goal :
         g->_ai_goals(rival(), home, *rivaltables::find_preset(preset), rng)) {
      if (!out.empty()) out += ", ";
      out += goal.kind + " " + (goal.text.empty() ? retrokit::cat(goal.number) : goal.text);
    }
    // The generator is handed over, never drawn from.
    EXPECT_EQ(rng.next_word(), RivalRandom(99).next_word());
    return out;
  }
  double score(const char* preset, const std::string& name) {
    return g->_ai_score_job(rival(), home, row(name), *rivaltables::find_preset(preset));
  }
};

}  // namespace

TEST_F(RivalStandingGoals, TheListWeighsFoodFieldsEnergyWorkersCoinsAndLands) {
  g->maxpop[home] = 4;
  g->energy[home] = 25;
  g->gold[2] = 0;
  EXPECT_EQ(goals("regular"), "farm 3, food 0, farm 4, tile T=33, stock 0");
  g->energy[home] = 24;
  EXPECT_EQ(goals("regular"), "food 0, farm 4, tile T=33, stock 0");
  // Food for 2 workers at 30 each; a second field, the first two at 5.99999 and 21.3.
  g->energy[home] = 60;
  hold("APPLE", 6);
  hold("OLIVES", 1);
  g->tile[home][1][1] = 5.99999;
  g->tile[home][2][2] = 21.3;
  g->tile[home][3][3] = 21.96;
  EXPECT_EQ(goals("regular"), "farm 4, tile T=33, item COIN, stock 0");
  g->gold[2] = 200;
  EXPECT_EQ(goals("regular"), "farm 4, tile T=33, stock 0");

  // The most goals one list holds, in order.
  const Num second = second_land();
  g->pop[home] = 4;
  g->pop[second] = 2;
  g->maxpop[home] = 9;
  g->tile[home][1][1] = 0;
  g->gold[2] = 599;
  g->energy[home] = 60;
  EXPECT_EQ(goals("dedicated"),
            "farm 5, food 0, job Buy a new human worker, farm 8, tile T=33, item COIN, "
            "job Settle a new plot of land, stock 0");
  g->gold[2] = 299;
  EXPECT_EQ(goals("dedicated"), "farm 5, food 0, farm 8, tile T=33, item COIN, stock 0");
}

TEST_F(RivalStandingGoals, AJobScoresByTheMarksOfItsResultsAndNothingPastACap) {
  g->energy[home] = 150;
  const struct {
    const char* preset;
    const char* name;
    double score;
  } cases[] = {
      {"regular", "Collect sticks", 0.1},
      {"regular", "Hunting trip", 5.6},
      {"regular", "Construct a house", 13.0},
      {"regular", "Mine underground stone", 0.1 + 1.6 + 2.0 * 2.0},
      {"regular", "Craft a small boat", 0.1 + 2.0 * 2.0},
      {"regular", "Braid twine", 0.1 + 2.0 * 2.0 + 2.5 * 0.6},
      {"regular", "Pick apples", 0.1 + 2.0 * 2.0 + 2.5 * 0.6 + 1.4},
      {"regular", "Quest: Church raid", 0.1 + 1.6},
      {"casual", "Settle a new plot of land", 0.0},
      {"dedicated", "Settle a new plot of land", 0.1 + 2.0 * 4.0},
  };
  for (const auto& c : cases) EXPECT_NEAR(score(c.preset, c.name), c.score, 1e-9) << c.name;

  g->energy[home] = 60;
  hold("HAMMER", 1);
  EXPECT_NEAR(score("regular", "Construct a house"), 4.4, 1e-9);
  g->pop[home] = 8;
  EXPECT_EQ(score("regular", "Construct a house"), 0.0);
  g->pop[home] = 2;
  for (int i = 0; i < 15; ++i) g->tile[home][1 + i / 10][1 + i % 10] = 31;
  EXPECT_EQ(score("regular", "Construct a house"), 0.0);
}

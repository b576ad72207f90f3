// Starting a rival task: the requirements paid group by group on the rival's land, the food
// energy, the running time in ticks and the task added last with its role.
#include <gtest/gtest.h>

#include <map>

#include "retrokit/errors.h"
#include "rivalmind/testing/rival_at_home.h"

using RivalTaskStart = RivalAtHome;

TEST_F(RivalTaskStart, StartingAMinePaysItsGoodsAndRunsSevenAndAHalfMinutes) {
  const Num mine = row("Start a mine");
  hold("W.SHOVEL", 5);
  hold("S.HAMMER", 1);
  hold("BRICK", 6);
  hold("LOG", 2);
  hold("LUMBER", 4);
  const Num tile = g->tile[home][4][6];
  g->_ai_take(rival(), mine, home, 4, 6);

  EXPECT_EQ(held("W.SHOVEL"), 1);
  EXPECT_EQ(held("S.HAMMER"), 0);
  EXPECT_EQ(held("BRICK"), 0);
  EXPECT_EQ(held("LOG"), 0);
  EXPECT_EQ(held("LUMBER"), 0);
  EXPECT_EQ(g->energy[home], 149);
  EXPECT_EQ(g->gold[2], 500);
  EXPECT_EQ(g->tile[home][4][6], tile);
  ASSERT_EQ(rival().tasks.size(), 1u);
  const RivalTask& t = rival().tasks[0];
  EXPECT_EQ(t.job, mine);
  EXPECT_EQ(t.plot, home);
  EXPECT_EQ(t.a, 4);
  EXPECT_EQ(t.b, 6);
  EXPECT_EQ(t.time, 450);
  EXPECT_EQ(t.role, "laborer");  // no rival has chosen a role yet
  EXPECT_EQ(t.atk_type, 0);
  EXPECT_EQ(t.atk_target, 0);

  // The next task goes last, with the role chosen last.
  g->_ai_current_role = "builder";
  g->requires[spare] = "";
  g->_ai_take(rival(), spare, home, 0, 0);
  ASSERT_EQ(rival().tasks.size(), 2u);
  EXPECT_EQ(rival().tasks[0].job, mine);
  EXPECT_EQ(rival().tasks[1].role, "builder");
}

TEST_F(RivalTaskStart, EachKindOfRequirementGroupIsPaidAsTheRivalsTestReadsIt) {
  struct Case {
    const char* requires;
    int time;
    int energy;  // from 100
    int gold;    // from 500
    std::map<std::string, int> paid;
  };
  const Case cases[] = {
      {"", 60, 99, 500, {}},
      {"[TIMEx0.05]", 3, 99, 500, {}},
      {"[TIMEx1.5]", 90, 99, 500, {}},
      {"[TIMEx0.01]", 1, 99, 500, {}},
      {"[TIMEx0]", 1, 99, 500, {}},
      {"[TIMEx7.5][TIMEx30]", 1800, 99, 500, {}},
      {"[ENERGYx25]", 60, 74, 500, {}},
      {"[ENERGYx0.5]", 60, 99, 500, {}},
      {"[ARROWSx6][BRONZE][SILVER][GOLD][TIMEx1]",
       60,
       99,
       500,
       {{"ARROWS", 6}, {"BRONZE", 1}, {"SILVER", 1}, {"GOLD", 1}}},
      {"[COINx100]", 60, 99, 400, {}},
      {"[ARROWSx1.5]", 60, 99, 500, {{"ARROWS", 1}}},
      {"[ARROWSx0]", 60, 99, 500, {{"ARROWS", 1}}},
      {"[T=2/4.1/14.3][D=5][POPROOM][WORKER][ONLINE][OFFLINE][STAGE=4]", 60, 99, 500, {}},
      // A count written as a range is no count to the rivals' test: the whole group is the item.
      {"[ROCKx2-3]", 60, 99, 500, {{"ROCKx2-3", 1}}},
      // A group left open ends the walk.
      {"[TIMEx2][ARROWS", 120, 99, 500, {}},
  };
  const char* const watched[] = {"ARROWS", "BRONZE", "SILVER", "GOLD", "ROCK", "ROCKx2-3"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.requires);
    g->requires[spare] = c.requires;
    g->energy[home] = 100;
    g->gold[2] = 500;
    for (const char* code : watched) hold(code, 10);
    rival().tasks.clear();

    g->_ai_take(rival(), spare, home, 3, 7);
    ASSERT_EQ(rival().tasks.size(), 1u);
    EXPECT_EQ(rival().tasks[0].time, c.time);
    EXPECT_EQ(rival().tasks[0].a, 3);
    EXPECT_EQ(rival().tasks[0].b, 7);
    EXPECT_EQ(g->energy[home], c.energy);
    EXPECT_EQ(g->gold[2], c.gold);
    for (const char* code : watched) {
      const auto paid = c.paid.find(code);
      EXPECT_EQ(held(code), 10 - (paid == c.paid.end() ? 0 : paid->second)) << code;
    }
  }
}

TEST_F(RivalTaskStart, AJobRowOrLandOutsideTheTablesStartsNothing) {
  struct Case {
    Num job;
    Num land;
  };
  const Case cases[] = {{0, home}, {Num(g->jobs) + Num(1), home}, {2.5, home}, {1, 0}, {1, 3},
                        {1, 1000}};
  g->energy[home] = 100;
  for (const Case& c : cases) {
    EXPECT_THROW(g->_ai_take(rival(), c.job, c.land, 0, 0), retrokit::IndexError);
  }
  EXPECT_TRUE(rival().tasks.empty());
  EXPECT_EQ(g->energy[home], 100);
}

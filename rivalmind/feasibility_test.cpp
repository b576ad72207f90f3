// Whether a rival can start a job on its land now, and on which cell.
#include <gtest/gtest.h>

#include <optional>

#include "rivalmind/testing/rival_workshop.h"

using RivalFeasibility = RivalWorkshop;

namespace {

const std::optional<RivalCell> kNone;
const std::optional<RivalCell> kNoCell = RivalCell{0, 0};

}  // namespace

TEST_F(RivalFeasibility, EnergyTestsAndGoodsDecideWhetherAJobCanStart) {
  g->gives[2] = "[APPLE]";  // row 2 is a food job, row 1 is not
  g->gives[1] = "[ROCK]";
  const struct {
    const char* requires;
    int energy;
    bool plain_starts;  // row 1
    bool food_starts;   // row 2
  } cases[] = {
      {"", 100, true, true},
      {"", 2, false, true},
      {"", 4, true, true},
      {"", 1, false, true},  // a food job may use the land's last unit of energy
      {"", 0, false, false},
      {"[ENERGYx10]", 12, false, false},
      {"[ENERGYx10]", 13, true, true},
      {"[ENERGY][TIMEx2][STAGE=6]", 100, true, true},
      {"[ONLINE]", 100, false, false},
      {"[OFFLINE]", 100, true, true},
      {"[WORKER]", 100, true, true},  // both workers are idle
      {"[POPROOM]", 100, false, false},
      {"[ARROWSx3]", 100, false, false},
  };
  for (const auto& c : cases) {
    g->requires[1] = c.requires;
    g->requires[2] = c.requires;
    g->energy[home] = c.energy;
    EXPECT_EQ(g->_ai_can_do(rival(), home, 1).has_value(), c.plain_starts) << c.requires;
    EXPECT_EQ(g->_ai_can_do(rival(), home, 2).has_value(), c.food_starts) << c.requires;
  }

  g->energy[home] = 100;
  g->popfree[home] = 1;
  g->requires[1] = "[WORKER]";
  EXPECT_EQ(g->_ai_can_do(rival(), home, 1), kNone);
  g->popfree[home] = 2;
  EXPECT_EQ(g->_ai_can_do(rival(), home, 1), kNoCell);
  g->maxpop[home] = 3;
  g->requires[1] = "[POPROOM]";
  EXPECT_EQ(g->_ai_can_do(rival(), home, 1), kNoCell);
}

TEST_F(RivalFeasibility, CountsAreReadAsThePaymentReadsThem) {
  const struct {
    const char* requires;
    int arrows;
    bool starts;
  } cases[] = {
      {"[ARROWSx3]", 2, false},
      {"[ARROWSx3]", 3, true},
      {"[ARROWSx0]", 1, true},
      {"[ARROWSx0.5]", 1, true},
      {"[ARROWSx0]", 0, false},
      // A range is no count: the whole group is the item.
      {"[ARROWSx2-3]", 5, false},
      // One code named twice needs both counts at once, as starting the job pays both.
      {"[ARROWSx2][arrows]", 2, false},
      {"[ARROWSx2][arrows]", 3, true},
  };
  g->gives[1] = "";
  for (const auto& c : cases) {
    g->requires[1] = c.requires;
    hold("ARROWS", c.arrows);
    EXPECT_EQ(g->_ai_can_do(rival(), home, 1).has_value(), c.starts)
        << c.requires << " with " << c.arrows;
  }
  // Paying what it was found able to pay leaves no item below zero.
  g->requires[1] = "[ARROWSx2][arrows]";
  g->_ai_take(rival(), 1, home, 0, 0);
  EXPECT_EQ(held("ARROWS"), 0);
}

TEST_F(RivalFeasibility, TheProjectsGoodsAreHeldBackFromAllButFoodJobs) {
  g->requires[1] = "[COINx30]";
  g->requires[2] = "[COINx30]";
  g->gives[1] = "[ROCK]";
  g->gives[2] = "[MUSHROOM]";
  g->gold[2] = 40;
  EXPECT_EQ(g->_ai_can_do(rival(), home, 1), kNoCell);  // nothing held back yet
  g->_ai_reserved = {{"COIN", 15}};
  EXPECT_EQ(g->_ai_can_do(rival(), home, 1), kNone);
  EXPECT_EQ(g->_ai_can_do(rival(), home, 2), kNoCell);
  g->_ai_reserved = {{"ROCK", 15}};
  EXPECT_EQ(g->_ai_can_do(rival(), home, 1), kNoCell);
}

TEST_F(RivalFeasibility, TheFirstFreeMatchingCellColumnByColumnIsTheAnswer) {
  g->gives[1] = "";
  g->requires[1] = "[T=10/10.1/10.2][TIMEx1]";
  g->tile[home][3][1] = 10.1;
  g->tile[home][2][9] = 10;
  EXPECT_EQ(g->_ai_can_do(rival(), home, 1), (RivalCell{2, 9}));

  // The rival's own task on this land holds its cell, whatever layer it works; a task on
  // another land does not.
  RivalTask elsewhere;
  elsewhere.plot = 1;
  elsewhere.a = 3;
  elsewhere.b = 1;
  RivalTask here = elsewhere;
  here.plot = home;
  here.a = 2;
  here.b = 9;
  rival().tasks = {elsewhere, here};
  EXPECT_EQ(g->_ai_can_do(rival(), home, 1), (RivalCell{3, 1}));
  rival().tasks.back().a = 3;
  rival().tasks.back().b = 1;
  rival().tasks.push_back(here);
  EXPECT_EQ(g->_ai_can_do(rival(), home, 1), kNone);

  // A job without a cell condition needs no free cell.
  rival().tasks[1].a = 0;
  rival().tasks[1].b = 0;
  g->requires[1] = "[TIMEx1]";
  EXPECT_EQ(g->_ai_can_do(rival(), home, 1), kNoCell);
}

TEST_F(RivalFeasibility, CellConditionsOfBothLayersMeetOnOneCellAndTheLastOfEachCounts) {
  g->gives[1] = "";
  g->tile[home][4][4] = 3;
  g->tile[home][5][5] = 3;
  g->dirt[home][5][5] = 5;
  g->dirt[home][6][6] = -5;  // not exposed yet
  g->tile[home][6][6] = 3;
  g->requires[1] = "[T=3][D=5]";
  EXPECT_EQ(g->_ai_can_do(rival(), home, 1), (RivalCell{5, 5}));
  g->requires[1] = "[T=9][T=3]";
  EXPECT_EQ(g->_ai_can_do(rival(), home, 1), (RivalCell{4, 4}));
  g->requires[1] = "[T=]";
  EXPECT_EQ(g->_ai_can_do(rival(), home, 1), kNone);
  g->requires[1] = "[D=5]";
  g->dirt[home][5][5] = -1;
  EXPECT_EQ(g->_ai_can_do(rival(), home, 1), kNone);
}

TEST(RivalCellMatch, CodesCompareToOneDecimalPlace) {
  using retrokit::Num;
  const struct {
    Num value;
    const char* codes;
    bool matches;
  } cases[] = {
      {0, "0", true},
      {0.1, "0", false},
      {10.1, "10/10.1/10.2", true},
      {10.3 - 1e-9, "10.3", true},
      {6, "6", true},
      {6, " 6.0 ", true},
      {6, "6/", true},
      {6, "x/6", true},
      {6, "6x", false},
      {6, "", false},
      {6, "/", false},
      {5.99999, "6", true},
      {21.96, "22", true},
      {-5, "5", false},
      {-5, "-5", true},
      {33, "3.3e1", true},
      // The code is nudged up by 0.0001 first, so a code halfway between tenths goes up.
      {0.25, "0.3", true},
      {0.25, "0.2", false},
      // A number of the list is not nudged: a half goes to the even tenth.
      {10.2, "10.25", true},
      {10.3, "10.25", false},
      {10.4, "10.35", false},
      {10.3, "10.35", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AIMixin::_ai_cell_match(c.value, c.codes), c.matches)
        << c.value.dbl() << " against \"" << c.codes << "\"";
  }
}

// Finishing rival tasks: the job's results under their chances drawn from the rival's own
// generator, raids, the protection lifted at the 500th task, a settlement, and the rivals'
// share of the tick that finishes tasks as they run out.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "rivalmind/testing/rival_at_home.h"

using RivalTaskFinish = RivalAtHome;

TEST_F(RivalTaskFinish, AMineIsDugWithTheRivalsExactDraws) {
  const Num mine = row("Start a mine");
  g->tile[home][4][6] = 0;
  for (auto [a, b] : {std::pair{4, 6}, {3, 6}, {5, 6}, {4, 5}, {4, 7}}) g->dirt[home][a][b] = -1;
  hold("S.HAMMER", 0);
  hold("W.SHOVEL", 0);
  hold("ROCK", 0);
  const std::uint32_t game_state = g->rng.state();

  g->_ai_finish(rival(), task(mine, 4, 6));

  EXPECT_EQ(g->tile[home][4][6], 5);
  EXPECT_EQ(g->dirt[home][4][6], 2);
  for (auto [a, b] : {std::pair{3, 6}, {5, 6}, {4, 5}, {4, 7}}) EXPECT_EQ(g->dirt[home][a][b], 1);
  // Draws after the seed's: 0.7327 rolls 74, over the hammer's 50; 0.8202 rolls 83, over the
  // shovel's 20; 0.8028 gives 3 of 0 to 3 rocks.
  EXPECT_EQ(held("S.HAMMER"), 0);
  EXPECT_EQ(held("W.SHOVEL"), 0);
  EXPECT_EQ(held("ROCK"), 3);
  EXPECT_EQ(rival().produced, 3);
  EXPECT_EQ(rival().finished, 1);
  EXPECT_EQ(rival().seed, 447342178);
  EXPECT_EQ(g->rng.state(), game_state);
}

TEST_F(RivalTaskFinish, AGroupUnderAChanceIsGivenWholeOrNotAtAll) {
  struct Case {
    const char* gives;
    std::map<std::string, int> given;
  };
  // Every case starts from seed 12345: the first chance roll is 74.
  const Case cases[] = {
      {"[74%APPLE+HIDE]", {{"APPLE", 1}, {"HIDE", 1}}},
      {"[73%APPLE+HIDE]", {}},
      // A chance of 100 or more draws nothing, so the roll of 74 goes to the next group.
      {"[100%APPLE][120%HIDE][74%WOOL]", {{"APPLE", 1}, {"HIDE", 1}, {"WOOL", 1}}},
      {"[0%APPLE]", {}},
      {"[%APPLE]", {}},
      {"[74.9%APPLE]", {{"APPLE", 1}}},
      {"[73%*S.HAMMER][*S.HAMMER]", {{"S.HAMMER", 1}}},
      {"", {}},
  };
  const char* const watched[] = {"APPLE", "HIDE", "WOOL", "S.HAMMER"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gives);
    g->gives[spare] = c.gives;
    rival().seed = 12345;
    for (const char* code : watched) hold(code, 0);
    g->_ai_finish(rival(), task(spare));
    for (const char* code : watched) {
      const auto given = c.given.find(code);
      EXPECT_EQ(held(code), given == c.given.end() ? 0 : given->second) << code;
    }
    EXPECT_EQ(rival().seed, 447342178);
  }
}

TEST_F(RivalTaskFinish, EachResultPartIsAnAmountForTheLandOrItsOwner) {
  struct Case {
    const char* part;
    const char* watch;  // an item of the land, or the owner's "gold" or "score", or "pop"
    int change;
    int produced;
  };
  // The draw of a range or a pool is 0.7327, the first after the seed's.
  const Case cases[] = {
      {"ROCKx2-3", "ROCK", 3, 3},
      {"ROCKx0-3", "ROCK", 2, 2},
      {"ROCKx3.7", "ROCK", 3, 3},
      {"ROCKxn2", "ROCK", -2, 0},
      {"ROCKx", "ROCK", 0, 0},
      {"*PIKEMANx2", "PIKEMAN", 2, 2},
      {"RANDOMCASH", "BEET", 1, 1},
      {"RANDOMFOODx2", "CORN", 2, 2},
      {"RANDOMLIVE", "HORSE", 1, 1},
      {"GROW", "GROW", 1, 1},
      {"COINx1000", "gold", 1000, 1000},
      {"SCOREx50", "score", 50, 50},
      {"SPEEDx60", "ROCK", 0, 60},
      {"HELP", "ROCK", 0, 1},
      {"LOSTPOP", "pop", 0, 0},
      {"PLOT", "PLOT", 0, 0},
      {"", "ROCK", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    const std::string watch = c.watch;
    auto value = [&]() -> Num {
      if (watch == "gold") return g->gold[2];
      if (watch == "score") return g->score[2];
      if (watch == "pop") return g->pop[home];
      return held(watch);
    };
    hold(watch == "gold" || watch == "score" || watch == "pop" ? "ROCK" : watch, 10);
    const Num before = value();
    rival().seed = 12345;
    rival().produced = 0;
    RivalRandom rng = g->_rival_rng(rival());
    g->_ai_award(rival(), home, task(spare, 4, 6), c.part, rng);
    EXPECT_EQ(value() - before, c.change);
    EXPECT_EQ(rival().produced, c.produced);
  }
}

TEST_F(RivalTaskFinish, CellResultsChangeOnlyTheTasksOwnCellOnTheBoard) {
  g->gives[spare] = "[D=3]";
  for (int b = 4; b <= 6; ++b) {
    for (int a = 1; a <= 2; ++a) g->dirt[home][a][b] = -4;
  }
  g->_ai_finish(rival(), task(spare, 1, 5));
  EXPECT_EQ(g->dirt[home][1][5], 3);
  EXPECT_EQ(g->dirt[home][2][5], 4);
  EXPECT_EQ(g->dirt[home][1][4], 4);
  EXPECT_EQ(g->dirt[home][1][6], 4);
  EXPECT_EQ(g->dirt[home][0][5], 0);  // the outer ring is no cell
  EXPECT_EQ(g->dirt[home][2][4], -4);

  // A task without a cell on the board changes no cell, but still gets its goods.
  const Num corner = g->tile[home][1][1];
  g->gives[spare] = "[T=5][D=2][APPLE]";
  hold("APPLE", 0);
  for (auto [a, b] : {std::pair{0, 0}, {11, 1}, {1, -1}}) g->_ai_finish(rival(), task(spare, a, b));
  EXPECT_EQ(g->tile[home][1][1], corner);
  EXPECT_EQ(g->tile[home][0][0], 0);
  EXPECT_EQ(held("APPLE"), 3);
}

TEST_F(RivalTaskFinish, ARaidBringsItsUnitHomeAndDrawsOnlyTheSeed) {
  const struct {
    const char* job;
    int type;
    const char* unit;
  } raids[] = {{"Send a pikeman to rob your rivals", 1, "PIKEMAN"},
               {"Send a knight to rob your rivals", 2, "KNIGHT"}};
  for (const auto& raid : raids) {
    SCOPED_TRACE(raid.job);
    rival().seed = 12345;
    hold(raid.unit, 0);
    RivalTask t = task(row(raid.job));
    t.atk_type = raid.type;
    t.atk_target = 1;
    g->_ai_finish(rival(), t);
    EXPECT_EQ(held(raid.unit), 1);
    EXPECT_EQ(rival().seed, 447342178);
    EXPECT_EQ(rival().produced, 0);
  }
  EXPECT_EQ(rival().finished, 2);
}

TEST_F(RivalTaskFinish, The500thFinishedTaskLiftsTheProtectionOfAllTheRivalsLands) {
  g->plots = 3;
  g->plotowner[3] = 2;
  g->protected_[3] = 1;
  g->protected_[1] = 1;
  g->gives[spare] = "";
  RivalTask raid = task(row("Send a pikeman to rob your rivals"));
  raid.atk_type = 1;
  raid.atk_target = 1;
  rival().finished = 498;
  g->_ai_finish(rival(), task(spare));
  EXPECT_EQ(g->protected_[home], 1);
  g->_ai_finish(rival(), raid);
  EXPECT_EQ(rival().finished, 500);
  EXPECT_EQ(g->protected_[home], 0);
  EXPECT_EQ(g->protected_[3], 0);
  EXPECT_EQ(g->protected_[1], 1);
  g->protected_[home] = 1;
  g->_ai_finish(rival(), task(spare));
  EXPECT_EQ(g->protected_[home], 1);
}

TEST_F(RivalTaskFinish, SettlingFoundsAnUnprotectedLandNamedAfterTheRival) {
  const std::string name = rival().name;
  const Num settle = row("Settle a new plot of land");
  g->_ai_finish(rival(), task(settle));

  ASSERT_EQ(g->plots, 3);
  EXPECT_EQ(g->plot[3], name + "s reach");
  EXPECT_EQ(g->plotowner[3], 2);
  EXPECT_EQ(g->protected_[3], 0);
  EXPECT_EQ(g->pop[3], 1);
  EXPECT_EQ(g->energy[3], 50);
  EXPECT_EQ(g->review[1], name + " has settled a new plot of land.");
  EXPECT_EQ(g->pop[home], 2);  // the settler's own land keeps its workers
  EXPECT_EQ(g->_ai_plots(rival()), (std::vector<Num>{home, 3}));
  EXPECT_EQ(g->_ai_popfree(rival()), 3);

  // With the land tables full, no land is made and none is spoken of.
  g->plots = 999;
  g->review[1] = "";
  g->_ai_finish(rival(), task(settle));
  EXPECT_EQ(g->plots, 999);
  EXPECT_EQ(g->review[1], "");
}

TEST_F(RivalTaskFinish, TheTickFinishesTasksAsTheyRunOutAndOneRivalsFaultStopsNoOther) {
  g->plots = 1;  // a new game of two rivals, as the menu begins one
  g->init_rivals(2);
  Rival& first = g->rivals[0];
  Rival& second = g->rivals[1];
  first.seed = 12345;
  second.seed = 12345;
  // Neither thinks in these ticks, so only finished tasks move their seeds.
  first.think = 100;
  second.think = 100;
  g->gives[spare] = "[74%APPLE]";
  const Num second_home = 3;
  g->additem(second_home, "APPLE", -g->hasitem(second_home, "APPLE"));
  hold("APPLE", 0);

  // The first rival's tasks finish in list order, each with its own rebuilt generator.
  first.tasks = {task(spare), task(spare), task(spare)};
  first.tasks[0].time = 2;
  first.tasks[1].time = 1;
  first.tasks[2].time = 3;
  // A task whose job row is no row of the catalogue fails the second rival's share.
  RivalTask broken = task(0);
  broken.plot = second_home;
  broken.time = 1;
  RivalTask sound = broken;
  sound.job = spare;
  second.tasks = {broken, sound};

  g->ai_tick();
  EXPECT_EQ(first.tasks.size(), 2u);
  EXPECT_EQ(first.seed, 447342178);
  EXPECT_EQ(held("APPLE"), 1);  // the roll of 74
  EXPECT_EQ(second.tasks.size(), 1u);
  EXPECT_EQ(second.seed, 12345);
  std::ifstream log(g->app + "/debuglog.txt");
  std::stringstream text;
  text << log.rdbuf();
  EXPECT_NE(text.str().find("rival " + second.name +
                            " error: rival task of job row 0, not in the catalogue"),
            std::string::npos)
      << text.str();

  // The next finish rolls with the generator of the moved seed: 0.2373, a roll of 24.
  g->ai_tick();
  EXPECT_EQ(first.seed, 396970930);
  EXPECT_EQ(held("APPLE"), 2);
  g->ai_tick();
  EXPECT_TRUE(first.tasks.empty());
  EXPECT_EQ(first.finished, 3);
  EXPECT_EQ(second.tasks.size(), 0u);
  EXPECT_EQ(second.finished, 1);
  EXPECT_EQ(g->hasitem(second_home, "APPLE"), 1);
}

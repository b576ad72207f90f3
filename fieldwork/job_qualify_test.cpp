// Which jobs can start where: stage gates, surface and underground conditions, goblins,
// the cow perk and the items a job needs.
#include <gtest/gtest.h>

#include "fieldwork/testing/job_fixture.h"

namespace {

class Qualify : public JobFixture {
 protected:
  // Layer 1 is where jobqualify applies the goblin rule and lets a T= group pass; cell 5,5 has a
  // neighbour on each of the four sides it reads.
  int on_surface(int row, int a = 5, int b = 5) { return g->jobqualify(row, 1, a, b, 1); }
};

TEST_F(Qualify, StageGateOpensAtItsStage) {
  int later = addjob("Later", "[STAGE=6][TIMEx1]");
  int never = addjob("Assisting someone in need", "[STAGE=99]");
  // stagecheck searches the whole string for "STAGE=", so the gate counts behind another group
  // too. The rock added below leaves the stage as the one thing in question.
  int buried = addjob("Buried", "[ROCK][STAGE=4]");  // found anywhere in the string
  int free = addjob("Free", "[TIMEx1]");
  g->additem(1, "ROCK", 1);
  g->stage = 0;
  EXPECT_EQ(g->stagecheck(later), 0);
  EXPECT_EQ(g->stagecheck(free), 1);
  g->stage = 5;
  // Layer 0 skips the goblin rule, and a row without T= or D= never reads the cell, so 0,0 will
  // do.
  EXPECT_EQ(g->jobqualify(later, 1, 0, 0, 0), 0);
  EXPECT_EQ(g->jobqualify(buried, 1, 0, 0, 0), 1);
  g->stage = 6;
  EXPECT_EQ(g->jobqualify(later, 1, 0, 0, 0), 1);
  g->stage = 7;
  EXPECT_EQ(g->jobqualify(never, 1, 0, 0, 0), 0);
}

TEST_F(Qualify, SurfaceCodesMatchExactlyExceptGrass) {
  // A code matches on equality or when code plus cell truncates to 0: "0" takes 0.1 since 0 + 0.1
  // gives 0. The reverse, "0.1" on 0, has its own refusal. "5/" leaves the second code empty and
  // is judged as a single code. In "1/2/3/4" the third code is the remainder "3/4", which counts
  // as 3, so a 4 is refused.
  struct Case {
    const char* cond;
    double cell;
    int want;
  } cases[] = {
      {"T=3", 3, 1},
      {"T=3", 3.1, 0},
      {"T=0", 0, 1},
      {"T=0", 0.1, 1},
      {"T=0.1", 0.1, 1},
      {"T=0.1", 0, 0},
      {"T=31/48", 48, 1},
      {"T=31/48", 30, 0},
      {"T=2/4.1/14.3", 4.1, 1},
      {"T=2/4.1/14.3", 14.3, 1},
      {"T=2/4.1/14.3", 14, 0},
      {"T=1/2/3/4", 4, 0},
      {"T=1/2/3/4", 3, 1},
      {"T=5/", 5, 1},
  };
  for (const Case& c : cases) {
    int row = addjob("Cell job", std::string("[") + c.cond + "][TIMEx1]");
    g->tile[1][5][5] = c.cell;
    EXPECT_EQ(on_surface(row), c.want) << c.cond << " on " << c.cell;
    // The same cell is asked again on layer 2, where a T= group sets the result to 0 even if its
    // code matches.
    EXPECT_EQ(g->jobqualify(row, 1, 5, 5, 2), 0) << "no surface condition is met underground";
  }
}

TEST_F(Qualify, UndergroundCellsMustBeExposedAndReachable) {
  int tunnel = addjob("Tunnel into the dirt", "[D=1][TIMEx4]");
  int inspect = addjob("Inspect the mine", "[D=3][TIMEx1.25]");
  int vein = addjob("Mine", "[D=6.1][TIMEx1]");
  auto under = [&](int row) { return g->jobqualify(row, 1, 5, 5, 2); };
  g->dirt[1][5][5] = 1;
  EXPECT_EQ(under(tunnel), 0) << "dirt with no passage beside it";
  // 18 is one of the three passage values, with 2 and 3, and 5,6 shares a side with 5,5.
  g->dirt[1][5][6] = 18;
  EXPECT_EQ(under(tunnel), 1);
  g->dirt[1][5][6] = 0;
  g->dirt[1][4][4] = 3;
  EXPECT_EQ(under(tunnel), 0) << "a diagonal passage does not count";
  g->dirt[1][5][5] = 3;
  EXPECT_EQ(under(inspect), 1) << "a passage needs no neighbour";
  EXPECT_EQ(g->jobqualify(inspect, 1, 5, 5, 1), 0) << "not from the surface";
  // The sign takes part in the comparison: 6.1 differs from -6.1, so the row is refused although
  // the next line puts a passage beside the cell.
  g->dirt[1][5][5] = -6.1;
  g->dirt[1][5][4] = 2;
  EXPECT_EQ(under(vein), 0) << "an unexposed vein";
  g->dirt[1][5][5] = 6.1;
  EXPECT_EQ(under(vein), 1);
  // The layer test refuses D= on layer 1 alone. With layer 0 the code and the passage beside the
  // cell still have to fit.
  EXPECT_EQ(g->jobqualify(vein, 1, 5, 5, 0), 1) << "no layer, no layer rule";
}

TEST_F(Qualify, GoblinsBlockTheirCellAndItsSideNeighbours) {
  int braid = addjob("Braid twine", "[TIMEx1]");
  int attack = addjob("Send a knight to attack goblins", "[T=15][TIMEx1]");
  g->tile[1][5][5] = 15;
  EXPECT_EQ(on_surface(braid), 0);
  // The name gets the row past the goblin rule; its T=15 group must then match the cell as usual.
  EXPECT_EQ(on_surface(attack), 1);
  g->tile[1][5][4] = 15;
  EXPECT_EQ(on_surface(attack), 1) << "on a goblin cell the neighbours are not looked at";
  EXPECT_EQ(on_surface(braid, 5, 6), 0);
  EXPECT_EQ(on_surface(braid, 6, 6), 1) << "diagonals do not count";
  EXPECT_EQ(g->jobqualify(braid, 1, 5, 6, 2), 1) << "not underground";
  EXPECT_EQ(g->jobqualify(braid, 1, 5, 6, 0), 1) << "not without a layer";
  // Cell 1,1 has this goblin at b + 1, while its a - 1 and b - 1 neighbours are read at index 0.
  g->tile[1][1][2] = 15;
  EXPECT_EQ(on_surface(braid, 1, 1), 0) << "at the edge";
}

TEST_F(Qualify, ItemsAndPseudoItemsMustBeHeld) {
  int bricks = addjob("Build", "[BRICKx2][TIMEx1]");
  int buy = addjob("Buy", "[POPROOM][COINx100][ENERGYx10][OFFLINE]");
  int online = addjob("Chat", "[ONLINE]");
  // The n makes the needed count negative, so a land holding no rock already has enough.
  int negative = addjob("Odd", "[ROCKxn2]");
  // An empty group is still looked up as an item code and fails, whereas the empty string at the
  // end of this test never enters the loop.
  int empty = addjob("Broken", "[]");
  g->additem(1, "BRICK", 1);
  EXPECT_EQ(g->jobqualify(bricks, 1, 0, 0, 0), 0);
  g->additem(1, "BRICK", 1);
  EXPECT_EQ(g->jobqualify(bricks, 1, 0, 0, 0), 1);
  EXPECT_EQ(g->jobqualify(bricks, 2, 0, 0, 0), 0) << "another land's bricks do not count";
  g->gold[1] = 99;
  EXPECT_EQ(g->jobqualify(buy, 1, 0, 0, 0), 0);
  g->gold[1] = 100;
  EXPECT_EQ(g->jobqualify(buy, 1, 0, 0, 0), 1);
  // Gold and energy still suffice here, so the refusal comes from POPROOM once the population
  // reaches its maximum.
  g->pop[1] = g->maxpop[1];
  EXPECT_EQ(g->jobqualify(buy, 1, 0, 0, 0), 0);
  EXPECT_EQ(g->jobqualify(online, 1, 0, 0, 0), 0);
  EXPECT_EQ(g->jobqualify(negative, 1, 0, 0, 0), 1);
  EXPECT_EQ(g->jobqualify(empty, 1, 0, 0, 0), 0);
  EXPECT_EQ(g->jobqualify(addjob("Nothing needed", ""), 1, 0, 0, 0), 1);
}

TEST_F(Qualify, CowPerkForbidsSlaughteringCowsOnly) {
  int cow = addjob("Slaughter cow", "[TIMEx1]");
  int pig = addjob("Slaughter pig", "[TIMEx1]");
  EXPECT_EQ(g->jobqualify(cow, 2, 0, 0, 0), 1);
  // The perk is read at index 1 while the job is asked for land 2.
  g->perk2[1] = 7;
  EXPECT_EQ(g->jobqualify(cow, 2, 0, 0, 0), 0) << "the player's perk, whoever's land";
  EXPECT_EQ(g->jobqualify(pig, 2, 0, 0, 0), 1);
}

}  // namespace

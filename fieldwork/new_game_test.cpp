#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "game/testing/headless_game.h"
#include "landholds/testing/land_digest.h"

using landtest::board_text;
using landtest::fnv1a;
using landtest::goods_text;
using retrokit::Num;

// Golden first lands: the checksum is FNV-1a (64 bits) of board_text. The figures were worked
// out by a separate script that follows the land rules draw by draw, and agree with this
// generator; a game is reproducible from its seed only while they hold.
TEST(FirstLand, FixedSeedGivesAFixedLand) {
  struct Golden {
    std::uint32_t seed;
    int perk1, perk2;
    std::uint64_t boards;
    std::uint32_t end_state;
    std::string goods;
  };
  const Golden cases[] = {
      {654321, 0, 0, 15540703934738766407ull, 2529483, "CALFx1 CORNx1 GRAPESx1 "},
      {777, 13, 14, 1147152234643651670ull, 6293278,
       "COALx1 CORNx1 GRAPESx1 LOGx1 PIGLETx1 ROCKx2 S.AXEx1 "},
  };
  for (const Golden& c : cases) {
    HeadlessGame g;
    g->perk1[1] = c.perk1;
    g->perk2[1] = c.perk2;
    g->rng.set_state(c.seed);
    EXPECT_EQ(g->newplot(1, 1), 1);
    EXPECT_EQ(fnv1a(board_text(*g, 1)), c.boards) << board_text(*g, 1);
    EXPECT_EQ(g->rng.state(), c.end_state);
    EXPECT_EQ(goods_text(*g, 1), c.goods);
  }
}

TEST(FirstLand, WritesItsOwnRecordAndLeavesTheRest) {
  HeadlessGame g;
  g->plotbonus[1] = "[FISH5]";
  g->pop[1] = 7;
  g->energy[1] = 9;
  EXPECT_EQ(g->newplot(1, 1), 1);
  EXPECT_EQ(g->plot[1], "");
  EXPECT_EQ(g->plotowner[1], 0);
  EXPECT_EQ(g->pa[1], 1);
  EXPECT_EQ(g->protected_[1], 1);
  EXPECT_EQ(g->plotbonus[1], "[FISH5]");
  EXPECT_EQ(g->pop[1], 7);
  EXPECT_EQ(g->energy[1], 9);
  EXPECT_EQ(g->tile[1][5][5], 30);
  // The owner given is written, but the perks read are the player's.
  g->perk1[1] = 13;
  EXPECT_EQ(g->newplot(1, 1, 5), 2);
  EXPECT_EQ(g->plotowner[2], 5);
}

TEST(FirstLand, StartingGoodsNeverIncludeTheLaterLandsMakeUpGoods) {
  HeadlessGame g;
  for (std::uint32_t seed = 1; seed <= 150; ++seed) {
    g->plots = 0;
    g->items = 0;
    g->rng.set_state(seed * 6151);
    g->newplot(1, 1);
    int rows = 0;
    for (Num i = 1; i <= g->items; i += 1) {
      ++rows;
      for (const char* never :
           {"TWINE", "CLOTH", "CLAYPOT", "HONEY", "C.FISH", "BASKET", "MUSHROOM", "S.AXE"})
        EXPECT_NE(g->item[i], never) << seed;
    }
    EXPECT_EQ(rows, 3) << seed;  // a food, a cash crop and an animal
    for (int c = 1; c <= 10; ++c)
      for (int r = 1; r <= 10; ++r) ASSERT_LT(g->dirt[1][c][r], 0);
  }
}

TEST(NewGame, SetsUpLandOneForThePlayer) {
  HeadlessGame g;
  g->jobslist();
  g->plots = 3;
  g->items = 40;
  g->playseconds = 99999;
  g->stage = 5;
  g->players = 4;
  g->startusout();
  EXPECT_EQ(g->plots, 1);
  EXPECT_EQ(g->selected, 1);
  EXPECT_EQ(g->selecteda, 5);
  EXPECT_EQ(g->selectedb, 5);
  EXPECT_EQ(g->selectedc, 1);
  EXPECT_EQ(g->pop[1], 2);
  EXPECT_EQ(g->maxpop[1], 2);
  EXPECT_EQ(g->popfree[1], 2);
  EXPECT_EQ(g->plotowner[1], 1);
  EXPECT_EQ(g->energy[1], 150);
  EXPECT_EQ(g->players, 1);
  EXPECT_EQ(g->gold[1], 500);
  EXPECT_EQ(g->stage, 1);
  EXPECT_EQ(g->laststage, 1);
  EXPECT_EQ(g->playseconds, 0);
  EXPECT_EQ(g->autosavetick, 0);
  EXPECT_EQ(g->lands, 0);
  EXPECT_EQ(g->plot[1], "Homestead");
  EXPECT_EQ(g->items, 3);  // only the first land's goods
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(g->quest[1][k].rfind("Quest:", 0), 0u) << k;
}

TEST(NewGame, NothingOfTheClosedGameReachesTheNewOne) {
  HeadlessGame g;
  g->jobslist();
  g->startusout();
  // The closed game had tasks running, a bonus tag on land 1 and quests in hand.
  g->tasks = 2;
  for (int i = 1; i <= 2; ++i) {
    g->task[i] = 1;
    g->tasktime[i] = 90;
    g->taskplot[i] = 1;
    g->taskvar3[i] = "Old land";
  }
  g->plotbonus[1] = "[FISH5]";
  const std::string old_quest = g->quest[1][1];
  g->plots = 0;  // closing the game from the main menu
  g->startusout();
  EXPECT_EQ(g->tasks, 0);
  EXPECT_EQ(g->tasktime[1], 0);
  EXPECT_EQ(g->tasktime[2], 0);
  EXPECT_EQ(g->taskvar3[1], "");
  EXPECT_EQ(g->plotbonus[1], "");
  EXPECT_NE(g->quest[1][1], old_quest);
}

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "game/testing/headless_game.h"
#include "landholds/testing/draws.h"
#include "landholds/testing/land_digest.h"

using landtest::board_text;
using landtest::fnv1a;
using landtest::goods_of;
using landtest::goods_text;
using retrokit::Num;

namespace {

int count_kind(Game& g, int t, int kind) {
  int n = 0;
  for (int c = 1; c <= 10; ++c)
    for (int r = 1; r <= 10; ++r) n += std::floor(g.tile[t][c][r].dbl()) == kind;
  return n;
}

}  // namespace

// Golden lands: from a fixed state of the sequence the generator always makes the same land.
// The checksum is FNV-1a (64 bits) of board_text; it and the goods and end states were worked
// out by a separate script that follows the land rules draw by draw, and agree with this
// generator.
TEST(LandGenerator, FixedSeedGivesAFixedLand) {
  struct Golden {
    std::uint32_t seed;
    int perk1, perk2;
    std::uint64_t boards;
    std::uint32_t end_state;
    std::string goods;
  };
  const Golden cases[] = {
      {123456, 0, 0, 2573338309087165571ull, 11762708,
       "APPLEx6 BASKETx1 CALFx1 FLOWERSx1 S.AXEx1 TWINEx4 "},
      {4242, 14, 0, 16302122094731384266ull, 15741748, "APPLEx6 C.FISHx4 CALFx1 TWINEx4 WHEATx1 "},
  };
  for (const Golden& c : cases) {
    HeadlessGame g;
    g->plots = 1;  // a later land, as when the player settles
    g->perk1[1] = c.perk1;
    g->perk2[1] = c.perk2;
    g->rng.set_state(c.seed);
    EXPECT_EQ(g->newplot_server(1, 0, "Brook", 1), 2);
    EXPECT_EQ(fnv1a(board_text(*g, 2)), c.boards) << board_text(*g, 2);
    EXPECT_EQ(g->rng.state(), c.end_state);
    EXPECT_EQ(goods_text(*g, 2), c.goods);
  }
}

TEST(LandGenerator, WritesTheRecordAndHidesTheUnderground) {
  HeadlessGame g;
  g->plots = 4;
  g->plotbonus[5] = "[FISH5]";
  EXPECT_EQ(g->newplot_server(1, 1, "Northreach"), 5);
  EXPECT_EQ(g->plots, 5);
  EXPECT_EQ(g->plot[5], "Northreach");
  EXPECT_EQ(g->plotowner[5], 1);
  EXPECT_EQ(g->protected_[5], 1);
  EXPECT_EQ(g->pa[5], 0);
  EXPECT_EQ(g->plotbonus[5], "");
  EXPECT_EQ(g->pop[5], 2);
  EXPECT_EQ(g->maxpop[5], 2);
  EXPECT_EQ(g->popfree[5], 2);
  EXPECT_EQ(g->tile[5][5][5], 30);
  for (int c = 1; c <= 10; ++c)
    for (int r = 1; r <= 10; ++r) EXPECT_LT(g->dirt[5][c][r], 0) << c << "," << r;
}

// Over many seeds: every land has a pond, apple trees or beehives, and the goods that make up
// for missing features follow the features the land got.
TEST(LandGenerator, GoodsFollowTheFeatures) {
  HeadlessGame g;
  for (std::uint32_t seed = 1; seed <= 120; ++seed) {
    g->rng.set_state(seed * 7919);
    const int t = static_cast<int>(g->newplot_server(1, 0, "Land").whole_value());
    const bool pond = count_kind(*g, t, 1) > 0;
    const bool apples = count_kind(*g, t, 4) > 0;
    const bool bees = count_kind(*g, t, 7) > 0;
    ASSERT_TRUE(pond || apples || bees) << seed;
    auto goods = goods_of(*g, t);
    int twine = 2;
    if (!pond && !apples) twine += 2;
    if (!apples && !bees) twine += 2;
    if (!pond && !bees) twine += 2;
    EXPECT_EQ(goods["TWINE"], twine) << seed;
    EXPECT_EQ(goods["HONEY"], (!pond && !apples) ? 2 : 0) << seed;
    EXPECT_EQ(goods["C.FISH"], (!apples && !bees) ? 4 : 0) << seed;
    EXPECT_EQ(goods["BASKET"], (!pond && !bees) ? 1 : 0) << seed;
  }
}

TEST(LandGenerator, PondPerkGivesWaterAndSandButNoTreesOfFruitOrHives) {
  HeadlessGame g;
  g->perk2[1] = 14;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    g->rng.set_state(seed * 104729);
    const int t = static_cast<int>(g->newplot_server(1, 0, "Land").whole_value());
    EXPECT_GT(count_kind(*g, t, 1), 0);
    EXPECT_GE(count_kind(*g, t, 22), 8);
    EXPECT_EQ(count_kind(*g, t, 4) + count_kind(*g, t, 7), 0);
  }
}

TEST(LandGenerator, RefusesALandPastTheTables) {
  HeadlessGame g;
  g->plots = 999;
  const auto before = g->rng.state();
  EXPECT_EQ(g->newplot_server(1, 0, "Too far"), 0);
  EXPECT_EQ(g->plots, 999);
  EXPECT_EQ(g->rng.state(), before);
  EXPECT_EQ(g->items, 0);
  g->plots = 998;
  EXPECT_EQ(g->newplot_server(1, 0, "Last"), 999);
}

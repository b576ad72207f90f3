/*
 * Checks the two land-cell searches and the reveal on a headless game, both by the cells they
 * return or change and by the generator draws they use up. The draws matter because one too many
 * or too few would shift every later random result from the same state.
 */
#include <gtest/gtest.h>

#include "game/testing/headless_game.h"
#include "landholds/testing/draws.h"

using retrokit::KoRandom;
using retrokit::Num;
using testdraws::fill_board;
using testdraws::taken;

TEST(FirstLandSearch, FindsTheOnlyFittingCellWithoutALimit) {
  HeadlessGame g;
  fill_board(g->tile, 1, 2);
  g->tile[1][3][7] = 0.1;
  fill_board(g->dirt, 1, -1);
  g->dirt[1][9][2] = 1;
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(g->findmegrass(1, 4, 4), std::make_pair(3, 7));
    EXPECT_EQ(g->findmedirt(1, 0, 0), std::make_pair(9, 2));
  }
}

TEST(FirstLandSearch, ABoardWithNoFittingCellGivesNothingAndDrawsNothing) {
  HeadlessGame g;
  fill_board(g->tile, 1, 30);
  fill_board(g->dirt, 1, 4);
  g->dirt[1][0][0] = 1;  // the ring is never searched
  const auto before = g->rng.state();
  EXPECT_EQ(g->findmegrass(1, 5, 5), std::make_pair(0, 0));
  EXPECT_EQ(g->findmedirt(1, 5, 5), std::make_pair(0, 0));
  EXPECT_EQ(g->rng.state(), before);
}

TEST(Expose, RevealsABoardCellOnly) {
  struct Case {
    int a, b;
    Num before, after;
  };
  // Only the sign flips, so -6.1 keeps its fraction and an already positive 3 stays. Columns or
  // rows 0 and 11 lie just outside the board's 1 to 10 and keep their -1.
  const Case cases[] = {{3, 4, -1, 1},  {3, 4, -6.1, 6.1}, {3, 4, -3, 3},  {3, 4, 3, 3},
                        {0, 4, -1, -1}, {11, 4, -1, -1},   {3, 0, -1, -1}, {3, 11, -1, -1}};
  for (const Case& c : cases) {
    HeadlessGame g;
    g->dirt[2][c.a][c.b] = c.before;
    const auto before = g->rng.state();
    g->expose(2, c.a, c.b);
    EXPECT_EQ(g->dirt[2][c.a][c.b], c.after) << c.a << "," << c.b;
    EXPECT_EQ(g->rng.state(), before);  // no fault 2: never a draw
  }
}

TEST(Expose, ThePlayersFaultLeavesOneRevealInTen) {
  HeadlessGame g;
  g->fault[1] = 2;
  // The first roll decides: 1 leaves the cell hidden, 2 to 10 open it.
  const auto stays =
      testdraws::state_where([](KoRandom& r) { return testdraws::roll(r, 10) == 1; });
  const auto opens =
      testdraws::state_where([](KoRandom& r) { return testdraws::roll(r, 10) != 1; });
  g->dirt[5][2][2] = -4;
  g->rng.set_state(stays);
  g->expose(5, 2, 2);
  EXPECT_EQ(g->dirt[5][2][2], -4);
  EXPECT_EQ(taken(stays, g->rng.state()), 1);
  g->rng.set_state(opens);
  g->expose(5, 2, 2);
  EXPECT_EQ(g->dirt[5][2][2], 4);
  g->expose(5, 2, 2);  // an exposed cell still costs its draw
  EXPECT_EQ(taken(opens, g->rng.state()), 2);
  // Column 0 returns before the fault is looked at, so no draw is made even with fault 2.
  const auto edge = g->rng.state();
  g->expose(5, 0, 2);
  EXPECT_EQ(g->rng.state(), edge);
}

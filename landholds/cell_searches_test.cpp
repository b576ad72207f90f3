/*
 * Checks the random cell searches on boards filled so that one cell at most can fit, and counts
 * draws by comparing the generator's state before and after. The number and order of draws matter
 * as much as the cell, because the whole game shares one sequence.
 */
#include <gtest/gtest.h>

#include "game/testing/headless_game.h"
#include "landholds/testing/draws.h"

using retrokit::Num;
using testdraws::fill_board;

TEST(BoundedSearch, FindsTheOnlyFittingCellAndTestsTheWholeCode) {
  struct Case {
    bool surface;
    Num code;
    bool fits;
  };
  const Case cases[] = {{true, 0, true},   {true, 0.1, true}, {true, 1, false},
                        {true, 2, false},  {true, 30, false}, {false, 1, true},
                        {false, 4, false}, {false, 8, false}, {false, -1, false}};
  // Codes are rounded down before the test, so 0.1 is still grass. The fillers, 2 and 4, never
  // fit, which leaves cell 3, 7 as the only possible find.
  for (const Case& c : cases) {
    HeadlessGame g;
    fill_board(g->tile, 1, 2);
    fill_board(g->dirt, 1, 4);
    (c.surface ? g->tile : g->dirt)[1][3][7] = c.code;
    const auto found = c.surface ? g->_findmegrass(1) : g->_findmedirt(1);
    const PlotsMixin::Cell want = c.fits ? PlotsMixin::Cell{3, 7} : PlotsMixin::Cell{0, 0};
    EXPECT_EQ(found, want) << c.surface << " " << c.code.dbl();
  }
}

TEST(BoundedSearch, GivesUpAfterExactly2000Draws) {
  HeadlessGame g;
  fill_board(g->tile, 1, 2);
  const auto before = g->rng.state();
  EXPECT_EQ(g->_findmegrass(1), (PlotsMixin::Cell{0, 0}));
  EXPECT_EQ(testdraws::taken(before, g->rng.state()), 2000);
  // An all-hidden underground has no plain dirt either.
  fill_board(g->dirt, 1, -1);
  EXPECT_EQ(g->_findmedirt(1), (PlotsMixin::Cell{0, 0}));
}

TEST(BoundedSearch, AFirstHitCostsTwoDraws) {
  HeadlessGame g;  // every cell of a fresh board is grass
  const auto before = g->rng.state();
  const auto found = g->_findmegrass(1);
  EXPECT_EQ(testdraws::taken(before, g->rng.state()), 2);
  // A second generator set to the saved state repeats the same two draws; the first is the column.
  retrokit::KoRandom r;
  r.set_state(before);
  const int c = testdraws::roll(r, 10);
  EXPECT_EQ(found, (PlotsMixin::Cell{c, testdraws::roll(r, 10)}));
}

TEST(GoblinSpot, KeepsOffTheSidesOfBuildings) {
  HeadlessGame g;
  g->tile[1][5][5] = 30;
  bool diagonal_seen = false;
  // The building and its four sides leave 95 cells, each due about 31 times in 3000 searches, so
  // the diagonal one is sure enough to turn up.
  for (int i = 0; i < 3000; ++i) {
    const auto cell = g->findmegoblinspot(1);
    ASSERT_NE(cell, (PlotsMixin::Cell{0, 0}));
    for (const auto& bad : {PlotsMixin::Cell{5, 5}, PlotsMixin::Cell{4, 5}, PlotsMixin::Cell{6, 5},
                            PlotsMixin::Cell{5, 4}, PlotsMixin::Cell{5, 6}})
      ASSERT_NE(cell, bad);
    diagonal_seen = diagonal_seen || cell == PlotsMixin::Cell{4, 4};
  }
  EXPECT_TRUE(diagonal_seen);
}

// Both ends, 30 and 50, count as buildings. The code is compared without rounding, so 50.1 is
// already outside.
TEST(GoblinSpot, ABuildingIsACodeFrom30To50) {
  const std::pair<Num, bool> cases[] = {
      {30, false}, {50, false}, {23, true}, {24, true}, {50.1, true}};
  for (const auto& [neighbour, fits] : cases) {
    HeadlessGame g;
    fill_board(g->tile, 1, 2);
    g->tile[1][1][4] = 0;  // at the edge: its left neighbour is the ring
    g->tile[1][2][4] = neighbour;
    const auto want = fits ? PlotsMixin::Cell{1, 4} : PlotsMixin::Cell{0, 0};
    EXPECT_EQ(g->findmegoblinspot(1), want) << neighbour.dbl();
  }
}

// The exposure test: a passage at the cell or directly beside it, on the shown land only.
#include <gtest/gtest.h>

#include "boardpaint/testing/drawn_board.h"
#include "retrokit/errors.h"

namespace {

TEST(Exposure, APassageAtTheCellOrBesideItExposesIt) {
  struct Case {
    const char* what;
    int z, w;  // where the code is put; the cell tested is (5, 5), or (1, 1) below
    double code;
    int exposed;
  } cases[] = {
      {"a tunnel at the cell", 5, 5, 3, 1}, {"an exit above", 5, 4, 2, 1},
      {"an exit below", 5, 6, 2, 1},        {"a tunnel left", 4, 5, 3, 1},
      {"a tunnel right", 6, 5, 3.0, 1},     {"a tunnel only diagonally", 6, 6, 3, 0},
      {"a hidden exit", 5, 4, -2, 0},       {"itself a hidden tunnel", 5, 5, -3, 0},
      {"a tunnel variant", 5, 4, 3.1, 0},   {"a storage cache", 5, 4, 18, 0},
  };
  for (const Case& c : cases) {
    DrawnBoard board(100, 100);
    board.game.dirt[1][c.z][c.w] = c.code;
    EXPECT_EQ(board.game.isexposed(1, 5, 5), c.exposed) << c.what;
  }

  // The land argument is not read, and the ring beyond the board's edge never passes.
  DrawnBoard board(100, 100);
  board.game.selected = 2;
  board.game.dirt[2][1][2] = 2;
  EXPECT_EQ(board.game.isexposed(1, 1, 1), 1);
  EXPECT_EQ(board.game.isexposed(2, 10, 10), 0);
  EXPECT_THROW(board.game.isexposed(2, 0, 5), retrokit::IndexError);
  EXPECT_THROW(board.game.isexposed(2, 5, 11), retrokit::IndexError);
}

}  // namespace

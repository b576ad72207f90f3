// Presses of the mouse on the drawn board.
#include <SDL.h>
#include <gtest/gtest.h>

#include "game/testing/canvas_host.h"

using Heard = std::vector<std::string>;

namespace {

// A started game on a canvas of a chosen size, with every surface cell of the shown land set by
// hand so that the spoken text is known.
struct Board {
  Board(int w, int h) : host(w, h), game(host) {
    game.enablesapi = 1;
    game.jobslist();
    game.startusout();
    for (int x = 1; x <= 10; ++x)
      for (int y = 1; y <= 10; ++y) game.tile[game.selected][x][y] = 0;
    // The one cell that is not 0; the tests expect its code to be spoken as Trees.
    game.tile[game.selected][3][2] = 2;
    // Drops whatever the setup made heard, so the first press reports only its own speech.
    host.transcript.clear();
  }
  // Presses, and gives the cursor cell and what was heard.
  std::pair<std::pair<int, int>, Heard> press(int x, int y, int button = 1, int shift = 0) {
    game.form_mousedown(button, shift, x, y);
    Heard heard = host.transcript;
    host.transcript.clear();
    return {{static_cast<int>(game.selecteda.whole_value()),
             static_cast<int>(game.selectedb.whole_value())},
            heard};
  }
  // Declared before game, because members are built in this order and game is constructed from
  // host.
  CanvasHost host;
  Game game;
};

}  // namespace

TEST(MousePress, MovesTheCursorToTheCellUnderThePointer) {
  struct Case {
    int graphics, x, y;
    int a, b;
  } cases[] = {
      {1, 250, 100, 3, 2},
      {1, 999, 639, 10, 10},
      {1, 0, 40, 1, 1},
      {3, 250, 100, 3, 2},
      // Square cells, centred: column 1 starts at x = 200.
      {2, 250, 100, 1, 2},
      {2, 799, 99, 10, 1},
      // Beside the board one way, the other way still moves.
      {2, 150, 100, 5, 2},
      {2, 800, 100, 5, 2},
      {1, 250, 20, 3, 5},
  };
  // At 1000 by 640 a row is (640 - 40) / 10 = 60 high and a stretched column is 100 wide, so x 250
  // gives floor(2.5) + 1 = 3 and y 100 gives floor(60 / 60) + 1 = 2. In mode 2 a column is 60 wide
  // as well, and x 250 gives floor(50 / 60) + 1 = 1.
  for (const Case& c : cases) {
    Board board(1000, 640);
    board.game.graphics = c.graphics;
    // Button 2 with shift 1 must act just like a plain press.
    auto [cell, heard] = board.press(c.x, c.y, 2, 1);
    EXPECT_EQ(cell, std::make_pair(c.a, c.b))
        << "mode " << c.graphics << " at " << c.x << "," << c.y;
    // The cell is spoken once, even when only one axis hit the board.
    EXPECT_EQ(heard.size(), 1u);
  }
}

TEST(MousePress, SpeaksTheCellAndListsItsJobsWithoutOpeningAMenu) {
  Board board(1000, 640);
  board.game.graphics = 1;
  // Emptied first, so that rows found afterwards must come from the press.
  board.game.list2.clear();
  auto [cell, heard] = board.press(250, 100);
  EXPECT_EQ(heard, (Heard{"SAY 0 C 2 Trees."}));
  EXPECT_FALSE(board.game.list2.items.empty());
  EXPECT_EQ(board.game.cycletype, 0);

  // The same cell on the other layer is read from different codes, so the Trees set on the surface
  // are not named.
  board.game.selectedc = 2;
  std::tie(cell, heard) = board.press(250, 100);
  EXPECT_EQ(heard, (Heard{"SAY 0 C 2 Unknown."}));
}

TEST(MousePress, DoesNothingInAMenuWithoutABoardOrWithoutRoomForOne) {
  {
    Board board(1000, 640);
    board.game.graphics = 1;
    board.game.cycletype = 1;
    // The cursor starts on 5, 5, so this pair with nothing heard means the press was ignored.
    EXPECT_EQ(board.press(250, 100), std::make_pair(std::make_pair(5, 5), Heard{}));
    board.game.cycletype = 0;
    board.game.graphics = 0;
    EXPECT_EQ(board.press(250, 100), std::make_pair(std::make_pair(5, 5), Heard{}));
  }
  // A window no taller than the banner strip has no rows to press on.
  for (int graphics : {1, 2, 3}) {
    // These heights make rows of 0, -1 and -4 pixels, and the handler returns before it divides by
    // them.
    for (int height : {40, 30, 0}) {
      Board board(1000, height);
      board.game.graphics = graphics;
      EXPECT_EQ(board.press(250, 20), std::make_pair(std::make_pair(5, 5), Heard{}))
          << graphics << " " << height;
    }
  }
}

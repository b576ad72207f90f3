// Full redraws: a fixed first land seen in every display mode, the banner, the frame handed
// to the host, a canvas too small for a board, and the redraw after a resize.
#include <gtest/gtest.h>

#include "boardpaint/testing/drawn_board.h"

namespace {

const KoColor BACKGROUND(6, 6, 6);
const KoColor WHITE(255, 255, 255);

int count_in(SDL_Surface* s, int x1, int y1, int x2, int y2, const KoColor& c) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += pixel_at(s, x, y) == c;
  return n;
}

// The first land of seed 654321: trees at (1, 1), swamp at (1, 10), the storehouse under the
// cursor at (5, 5), every underground cell still hidden; three item rows, no task.
struct FirstLand : DrawnBoard {
  FirstLand() : DrawnBoard(1000, 640) {
    game.jobslist();
    game.rng.set_state(654321);
    game.startusout();
    game.lastchat = "Game has begun on a random plot of land.";
  }
};

TEST(ScreenRedraw, AFixedFirstLandInEveryDisplayMode) {
  FirstLand land;
  Game& g = land.game;
  SDL_Surface* canvas = land.canvas();
  // 1000 by 640: cells of 100 by 60 over the full width, or squares of 60 from x 200.
  struct Case {
    int graphics;
    KoColor trees, swamp, storehouse, cursor_edge;
  } cases[] = {
      {1, {20, 150, 20}, {100, 100, 50}, {200, 180, 100}, {55, 75, 155}},
      {2, sheet_colour(3, 0), sheet_colour(1, 8), sheet_colour(0, 10), WHITE},
      {3, sheet_colour(3, 0), sheet_colour(1, 8), sheet_colour(0, 10), WHITE},
  };
  for (const Case& c : cases) {
    g.graphics = c.graphics;
    g.drawscreen();
    const bool square = c.graphics == 2;
    const int x1 = square ? 230 : 50;   // the middle of column 1
    const int x5 = square ? 470 : 450;  // and of column 5
    const int left5 = square ? 440 : 400;
    EXPECT_EQ(land.at(x1, 75), c.trees) << "mode " << c.graphics;
    EXPECT_EQ(land.at(x1, 630), c.swamp) << "mode " << c.graphics;
    EXPECT_EQ(land.at(x5, 320), c.storehouse) << "mode " << c.graphics;
    EXPECT_EQ(land.at(left5, 320), c.cursor_edge) << "mode " << c.graphics;
    // The item panel lists the three goods of the new land only beside the square board.
    EXPECT_EQ(count_in(canvas, 50, 60, 199, 120, WHITE) > 30, square) << "mode " << c.graphics;
    EXPECT_EQ(land.at(999, 400) == BACKGROUND, square) << "mode " << c.graphics;
    // The banner: the last message in white over the background, rows 0 to 40.
    EXPECT_GT(count_in(canvas, 5, 0, 400, 40, WHITE), 100);
    EXPECT_EQ(land.at(999, 20), BACKGROUND);
    EXPECT_EQ(g.form.font_size, 12);
  }

  // Display off: the banner alone.
  g.graphics = 0;
  g.drawscreen();
  EXPECT_EQ(count_in(canvas, 0, 41, 999, 639, BACKGROUND), 1000 * 599);
  EXPECT_GT(count_in(canvas, 5, 0, 400, 40, WHITE), 100);

  // The underground: every cell hidden, and the cursor marked with the inverse of dirt's
  // colour in mode 1.
  g.selectedc = 2;
  g.graphics = 1;
  g.drawscreen();
  EXPECT_EQ(land.at(450, 320), KoColor(0, 0, 0));
  EXPECT_EQ(land.at(400, 320), KoColor(155, 185, 215));
}

TEST(ScreenRedraw, EachRedrawHandsOneFrameToTheHost) {
  FirstLand land;
  const int before = land.host.presents;
  land.game.drawscreen();
  EXPECT_EQ(land.host.presents, before + 1);
}

TEST(ScreenRedraw, ATinyCanvasDrawsWithoutFailing) {
  for (int height : {1, 40, 41}) {
    FirstLand land;
    Game& g = land.game;
    land.host.resize(1, height);
    g.tasks = 1;
    g.task[1] = 1;
    g.tasktime[1] = 100;
    for (int layer : {1, 2}) {
      g.selectedc = layer;
      for (int mode : {0, 1, 2, 3}) {
        g.graphics = mode;
        EXPECT_NO_THROW(g.drawscreen()) << "height " << height << " mode " << mode;
      }
    }
  }
}

TEST(ScreenRedraw, AResizeRedrawsTheBannerAndTheBoardAtOnce) {
  FirstLand land;
  Game& g = land.game;
  g.graphics = 1;
  land.host.resize(800, 440);  // a new, black canvas
  g.form_resize();
  // Cells of 80 by 40 now; the storehouse fills cell (5, 5) from x 320, y 200.
  EXPECT_EQ(land.at(360, 230), KoColor(200, 180, 100));
  EXPECT_EQ(land.at(799, 20), BACKGROUND);
  EXPECT_GT(count_in(land.canvas(), 5, 0, 400, 40, WHITE), 100);
}

}  // namespace

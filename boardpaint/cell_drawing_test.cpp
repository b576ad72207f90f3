// Drawing single cells: where each lies in every display mode, how its look is painted (block
// or sprite, outline, cursor mark, label), the underground's hidden cells and the tunnels.
#include <gtest/gtest.h>

#include <string>

#include "boardpaint/testing/drawn_board.h"

namespace {

const KoColor BACKGROUND(6, 6, 6);
const KoColor BLACK(0, 0, 0);
const KoColor WHITE(255, 255, 255);
const KoColor GRASS(80, 220, 80);

struct Box {
  int x1, y1, x2, y2;
  friend bool operator==(const Box& a, const Box& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
  }
  friend std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "(" << b.x1 << ", " << b.y1 << ") to (" << b.x2 << ", " << b.y2 << ")";
  }
};

// Every pixel that is no longer the background.
Box drawn_box(SDL_Surface* s) {
  Box box{s->w, s->h, -1, -1};
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      if (pixel_at(s, x, y) == BACKGROUND) continue;
      box = Box{std::min(box.x1, x), std::min(box.y1, y), std::max(box.x2, x), std::max(box.y2, y)};
    }
  }
  return box;
}

// How many pixels of the colour lie in the rectangle, both corners included.
int count_in(SDL_Surface* s, const Box& r, const KoColor& c) {
  int n = 0;
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) n += pixel_at(s, x, y) == c;
  return n;
}

TEST(CellDrawing, EachCellLiesWhereTheDisplayModePutsIt) {
  struct Case {
    int w, h, graphics, z, row;
    Box box;
  } cases[] = {
      {1920, 1000, 1, 1, 1, {0, 40, 191, 135}},
      {1920, 1000, 1, 10, 10, {1728, 904, 1919, 999}},
      {1920, 1000, 3, 10, 10, {1728, 904, 1919, 999}},
      {1920, 1000, 2, 1, 1, {480, 40, 575, 135}},
      {1920, 1000, 2, 10, 10, {1344, 904, 1439, 999}},
      // Cells of 136.6 by 64.8 pixels: edges are cut to whole pixels only when drawn.
      {1366, 688, 1, 3, 4, {273, 234, 408, 298}},
      {1366, 688, 3, 3, 4, {273, 234, 408, 298}},
      {1366, 688, 2, 3, 4, {488, 234, 552, 298}},
      // A canvas narrower than the square board: the outer columns reach past its edges.
      {800, 1000, 2, 1, 1, {0, 40, 15, 135}},
  };
  for (const Case& c : cases) {
    DrawnBoard board(c.w, c.h);
    board.game.graphics = c.graphics;
    board.game.selecteda = 0;  // no cursor mark
    board.game.drawtile(1, c.z, c.row);
    EXPECT_EQ(drawn_box(board.canvas()), c.box)
        << c.w << "x" << c.h << " mode " << c.graphics << " cell " << c.z << "," << c.row;
  }
}

TEST(CellDrawing, BlocksSpritesOutlinesAndTheCursorMark) {
  // 1000 by 640: cells of 100 by 60 in modes 1 and 3; cell (2, 3) spans x 100..199, y 160..219.
  DrawnBoard board(1000, 640);
  Game& g = board.game;
  g.selecteda = 2;
  g.selectedb = 3;
  const Box label{101, 160, 150, 175};
  struct Case {
    int graphics;
    bool cursor;
    KoColor inside, edge;
  } cases[] = {
      {1, false, GRASS, BLACK},
      {1, true, GRASS, KoColor(175, 35, 175)},
      {3, false, sheet_colour(0, 0), BLACK},
      {3, true, sheet_colour(0, 0), WHITE},
  };
  for (const Case& c : cases) {
    board.clear();
    g.graphics = c.graphics;
    g.drawtile(1, 2, c.cursor ? 3 : 4);
    const int top = c.cursor ? 160 : 220;
    EXPECT_EQ(board.at(150, top + 40), c.inside) << "mode " << c.graphics;
    EXPECT_EQ(board.at(100, top + 40), c.edge) << "mode " << c.graphics;
    EXPECT_EQ(board.at(199, top + 59), c.edge) << "mode " << c.graphics;
    // The label "Grass" is printed in the outline's colour from one pixel inside the corner.
    const Box at{label.x1, top, label.x2, top + 15};
    EXPECT_GT(count_in(board.canvas(), at, c.edge), 10) << "mode " << c.graphics;
    EXPECT_EQ(g.form.fill_style, 0);
  }

  // A code no row takes keeps the fill colour the canvas holds, and shows no sprite or label.
  g.graphics = 3;
  g.tile[1][2][4] = 29.9;
  g.form.fill_color = KoColor(1, 2, 3);
  board.clear();
  g.drawtile(1, 2, 4);
  EXPECT_EQ(board.at(150, 260), KoColor(1, 2, 3));
  EXPECT_EQ(count_in(board.canvas(), Box{101, 221, 198, 278}, BLACK), 0);
}

TEST(CellDrawing, TheLookOfEachCodeIsPaintedFromItsRow) {
  struct Case {
    int layer;
    double code;
    KoColor fill;
    int column, row;  // sprite square
  } cases[] = {
      {1, 0.1, GRASS, 1, 0},           {1, 4.1, {120, 50, 20}, 0, 1},
      {1, 17, {50, 50, 70}, 1, 2},     {1, 10.3, {200, 200, 200}, 2, 3},
      {1, 49.5, {255, 140, 90}, 1, 9}, {2, 0.5, BLACK, 0, 13},
      {2, 6.1, {190, 120, 70}, 3, 16}, {2, 18, {200, 80, 100}, 2, 18},
  };
  for (const Case& c : cases) {
    DrawnBoard board(1000, 640);
    Game& g = board.game;
    g.selectedc = c.layer;
    (c.layer == 1 ? g.tile : g.dirt)[1][7][7] = c.code;
    for (int mode : {1, 3}) {
      g.graphics = mode;
      g.drawtile(1, 7, 7);
      EXPECT_EQ(board.at(650, 430), mode == 1 ? c.fill : sheet_colour(c.column, c.row))
          << "layer " << c.layer << " code " << c.code << " mode " << mode;
    }
  }
}

TEST(CellDrawing, HiddenUndergroundCellsAreBlackUnknownBlocks) {
  DrawnBoard board(1000, 640);
  Game& g = board.game;
  g.selectedc = 2;
  g.dirt[1][5][5] = -5;  // hidden coal under the cursor
  g.dirt[1][6][5] = -14;
  const Box cursor_label{401, 280, 460, 295};  // x, y of cell (5, 5) plus 1, 0
  struct Case {
    int graphics, z;
    KoColor edge;
    bool label_shows;
  } cases[] = {
      // Mode 1 marks the cursor with the inverse of the hidden kind's colour, not of black.
      {1, 5, KoColor(230, 230, 230), true},
      {3, 5, WHITE, true},
      {3, 6, BLACK, false},
  };
  for (const Case& c : cases) {
    board.clear();
    g.graphics = c.graphics;
    g.drawtile(1, c.z, 5);
    const int left = (c.z - 1) * 100;
    EXPECT_EQ(board.at(left + 50, 310), BLACK) << "mode " << c.graphics << " column " << c.z;
    EXPECT_EQ(board.at(left, 310), c.edge) << "mode " << c.graphics << " column " << c.z;
    // "Unknown" shows in the cursor's colour; elsewhere it is black on black.
    const Box label{cursor_label.x1 + left - 400, 280, cursor_label.x2 + left - 400, 295};
    const int label_ink = count_in(board.canvas(), label, c.edge);
    if (c.label_shows) {
      EXPECT_GT(label_ink, 10) << "mode " << c.graphics;
    } else {
      EXPECT_EQ(label_ink, 60 * 16) << "mode " << c.graphics;
    }
  }
}

TEST(CellDrawing, ATunnelJoinsTheTunnelsAndExitsBesideIt) {
  struct Case {
    const char* what;
    int z, w;
    // Codes to the left, right, above and below; 1 is dirt. Off the board reads the ring's 0.
    double left, right, above, below;
    int column, row;  // -1: no sprite, a block in the tunnel's colour
  } cases[] = {
      {"all four sides", 5, 5, 3, 3, 3, 3, 3, 13},
      {"only above", 5, 5, 1, 1, 3, 1, 0, 14},
      {"left and right", 5, 5, 3, 3, 1, 1, 0, 15},
      {"an exit below", 5, 5, 1, 1, 1, 2, 1, 14},
      {"read back as reals", 5, 5, 3.0, 1, 2.0, 1, 5, 14},
      {"only dirt", 5, 5, 1, 1, 1, 1, -1, -1},
      {"a storage cache", 5, 5, 18, 1, 1, 1, -1, -1},
      {"hidden passages", 5, 5, -3, -2, 1, 1, -1, -1},
      {"the left edge", 1, 5, 0, 3, 1, 1, 3, 14},
      {"the bottom right corner", 10, 10, 3, 0, 3, 0, 5, 14},
  };
  for (const Case& c : cases) {
    DrawnBoard board(1000, 640);
    Game& g = board.game;
    g.selectedc = 2;
    g.graphics = 3;
    auto& dirt = g.dirt[1];
    dirt[c.z][c.w] = 3;
    if (c.z > 1) dirt[c.z - 1][c.w] = c.left;
    if (c.z < 10) dirt[c.z + 1][c.w] = c.right;
    if (c.w > 1) dirt[c.z][c.w - 1] = c.above;
    if (c.w < 10) dirt[c.z][c.w + 1] = c.below;
    g.drawtile(1, c.z, c.w);
    const KoColor expected = c.column < 0 ? KoColor(200, 140, 80) : sheet_colour(c.column, c.row);
    EXPECT_EQ(board.at((c.z - 1) * 100 + 50, 40 + (c.w - 1) * 60 + 40), expected) << c.what;

    // Mode 1 draws no tunnel sprites at all.
    g.graphics = 1;
    g.drawtile(1, c.z, c.w);
    EXPECT_EQ(board.at((c.z - 1) * 100 + 50, 40 + (c.w - 1) * 60 + 40), KoColor(200, 140, 80))
        << c.what;
  }

  // A hidden tunnel takes the tunnel row but no sprite, and is painted as a hidden cell.
  DrawnBoard board(1000, 640);
  board.game.selectedc = 2;
  board.game.graphics = 3;
  board.game.dirt[1][5][5] = -3;
  board.game.dirt[1][4][5] = 3;
  board.game.drawtile(1, 5, 5);
  EXPECT_EQ(board.at(450, 320), BLACK);
}

TEST(CellDrawing, NothingIsDrawnWithoutALandOrABoard) {
  for (int layer : {1, 2}) {
    DrawnBoard board(1000, 640);
    board.game.selectedc = layer;
    board.game.plots = 0;
    board.game.drawtile(1, 5, 5);
    board.game.plots = 1;
    board.game.graphics = 0;
    board.game.drawtile(1, 5, 5);
    board.game.drawtile2(1, 5, 5);
    EXPECT_EQ(count_color(board.canvas(), BACKGROUND), 1000 * 640);
  }
  // The land argument is not read: the shown land is drawn.
  DrawnBoard board(1000, 640);
  board.game.graphics = 1;
  board.game.drawtile(5, 1, 1);
  EXPECT_EQ(board.at(50, 70), GRASS);
}

}  // namespace

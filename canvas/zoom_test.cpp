/*
 * Checks cell centres and zoom rectangles against fixed pixel figures, then the inputs that give
 * no rectangle, then the bounds over a sweep of canvases, modes, levels and cells. A zoom
 * rectangle is built around the centre that tile_center gives, so a change in the cell geometry
 * shows in both tables of figures. The functions keep no state, so the tests may run in any order.
 */
#include "canvas/zoom.h"

#include <gtest/gtest.h>

namespace {

TEST(TileCenterTest, CellsOfA1920By1000Canvas) {
  struct Case {
    int graphics, a, b;
    double x, y;
  };
  // Rows are (1000 - 40) / 10 = 96 high. Mode 2 also makes columns 96 wide, starting at 480, so
  // column 5 centres at 480 + 4.5 * 96 = 912; the other modes have columns 192 wide.
  const Case cases[] = {
      {2, 5, 5, 912.0, 472.0},
      {2, 1, 1, 528.0, 88.0},
      {1, 1, 1, 96.0, 88.0},
      {3, 10, 10, 1824.0, 952.0},
  };
  for (const Case& c : cases) {
    const TileCenter t = tile_center(1920, 1000, c.graphics, c.a, c.b);
    EXPECT_DOUBLE_EQ(t.x, c.x) << c.graphics << " " << c.a << "," << c.b;
    EXPECT_DOUBLE_EQ(t.y, c.y) << c.graphics << " " << c.a << "," << c.b;
  }
}

TEST(ZoomViewRectTest, RectanglesAroundTheCursorCell) {
  struct Case {
    int cw, ch, graphics, a, b, level;
    ZoomRect expected;
  };
  // At level 1 the size is 1920 / 1.5 by 960 / 1.5, or 1280 by 640, and around the centre (912,
  // 472) that puts the corner at (272, 152).
  const Case cases[] = {
      {1920, 1000, 2, 5, 5, 1, {272, 152, 1280, 640}},
      {1920, 1000, 2, 5, 5, 3, {612, 322, 600, 300}},
      {1920, 1000, 2, 1, 1, 1, {0, 40, 1280, 640}},  // pushed against the edge and the banner
      {1920, 1000, 2, 1, 1, 5, {391, 40, 274, 137}},
      {1920, 1000, 2, 10, 10, 5, {1255, 863, 274, 137}},
      {1920, 1000, 1, 1, 1, 5, {0, 40, 274, 137}},
      {1920, 1000, 0, 5, 5, 2, {428, 254, 872, 436}},
      {1920, 51, 2, 5, 5, 5, {822, 44, 274, 1}},  // one pixel of board left after the zoom
      {20, 1000, 2, 1, 1, 5, {0, 40, 2, 137}},    // narrower than the square board: x0 < 0
      {1920, 1000, 2, 1000000, -1000000, 5, {1646, 40, 274, 137}},  // off the board: clamped
  };
  for (const Case& c : cases) {
    const auto r = zoom_view_rect(c.cw, c.ch, c.graphics, c.a, c.b, c.level);
    ASSERT_TRUE(r.has_value()) << c.cw << "x" << c.ch << " level " << c.level;
    EXPECT_EQ(*r, c.expected) << c.cw << "x" << c.ch << " cell " << c.a << "," << c.b << " got "
                              << r->x << "," << r->y << "," << r->w << "," << r->h;
  }
}

TEST(ZoomViewRectTest, NoneForLevelsOutOfRangeAndCanvasesTooSmall) {
  // Width 19 and height 50 are each one pixel short of the smallest canvas accepted, 20 by 51, and
  // level 6 is ZOOM_MAX + 1.
  const int cases[][3] = {
      {1920, 1000, 0}, {1920, 1000, 6}, {1920, 1000, -1}, {19, 1000, 3},
      {1920, 50, 3},   {0, 0, 3},       {-20, -5, 3},     {1920, -1000000, 5},
  };
  for (const auto& c : cases)
    EXPECT_FALSE(zoom_view_rect(c[0], c[1], 2, 5, 5, c[2])) << c[0] << "x" << c[1] << " " << c[2];
}

TEST(ZoomViewRectTest, AlwaysInsideTheCanvasBelowTheBanner) {
  // On 800 by 2000 the square board starts at x0 = -580, and 20 by 51 still leaves a 2 by 1
  // rectangle at level 5.
  const int sizes[][2] = {{1920, 1000}, {20, 51}, {800, 2000}, {3000, 300}, {21, 61}};
  for (const auto& s : sizes)
    for (int graphics = 0; graphics <= 3; ++graphics)
      for (int level = 1; level <= ZOOM_MAX; ++level)
        for (int a = 1; a <= 10; ++a)
          for (int b = 1; b <= 10; ++b) {
            const auto r = zoom_view_rect(s[0], s[1], graphics, a, b, level);
            // Must stop the test here, since the lines below dereference the optional.
            ASSERT_TRUE(r);
            EXPECT_GE(r->x, 0);
            EXPECT_LE(r->x + r->w, s[0]);
            EXPECT_GE(r->y, BANNER_H);
            EXPECT_LE(r->y + r->h, s[1]);
          }
}

}  // namespace

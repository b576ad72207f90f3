// The review log through the game object.
#include <gtest/gtest.h>

#include <string>

#include "game/testing/headless_game.h"

namespace {

void fill(Game& g, int lines) {
  for (int n = 1; n <= lines; ++n) g.intoreview("line " + std::to_string(n));
}

}  // namespace

// A repeated report is stored again, not merged: after the third call the two equal lines stand at
// 2 and 3.
TEST(ReviewLog, NewestFirstWithEmptyPositionsBehind) {
  HeadlessGame g;
  g->intoreview("Rival sold 3 rocks.");
  EXPECT_EQ(g->review[1], "Rival sold 3 rocks.");
  EXPECT_EQ(g->review[2], "");
  EXPECT_EQ(g->review[999], "");
  g->intoreview("Rival sold 3 rocks.");
  g->intoreview("A raid failed.");
  EXPECT_EQ(g->review[1], "A raid failed.");
  EXPECT_EQ(g->review[2], "Rival sold 3 rocks.");
  EXPECT_EQ(g->review[3], "Rival sold 3 rocks.");
}

TEST(ReviewLog, EmptyLineChangesNothing) {
  HeadlessGame g;
  fill(*g, 3);
  // A position above 1 would move to 3 if the empty line were counted as a report.
  g->reviewingpast = 2;
  g->intoreview("");
  EXPECT_EQ(g->review[1], "line 3");
  EXPECT_EQ(g->review[4], "");
  EXPECT_EQ(g->reviewingpast, retrokit::Num(2));
}

TEST(ReviewLog, KeepsThe999NewestLines) {
  HeadlessGame g;
  fill(*g, 999);
  EXPECT_EQ(g->review[999], "line 1");
  g->intoreview("line 1000");
  EXPECT_EQ(g->review[1], "line 1000");
  EXPECT_EQ(g->review[999], "line 2");
  EXPECT_EQ(g->review[0], "");
}

TEST(ReviewLog, PlayerLookingBackStaysOnTheLineHeard) {
  // Position before, position after, and the position (before the new line) of the line heard
  // after it; 0 when the player is not looking back.
  struct Case {
    int before;
    int after;
    int heard_was;
  } cases[] = {{0, 0, 0}, {2, 3, 2}, {5, 6, 5}, {998, 999, 998}, {999, 999, 998}};
  for (const Case& c : cases) {
    HeadlessGame g;
    // A full log is needed for the last case: at 999 the position cannot grow, so the player hears
    // what was at 998 before.
    fill(*g, 999);
    g->reviewingpast = c.before;
    const std::string heard = g->review[c.heard_was];
    g->intoreview("news");
    EXPECT_EQ(g->reviewingpast, retrokit::Num(c.after)) << "from " << c.before;
    if (c.after > 0) {
      EXPECT_EQ(g->review[c.after], heard) << "from " << c.before;
    }
  }
  HeadlessGame g;
  fill(*g, 4);
  g->reviewingpast = 1;
  g->intoreview("news");
  EXPECT_EQ(g->reviewingpast, retrokit::Num(1));
  EXPECT_EQ(g->review[1], "news");
}

/*
 * Adds lists of rectangles to a KoAreas one by one, then checks the parts left: their number, that
 * none overlap, and that they hold each added rectangle. The last check sums shared pixels, so it
 * relies on the parts being apart: an overlap would count twice.
 */
#include "canvas/ko_area.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

long long covered(const std::vector<KoArea>& parts) {
  long long sum = 0;
  // Widened before multiplying, so a large area cannot overflow int.
  for (const KoArea& a : parts) sum += static_cast<long long>(a.w) * a.h;
  return sum;
}

bool apart(const std::vector<KoArea>& parts) {
  for (std::size_t i = 0; i < parts.size(); ++i)
    for (std::size_t j = i + 1; j < parts.size(); ++j)
      if (!parts[i].met(parts[j]).empty()) return false;
  return true;
}

// Areas drawn far apart stay apart; what overlaps merges; past the most kept, the closest
// merge; and whatever is added, every pixel added is still held, with no part overlapping.
TEST(KoAreas, KeepsAFewRectanglesApartThatHoldEverythingAdded) {
  struct Case {
    const char* name;
    std::vector<KoArea> added;
    std::size_t parts;
  };
  // In the chain, the last area spans x 5 to 24 and so meets both earlier ones, at 0 to 9 and 20
  // to 29.
  const Case cases[] = {
      {"both side panels", {{1440, 41, 480, 959}, {0, 41, 481, 959}}, 2},
      {"rows inside a panel", {{0, 41, 481, 959}, {5, 60, 100, 19}, {5, 80, 90, 19}}, 1},
      {"a label over the next cell", {{480, 40, 96, 96}, {481, 40, 150, 19}, {576, 40, 96, 96}}, 1},
      {"a chain merged by the last", {{0, 0, 10, 10}, {20, 0, 10, 10}, {5, 5, 20, 2}}, 1},
      {"empty ones", {{0, 0, 0, 10}, {3, 3, 5, 0}}, 0},
      {"twenty cells", {}, KoAreas::MOST},
  };
  for (const Case& c : cases) {
    std::vector<KoArea> added = c.added;
    // An empty list that expects parts stands for a generated grid, five cells across and four
    // down with 50-pixel gaps: i = 7 lands at (200, 100).
    if (added.empty() && c.parts) {
      for (int i = 0; i < 20; ++i) added.push_back(KoArea{100 * (i % 5), 100 * (i / 5), 50, 50});
    }
    KoAreas areas;
    for (const KoArea& a : added) areas.add(a);
    EXPECT_EQ(areas.parts().size(), c.parts) << c.name;
    EXPECT_TRUE(apart(areas.parts())) << c.name;
    for (const KoArea& a : added) {
      if (a.empty()) continue;
      long long inside = 0;
      for (const KoArea& p : areas.parts()) inside += covered({p.met(a)});
      EXPECT_EQ(inside, static_cast<long long>(a.w) * a.h) << c.name;
    }
  }
}

}  // namespace

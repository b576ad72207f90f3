// The rivals' play pinned: a late game of five rivals run for a few hundred ticks ends in the
// same state on every build, so a change that alters a single choice or draw is seen.
#include <gtest/gtest.h>

#include "game/testing/headless_game.h"
#include "rivalmind/testing/late_rival_game.h"

TEST(RivalPinned, ALateGameOfFiveRivalsPlaysTheSameEveryTime) {
  HeadlessGame g;
  latetest::make_late_rival_game(*g);
  std::vector<std::uint64_t> prints;
  for (int tick = 1; tick <= 400; ++tick) {
    g->timer1_timer();
    if (tick == 1 || tick % 100 == 0) prints.push_back(latetest::rivals_fingerprint(*g));
  }
  EXPECT_EQ(prints, (std::vector<std::uint64_t>{11883409431103708714ull, 14490432060512664133ull,
                                                11509131043884253693ull, 13741922531838676252ull,
                                                11960437062676788670ull}));
}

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
  EXPECT_EQ(prints, (std::vector<std::uint64_t>{18159928334345843171ull, 2644309411810496566ull,
                                                2126435309834394726ull, 3440080143855514689ull,
                                                2206859956794710847ull}));
}

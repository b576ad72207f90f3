// Each rival's random stream: fixed by its seed on every build, moved on by one seed draw per
// use whatever the user drew, and apart from the game's own sequence.
#include "rivalmind/rival_random.h"

#include <gtest/gtest.h>

#include "game/testing/headless_game.h"
#include "retrokit/errors.h"

namespace {

struct Vector {
  std::uint64_t seed;
  std::int64_t next_seed;
  double real;
};

}  // namespace

TEST(RivalRandom, SeedsGiveTheFixedSeedAndRealDraws) {
  const Vector vectors[] = {{12345, 447342178, 0.7326852754516092},
                            {1, 144272510, 0.5692038748222122}};
  for (const Vector& v : vectors) {
    RivalRandom rng(v.seed);
    EXPECT_EQ(rng.whole(1, 1000000000), v.next_seed) << v.seed;
    EXPECT_EQ(rng.real(), v.real) << v.seed;
  }
}

TEST(RivalRandom, RangesOutsideWhatOneWordServesAreErrors) {
  RivalRandom rng(7);
  EXPECT_THROW(rng.below(0), retrokit::ValueError);
  EXPECT_THROW(rng.below(0x100000000u), retrokit::ValueError);
  EXPECT_THROW(rng.whole(5, 4), retrokit::ValueError);
  for (int i = 0; i < 200; ++i) {
    const std::int64_t n = rng.whole(-2, 2);
    ASSERT_GE(n, -2);
    ASSERT_LE(n, 2);
  }
  EXPECT_EQ(rng.below(1), 0u);
}

TEST(RivalStream, EachUseRebuildsFromTheSeedAndMovesItOnByOneDraw) {
  HeadlessGame g;
  const std::uint32_t game_state = g->rng.state();
  Rival a, b;
  a.seed = b.seed = 12345;
  RivalRandom from_a = g->_rival_rng(a);
  RivalRandom from_b = g->_rival_rng(b);
  EXPECT_EQ(a.seed, 447342178);
  EXPECT_EQ(b.seed, a.seed);
  EXPECT_EQ(from_a.real(), 0.7326852754516092);
  EXPECT_EQ(from_b.real(), 0.7326852754516092);

  // What a user draws does not move the seeds that follow.
  for (int i = 0; i < 10; ++i) from_a.real();
  for (int use = 0; use < 5; ++use) {
    g->_rival_rng(a);
    g->_rival_rng(b).real();
    ASSERT_EQ(a.seed, b.seed);
    ASSERT_GE(a.seed, 1);
    ASSERT_LE(a.seed, 1000000000);
  }
  EXPECT_EQ(g->rng.state(), game_state);
}

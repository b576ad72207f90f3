/*
 * Holds the generator to exact states and draws: the sequence from a fresh start, reseeding by a
 * negative argument, mixing in a seed, and the whole period. Draws are compared with plain
 * equality because a 24-bit state divided by 2^24 is exact in a double. A last test checks the
 * range and precision of the clock reading.
 */
#include "retrokit/random.h"

#include <gtest/gtest.h>

#include <limits>

#include "retrokit/errors.h"

namespace retrokit {
namespace {

TEST(KoRandom, FreshGeneratorDrawsTheFixedSequence) {
  KoRandom r;
  const struct {
    std::uint32_t state;
    double value;
  } draws[] = {
      {11837123, 0.7055475115776062}, {8949370, 0.5334240198135376},
      {9722709, 0.5795186161994934},  {4858052, 0.289562463760376},
      {5065847, 0.30194801092147827}, {12997982, 0.7747400999069214},
  };
  for (const auto& d : draws) {
    EXPECT_EQ(r.rnd(), d.value);
    EXPECT_EQ(r.state(), d.state);
  }
  // 0 (and negative zero) repeats the last draw without stepping.
  EXPECT_EQ(r.rnd(0.0), 0.7747400999069214);
  EXPECT_EQ(r.rnd(-0.0), 0.7747400999069214);
  EXPECT_EQ(r.state(), 12997982u);
  // A positive argument or NaN acts like none.
  KoRandom a, b;
  // Both generators step once per line, so each comparison is between draws at the same position.
  EXPECT_EQ(a.rnd(5), b.rnd());
  EXPECT_EQ(a.rnd(0.3), b.rnd());
  EXPECT_EQ(a.rnd(std::numeric_limits<double>::quiet_NaN()), b.rnd());
}

TEST(KoRandom, NegativeArgumentReseedsFromItsSinglePrecisionPattern) {
  KoRandom r;
  r.rnd();
  // The single -1 has the pattern 0xBF800000; adding its top byte and keeping 24 bits gives
  // 0x8000BF, and one step leads to 0x395886.
  EXPECT_EQ(r.rnd(-1), 0.2240070104598999);
  EXPECT_EQ(r.state(), 0x395886u);
  EXPECT_EQ(r.rnd(-0.5), 0.7240070104598999);
  EXPECT_EQ(r.state(), 0xB95886u);

  KoRandom tiny;  // -1e-50 rounds to negative zero: pattern 0x80000000, state 0x80
  KoRandom from80;
  from80.set_state(0x80);
  EXPECT_EQ(tiny.rnd(-1e-50), from80.rnd());

  KoRandom inf;  // negative infinity is accepted: pattern 0xFF800000
  KoRandom fromInf;
  fromInf.set_state(0x8000FF);
  EXPECT_EQ(inf.rnd(-std::numeric_limits<double>::infinity()), fromInf.rnd());

  KoRandom big;
  // Moves off the start state, so that a reset by the failing call would show.
  big.rnd();
  const std::uint32_t before = big.state();
  EXPECT_THROW(big.rnd(-1e39), OverflowError);
  EXPECT_EQ(big.state(), before);
  EXPECT_NO_THROW(big.rnd(-3.4e38));
}

TEST(KoRandom, RandomizeMixesTheSeedIntoBits8To23) {
  KoRandom r;
  r.randomize(42);
  // As a double, 42 has the high word 0x40450000; its halves combine to 0x4045, which lands above
  // a low byte of 0.
  EXPECT_EQ(r.state(), 0x404500u);

  // The second round must repeat the first: rnd(-1) replaces the whole state, including the low
  // byte 0x86 that randomize keeps.
  for (int round = 0; round < 2; ++round) {
    r.rnd(-1);
    r.randomize(42);
    EXPECT_EQ(r.state(), 0x404586u);
    EXPECT_EQ(r.rnd(), 0.907809317111969);
    EXPECT_EQ(r.rnd(), 0.6110868453979492);
    EXPECT_EQ(r.rnd(), 0.16818541288375854);
  }

  r.set_state(0x123456);
  r.randomize(0.0);
  EXPECT_EQ(r.state(), 0x56u);

  // The clock reading at 12:34:56.5.
  KoRandom t;
  t.randomize(45296.5);
  // The high word of 45296.5 is 0x40E61E10, and 0x40E6 xor 0x1E10 is 0x5EF6.
  EXPECT_EQ(t.state(), 0x5EF600u);
  EXPECT_EQ(t.rnd(), 0.9950677752494812);
  EXPECT_EQ(t.rnd(), 0.6336132287979126);
  EXPECT_EQ(t.rnd(), 0.3727009892463684);
}

TEST(KoRandom, FullPeriodNeverReachesOne) {
  KoRandom r;
  double largest = 0;
  std::uint32_t zero_at = 0;
  // Counting from 1 leaves zero_at = 0 free to mean that no zero has been drawn yet.
  for (std::uint32_t i = 1; i <= 16777216u; ++i) {
    const double v = r.rnd();
    if (v > largest) largest = v;
    if (v == 0.0 && zero_at == 0) zero_at = i;
  }
  EXPECT_EQ(r.state(), KoRandom::kStartState);
  EXPECT_EQ(zero_at, 6488064u);
  EXPECT_EQ(largest, 16777215.0 / 16777216.0);
}

TEST(KoTimer, SecondsSinceMidnightAtSinglePrecision) {
  const double t = ko_timer();
  EXPECT_GE(t, 0.0);
  // The bound is inclusive because singles near 86400 are 1/128 apart, so the last moments of a
  // day can round up to it.
  EXPECT_LE(t, 86400.0);
  EXPECT_EQ(t, static_cast<double>(static_cast<float>(t)));
}

}  // namespace
}  // namespace retrokit

#pragma once
// RivalRandom: the random stream of one rival. A rival's whole random state is one saved
// seed, so the stream must replay the same on every build: the engine is MT19937 (its output
// is fixed by the C++ standard) seeded with the reference init_by_array, and the draws below
// are built from its 32-bit words by hand, never by std::uniform_*_distribution, whose output
// differs between standard libraries.
#include <array>
#include <cstdint>
#include <vector>

class RivalRandom {
 public:
  // Seeded with the seed's 32-bit words, least significant first (0 is the one word 0).
  explicit RivalRandom(std::uint64_t seed);
  // Seeded from the machine's entropy, so that every call starts a different stream.
  static RivalRandom unpredictable();

  // The engine's next 32-bit word.
  std::uint32_t next_word();
  // A real in [0, 1) with 53 random bits: (a * 2^26 + b) / 2^53, a and b the top 27 and 26
  // bits of the next two words.
  double real();
  // A whole number from 0 to n - 1 (n from 1 to 2^32 - 1): the top bits of n's bit length of
  // the next word, drawn again while they are n or more. Fails with ValueError outside that.
  std::uint32_t below(std::uint64_t n);
  // A whole number from low to high, both included, by below().
  std::int64_t whole(std::int64_t low, std::int64_t high);

 private:
  struct Unseeded {};
  explicit RivalRandom(Unseeded);
  void init_genrand(std::uint32_t s);
  void init_by_array(const std::vector<std::uint32_t>& key);
  void twist();

  static constexpr int N = 624;
  std::array<std::uint32_t, N> mt_{};
  int mti_ = N + 1;
};

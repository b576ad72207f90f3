// The rivals' random stream: MT19937 with the reference seeding by key array, and the real
// and range draws made from its words.
#include "rivalmind/rival_random.h"

#include <random>

#include "retrokit/errors.h"

namespace {

constexpr int M = 397;
constexpr std::uint32_t kMatrixA = 0x9908b0dfu;
constexpr std::uint32_t kUpperMask = 0x80000000u;
constexpr std::uint32_t kLowerMask = 0x7fffffffu;

}  // namespace

// The seed is cut into 32-bit words, lowest first, and high zero words are dropped: 0x100000002
// gives the key {2, 1}. The loop body runs at least once, so seed 0 still gives the one word that
// init_by_array needs.
RivalRandom::RivalRandom(std::uint64_t seed) {
  std::vector<std::uint32_t> key;
  do {
    key.push_back(static_cast<std::uint32_t>(seed & 0xffffffffu));
    seed >>= 32;
  } while (seed != 0);
  init_by_array(key);
}

RivalRandom RivalRandom::unpredictable() {
  std::random_device entropy;
  const std::uint64_t high = entropy();
  return RivalRandom((high << 32) | entropy());
}

void RivalRandom::init_genrand(std::uint32_t s) {
  mt_[0] = s;
  for (mti_ = 1; mti_ < N; ++mti_) {
    const std::uint32_t prev = mt_[mti_ - 1];
    mt_[mti_] = 1812433253u * (prev ^ (prev >> 30)) + static_cast<std::uint32_t>(mti_);
  }
}

RivalRandom::RivalRandom(Unseeded) {}

void RivalRandom::init_by_array(const std::vector<std::uint32_t>& key) {
  // Every seeding by key starts from the same state; it is made once.
  static const std::array<std::uint32_t, N> start = [] {
    // The seeding constructor would call init_by_array again while this static is still being
    // made, so the unseeded one is used here.
    RivalRandom made{Unseeded()};
    made.init_genrand(19650218u);
    return made.mt_;
  }();
  mt_ = start;
  const int length = static_cast<int>(key.size());
  int i = 1;
  int j = 0;
  // The longer of state and key sets the rounds, so every key word is mixed in and a short key is
  // repeated.
  for (int k = N > length ? N : length; k > 0; --k) {
    const std::uint32_t prev = mt_[i - 1];
    mt_[i] = (mt_[i] ^ ((prev ^ (prev >> 30)) * 1664525u)) + key[j] + static_cast<std::uint32_t>(j);
    ++i;
    ++j;
    // Word 0 takes the last word's value before i returns to 1, because the next round reads mt_[i
    // - 1].
    if (i >= N) {
      mt_[0] = mt_[N - 1];
      i = 1;
    }
    if (j >= length) j = 0;
  }
  for (int k = N - 1; k > 0; --k) {
    const std::uint32_t prev = mt_[i - 1];
    mt_[i] = (mt_[i] ^ ((prev ^ (prev >> 30)) * 1566083941u)) - static_cast<std::uint32_t>(i);
    ++i;
    if (i >= N) {
      mt_[0] = mt_[N - 1];
      i = 1;
    }
  }
  mt_[0] = 0x80000000u;  // the first word is never all zero bits
  // Marks the state as used up, so the first next_word twists before it hands out a word.
  mti_ = N;
}

void RivalRandom::twist() {
  auto mixed = [](std::uint32_t upper, std::uint32_t lower, std::uint32_t far) {
    const std::uint32_t y = (upper & kUpperMask) | (lower & kLowerMask);
    return far ^ (y >> 1) ^ ((y & 1u) ? kMatrixA : 0u);
  };
  int k = 0;
  for (; k < N - M; ++k) mt_[k] = mixed(mt_[k], mt_[k + 1], mt_[k + M]);
  // From here the far word wraps round to the front and is one already renewed in this pass, so
  // the words must be renewed in rising order.
  for (; k < N - 1; ++k) mt_[k] = mixed(mt_[k], mt_[k + 1], mt_[k + M - N]);
  mt_[N - 1] = mixed(mt_[N - 1], mt_[0], mt_[M - 1]);
  mti_ = 0;
}

std::uint32_t RivalRandom::next_word() {
  if (mti_ >= N) twist();
  std::uint32_t y = mt_[mti_++];
  y ^= (y >> 11);
  y ^= (y << 7) & 0x9d2c5680u;
  y ^= (y << 15) & 0xefc60000u;
  y ^= (y >> 18);
  return y;
}

// Joins 27 and 26 bits into a 53-bit fraction, at least 0 and below 1. Each call takes two words,
// the high part first.
double RivalRandom::real() {
  const std::uint32_t a = next_word() >> 5;
  const std::uint32_t b = next_word() >> 6;
  return (a * 67108864.0 + b) * (1.0 / 9007199254740992.0);
}

// Draws from 0 to n - 1 without bias by redrawing values that are too large. For n = 6 three bits
// are kept, and 6 or 7 is drawn again, so the number of words taken varies. Even n = 1 takes at
// least one word.
std::uint32_t RivalRandom::below(std::uint64_t n) {
  if (n < 1 || n > 0xffffffffu) throw retrokit::ValueError("range of a rival draw out of bounds");
  int bits = 0;
  while ((n >> bits) != 0) ++bits;
  for (;;) {
    const std::uint32_t r = next_word() >> (32 - bits);
    if (r < n) return r;
  }
}

std::int64_t RivalRandom::whole(std::int64_t low, std::int64_t high) {
  if (high < low) throw retrokit::ValueError("empty range of a rival draw");
  // Unsigned arithmetic keeps the span from overflowing. From -3 to 2 the span is 5, and below(6)
  // adds 0 to 5 to the low end. A range of 2^32 values or more makes below throw.
  const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + below(span + 1));
}

// A rival's own generator: rebuilt from the seed its record carries, which moves on by the
// generator's first draw, so the seeds of a rival depend only on how often it was asked.
#include "game/game.h"
#include "retrokit/numbers.h"

namespace {

constexpr std::int64_t kHighestSeed = 1000000000;

// The seed's magnitude: a seed read from a damaged saved game may be negative.
std::uint64_t seed_bits(const retrokit::Num& seed) {
  const std::int64_t s = retrokit::vint(seed).whole_value();
  return s < 0 ? 0 - static_cast<std::uint64_t>(s) : static_cast<std::uint64_t>(s);
}

}  // namespace

RivalRandom AIMixin::_rival_rng(Rival& r) {
  RivalRandom rng(seed_bits(r.seed));
  r.seed = rng.whole(1, kHighestSeed);
  return rng;
}

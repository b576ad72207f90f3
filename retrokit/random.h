#pragma once
// KoRandom: the game's one 24-bit random sequence. Games are reproducible from a seed, so
// the step, the reseed and the seed mixer are exact.
#include <cstdint>
#include <optional>

namespace retrokit {

class KoRandom {
 public:
  static constexpr std::uint32_t kStartState = 327680;

  // Next draw in [0, 1). A negative number reseeds from its single-precision pattern first;
  // 0 repeats the last draw without stepping; anything else acts like no argument.
  double rnd(std::optional<double> number = std::nullopt);
  // Mixes a value (default: the clock, ko_timer) into bits 8 to 23 of the state.
  void randomize(std::optional<double> value = std::nullopt);

  std::uint32_t state() const { return state_; }
  void set_state(std::uint32_t s) { state_ = s & 0xFFFFFFu; }

 private:
  double step();
  std::uint32_t state_ = kStartState;
};

// Seconds since local midnight with the fraction of the current second, at single precision.
double ko_timer();
// The same reading for a time of day given in seconds since local midnight: a host with a clock
// of its own (a test's fake one) seeds the game through it.
double ko_timer(double seconds_since_midnight);
// Seconds since local midnight now, by the system's clock and time zone, with fraction.
double local_seconds_now();

}  // namespace retrokit

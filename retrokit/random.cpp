#include "retrokit/random.h"

#include <sys/time.h>

#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>

#include "retrokit/errors.h"

namespace retrokit {

namespace {
constexpr std::uint32_t kMask = 0xFFFFFFu;
constexpr double kModulus = 16777216.0;
}  // namespace

double KoRandom::step() {
  state_ = (state_ * 16598013u + 12820163u) & kMask;
  return state_ / kModulus;
}

double KoRandom::rnd(std::optional<double> number) {
  if (!number) return step();
  double n = *number;
  if (n < 0) {
    // The largest magnitude that still rounds to a finite single; beyond it the conversion
    // would overflow, which must fail before the state changes. -inf itself is accepted.
    constexpr double kLimit = 340282356779733661637539395458142568448.0;  // 2^128 - 2^103
    if (std::isfinite(n) && -n >= kLimit) throw OverflowError("rnd: argument too large");
    float f = static_cast<float>(n);
    std::uint32_t p;
    std::memcpy(&p, &f, sizeof p);
    state_ = (p + (p >> 24)) & kMask;
    return step();
  }
  if (n == 0) return state_ / kModulus;
  return step();
}

void KoRandom::randomize(std::optional<double> value) {
  double v = value ? *value : ko_timer();
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  std::uint32_t high = static_cast<std::uint32_t>(bits >> 32);
  std::uint32_t mix = ((high >> 16) ^ (high & 0xFFFFu)) & 0xFFFFu;
  state_ = (state_ & 0xFFu) | (mix << 8);
}

double local_seconds_now() {
  // One reading for both parts, so the fraction belongs to the same second.
  timeval tv{};
  gettimeofday(&tv, nullptr);
  std::time_t now = tv.tv_sec;
  std::tm local{};
  localtime_r(&now, &local);
  double whole = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
  return whole + tv.tv_usec / 1e6;
}

double ko_timer(double seconds_since_midnight) {
  return static_cast<double>(static_cast<float>(seconds_since_midnight));
}

double ko_timer() {
  return ko_timer(local_seconds_now());
}

}  // namespace retrokit

#pragma once
// FakeClock: a host clock that stands still until something sleeps on it (or a test moves it
// on), so waits, ticks and the game's seed are the same on every run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

#include "game/host.h"

class FakeClock : public HostClock {
 public:
  // The time of day at the start, in seconds since local midnight (noon by default).
  explicit FakeClock(double start_of_day = 12 * 3600.0) : start_of_day_(start_of_day) {}

  std::uint64_t ticks_ms() override { return now_ms_; }
  // Moves time on by what was asked for, then lets the owner act at the new time.
  void sleep_ms(int ms) override {
    if (ms > 0) now_ms_ += static_cast<std::uint64_t>(ms);
    if (on_sleep) on_sleep();
  }
  // Time moves on to when the owner's next input is due, or by max_ms when that is later or
  // there is none, as a real wait would end at the input; then the owner acts.
  void wait_for_input(int max_ms) override {
    std::uint64_t until = now_ms_ + static_cast<std::uint64_t>(max_ms > 0 ? max_ms : 0);
    if (next_input_ms) {
      if (std::optional<std::uint64_t> at = next_input_ms())
        until = std::max(now_ms_, std::min(until, *at));
    }
    now_ms_ = until;
    if (on_sleep) on_sleep();
  }
  double local_seconds() override {
    return std::fmod(start_of_day_ + static_cast<double>(now_ms_) / 1000.0, 86400.0);
  }

  void advance(std::uint64_t ms) { now_ms_ += ms; }
  std::function<void()> on_sleep;
  // When the owner's next input comes, if it knows; a wait for input ends then.
  std::function<std::optional<std::uint64_t>()> next_input_ms;

 private:
  double start_of_day_;
  std::uint64_t now_ms_ = 0;
};

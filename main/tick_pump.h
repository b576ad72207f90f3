#pragma once
// TickPump: fires the game's one-second tick when it is due. A late firing is not caught up
// (the next one is due a full interval after it), a failing one is not repeated, and a pump
// that arrives while the tick runs (the tick speaks, and speaking pumps) does nothing.
#include <cmath>
#include <cstdint>
#include <functional>

#include "game/host.h"

class TickPump {
 public:
  // The clock starts counting towards the first firing now.
  void start(std::uint64_t now_ms) { last_ms_ = now_ms; }
  // Calls tick when enabled and at least interval_ms have passed since the last firing.
  // An error of the tick passes on to the caller; the firing still counts.
  void pump(HostClock& clock, bool enabled, double interval_ms, const std::function<void()>& tick);
  bool ticking() const { return in_tick_; }
  // When the last firing started.
  std::uint64_t fired_ms() const { return last_ms_; }
  // When the next firing is due, on the clock pump is given.
  std::uint64_t due_ms(double interval_ms) const {
    return last_ms_ + static_cast<std::uint64_t>(std::ceil(interval_ms > 0 ? interval_ms : 0));
  }

 private:
  std::uint64_t last_ms_ = 0;
  bool in_tick_ = false;
};

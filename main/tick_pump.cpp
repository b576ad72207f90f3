/*
 * Fires tick once the clock is an interval past the last firing.
 */
#include "main/tick_pump.h"

void TickPump::pump(HostClock& clock, bool enabled, double interval_ms,
                    const std::function<void()>& tick) {
  if (in_tick_) return;
  const std::uint64_t now = clock.ticks_ms();
  if (!enabled || static_cast<double>(now - last_ms_) < interval_ms) return;
  last_ms_ = now;
  in_tick_ = true;
  // The destructor clears the flag even when tick throws.
  struct Clear {
    bool& flag;
    ~Clear() { flag = false; }
  } clear{in_tick_};
  tick();
}

#pragma once
// Held keys repeat at the game's own pace, not the desktop's: the first repeat after the
// keyboard delay, then one every 110 ms, until the key is released or another key is pressed.
// The window system's own repeats are dropped as they enter the queue; ours are added by the
// one event pump that every wait of the game goes through.
#include <SDL.h>

#include <cstdint>
#include <optional>

struct RepeatTiming {
  int delay_ms;
  int interval_ms;
};

// The desktop's keyboard-delay setting (0 to 3) gives a first repeat after 250 ms x (setting
// + 1). This desktop offers no such setting to read, so the setting counts as 1: 500 ms.
RepeatTiming keyboard_repeat_settings();

class KeyRepeat {
 public:
  explicit KeyRepeat(RepeatTiming timing) : timing_(timing) {}

  // Sees each event as it enters the queue; false for a repeat of the window system, which
  // must be dropped.
  bool observe(const SDL_Event& event, std::uint64_t now_ms);
  // The repeat press due at now_ms, if one is. Time lost is not made up: after a long wait
  // one repeat comes, and the next a full interval later.
  std::optional<SDL_Event> due(std::uint64_t now_ms);
  // When the next repeat press is due; none while no key is held.
  std::optional<std::uint64_t> next_due_ms() const {
    return held_ ? std::optional<std::uint64_t>(next_ms_) : std::nullopt;
  }

 private:
  RepeatTiming timing_;
  std::optional<SDL_KeyboardEvent> held_;
  std::uint64_t next_ms_ = 0;
};

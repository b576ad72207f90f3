/*
 * Keeps the last pressed key and a deadline: observe sets both or lets the key go, and due turns
 * them into a repeat press once the deadline passes.
 */
#include "main/key_repeat.h"

RepeatTiming keyboard_repeat_settings() {
  const int setting = 1;
  return {250 * (setting + 1), 110};
}

bool KeyRepeat::observe(const SDL_Event& event, std::uint64_t now_ms) {
  if (event.type == SDL_KEYDOWN) {
    // Returning here leaves the deadline alone, so dropped repeats do not postpone ours.
    if (event.key.repeat) return false;
    held_ = event.key;
    next_ms_ = now_ms + static_cast<std::uint64_t>(timing_.delay_ms);
  } else if (event.type == SDL_KEYUP && held_ &&
             event.key.keysym.scancode == held_->keysym.scancode) {
    held_.reset();
  }
  return true;
}

std::optional<SDL_Event> KeyRepeat::due(std::uint64_t now_ms) {
  if (!held_ || now_ms < next_ms_) return std::nullopt;
  next_ms_ = now_ms + static_cast<std::uint64_t>(timing_.interval_ms);
  SDL_Event event{};
  event.key = *held_;
  event.key.repeat = 1;
  event.key.timestamp = SDL_GetTicks();
  return event;
}

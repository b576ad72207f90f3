#pragma once
// AudioSink: where the voice's samples go. The game plays them through SDL; tests and the
// benchmark keep them to count.
#include <cstddef>
#include <cstdint>

// Samples quieter than this either way are silence: the leading run of them in a new line is
// never queued, so the first sample the device is handed is already heard.
inline constexpr std::int16_t AUDIBLE_LEVEL = 64;

class AudioSink {
 public:
  virtual ~AudioSink() = default;
  // Queues mono 16-bit samples for playing; called from the voice's synthesis thread.
  virtual void play(const std::int16_t* samples, std::size_t count) = 0;
  // Drops everything queued and not yet heard; called from the game's thread. Returns at once.
  virtual void clear() = 0;
};

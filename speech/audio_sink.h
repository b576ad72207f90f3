#pragma once
// AudioSink: where the voice's samples go. The game plays them through SDL; tests and the
// benchmark keep them to count.
#include <cstddef>
#include <cstdint>

class AudioSink {
 public:
  virtual ~AudioSink() = default;
  // Queues mono 16-bit samples for playing; called from the voice's synthesis thread.
  virtual void play(const std::int16_t* samples, std::size_t count) = 0;
  // Drops everything queued and not yet heard; called from the game's thread.
  virtual void clear() = 0;
};

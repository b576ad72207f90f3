#pragma once
// AudioSink: where the voice's samples go. The game plays them through SDL; tests and the
// benchmark keep them to count.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// Samples quieter than this either way are silence: the leading run of them in a new line is
// never queued, so the first sample the device is handed is already heard.
inline constexpr std::int16_t AUDIBLE_LEVEL = 64;

class AudioSink {
 public:
  // Takes a line for the debug log.
  using Note = std::function<void(const std::string&)>;

  virtual ~AudioSink() = default;
  // Queues mono 16-bit samples for playing; called from the voice's synthesis thread.
  virtual void play(const std::int16_t* samples, std::size_t count) = 0;
  // Drops everything queued and not yet heard; called from the game's thread. Returns at once.
  virtual void clear() = 0;
  // What keep_device found: the device lost just now, and audio still queued for it then,
  // which no one heard.
  struct DeviceNews {
    bool lost_now = false;
    bool audio_queued = false;
  };

  // Looks after the sound device, on the game's thread: one found lost is closed and the
  // default device opened in its place, at once and then about once a second while that
  // fails. Each loss and each return is noted once. Never waits and never throws.
  virtual DeviceNews keep_device(std::uint64_t /*now_ms*/, const Note& /*note*/) { return {}; }
  // Whether what is played now can be heard: false while the device is lost, and after a loss
  // until the reopened device has held.
  virtual bool has_device() const { return true; }
};

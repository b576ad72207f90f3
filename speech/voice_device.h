#pragma once
// VoiceDevice: the sound device the voice's samples are played on. It stands behind an
// interface so that what the sink does when its device is lost can be tried with a double.
// Its calls come from one thread at a time, not always the game's: a lost device is closed and
// opened again on a thread of its own, while the game's thread leaves it alone.
#include <cstddef>
#include <cstdint>
#include <functional>

class VoiceDevice {
 public:
  // Fills the device's next buffer: count mono samples.
  using Fill = std::function<void(std::int16_t* out, std::size_t count)>;

  virtual ~VoiceDevice() = default;
  // Opens the default output device for mono 16-bit samples at sample_rate and starts it: from
  // then on it asks fill for frames samples at a time, on a thread of its own. Throws
  // retrokit::Error when no device opens.
  virtual void open(int sample_rate, int frames, Fill fill) = 0;
  // Closes the device, if one is open; no fill runs once this returns.
  virtual void close() = 0;
  // Whether a device is open and still plays: one that was removed, or failed to take a
  // buffer, is lost. May be asked from inside fill.
  virtual bool working() const = 0;
};

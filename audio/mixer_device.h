#pragma once
// MixerDevice: the sound device SDL_mixer plays the game's sounds and music on. It stands
// behind an interface so that what the output does with a device that stops as it opens can be
// tried with a double. Its calls come from one thread at a time, not always the game's: a lost
// device is closed and opened again on a thread of its own, while the game's thread leaves it
// alone.
#include <cstdint>
#include <string>

class MixerDevice {
 public:
  // SDL numbers the output devices open at one time from 1 to LAST_DEVICE.
  static constexpr std::uint32_t LAST_DEVICE = 16;

  virtual ~MixerDevice() = default;
  // Opens the default output device for the mixer, stereo at sample_rate, and starts it: from
  // then on SDL's audio thread asks the mixer for frames samples at a time, and may do so
  // before this returns. False, with a description in error, when none opens.
  virtual bool open(int sample_rate, int frames, std::string& error) = 0;
  // Lets the device open opened go, if it is open.
  virtual void close() = 0;
  // Whether SDL's output device number id (1 to LAST_DEVICE) is closed or stopped: SDL stops a
  // device for good once it was removed or failed to take a buffer.
  virtual bool stopped(std::uint32_t id) const = 0;
};

#pragma once
// SdlAudioSink: plays the voice through an SDL audio device of its own, beside the game's
// sounds and music. The device asks for a few milliseconds of audio at a time and is fed from
// a queue of its own, so a new line's first sound is handed over within one small device
// buffer, and dropping the old line's queue only swaps a list under a short lock.
#include <SDL.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "speech/audio_sink.h"

class SdlAudioSink : public AudioSink {
 public:
  // Frames the device asks for at a time: at espeak-ng's 22,050 Hz, 5.8 ms.
  static constexpr int DEVICE_FRAMES = 128;

  // Sees each buffer as it is handed to the device, on the audio thread, with the number of
  // clears made before it was filled. It must return quickly.
  using Tap =
      std::function<void(const std::int16_t* samples, std::size_t count, std::uint64_t clears)>;

  // Throws retrokit::Error when no audio device can be opened.
  explicit SdlAudioSink(int sample_rate);
  ~SdlAudioSink() override;
  SdlAudioSink(const SdlAudioSink&) = delete;
  SdlAudioSink& operator=(const SdlAudioSink&) = delete;

  void play(const std::int16_t* samples, std::size_t count) override;
  void clear() override;
  // For measuring what the player hears.
  void set_tap(Tap tap);

 private:
  static void SDLCALL fill(void* self, Uint8* stream, int len);
  void fill_buffer(std::int16_t* out, std::size_t count);

  SDL_AudioDeviceID device_ = 0;
  std::mutex mutex_;
  // Blocks of samples in playing order; the first is read from read_at_ on.
  std::deque<std::vector<std::int16_t>> queued_;
  std::size_t read_at_ = 0;
  // Audio of lines cut off, waiting to be freed by the next play.
  std::deque<std::vector<std::int16_t>> dropped_;
  std::uint64_t clears_ = 0;
  Tap tap_;
};

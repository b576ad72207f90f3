#pragma once
// SdlAudioSink: plays the voice through an audio device of its own, beside the game's sounds
// and music. The device asks for a few milliseconds of audio at a time and is fed from a queue
// of its own, so a new line's first sound is handed over within one small device buffer, and
// dropping the old line's queue only swaps a list under a short lock. A device that is lost
// takes nothing from the queue: what is still queued when a device is open again plays there.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "retrokit/reopen_schedule.h"
#include "speech/audio_sink.h"
#include "speech/voice_device.h"

class SdlAudioSink : public AudioSink {
 public:
  // Frames the device asks for at a time: at espeak-ng's 22,050 Hz, 5.8 ms.
  static constexpr int DEVICE_FRAMES = 128;

  // Sees each buffer as it is handed to the device, on the audio thread, with the number of
  // clears made before it was filled. It must return quickly.
  using Tap =
      std::function<void(const std::int16_t* samples, std::size_t count, std::uint64_t clears)>;

  // Opens the device (the default SDL output unless another is given); throws retrokit::Error
  // when none opens.
  explicit SdlAudioSink(int sample_rate, std::unique_ptr<VoiceDevice> device = nullptr);
  ~SdlAudioSink() override;
  SdlAudioSink(const SdlAudioSink&) = delete;
  SdlAudioSink& operator=(const SdlAudioSink&) = delete;

  void play(const std::int16_t* samples, std::size_t count) override;
  void clear() override;
  DeviceNews keep_device(std::uint64_t now_ms, const Note& note) override;
  bool has_device() const override;
  // For measuring what the player hears.
  void set_tap(Tap tap);

 private:
  void open_device();
  void fill_buffer(std::int16_t* out, std::size_t count);

  int sample_rate_;
  std::unique_ptr<VoiceDevice> device_;
  // Whether device_ was opened and not closed since; the game's thread alone reads it.
  bool open_ = false;
  ReopenSchedule reopening_;

  std::mutex mutex_;
  // Blocks of samples in playing order; the first is read from read_at_ on.
  std::deque<std::vector<std::int16_t>> queued_;
  std::size_t read_at_ = 0;
  // Audio of lines cut off, waiting to be freed by the next play.
  std::deque<std::vector<std::int16_t>> dropped_;
  std::uint64_t clears_ = 0;
  Tap tap_;
};

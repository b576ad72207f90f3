#pragma once
// SdlAudioSink: plays the voice through an audio device of its own, beside the game's sounds
// and music. The device asks for a few milliseconds of audio at a time and is fed from a queue
// of its own, so a new line's first sound is handed over within one small device buffer, and
// dropping the old line's queue only swaps a list under a short lock. A device that is lost
// takes nothing from the queue: what is still queued when a device is open again plays there.
// A lost device is closed and another opened on a thread of its own, as a sound server that
// hangs can hold either for as long as it hangs.
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "retrokit/off_thread_job.h"
#include "retrokit/reopen_schedule.h"
#include "speech/audio_sink.h"
#include "speech/voice_device.h"

class SdlAudioSink : public AudioSink {
 public:
  // Frames the device asks for at a time: at espeak-ng's 22,050 Hz, 5.8 ms.
  static constexpr int DEVICE_FRAMES = 128;
  // How long closing the sink waits for its device to be let go; a device still hanging then
  // is left to its thread. A close begun while the sounds' close still runs waits only as long
  // as that one has left.
  static constexpr std::chrono::milliseconds CLOSE_WAIT{500};
  // A device asks for a buffer every few milliseconds, even while there is nothing to say. One
  // that has asked for none this long is stalled: its audio thread is held in a write by a
  // sound server that stopped without closing the connection, and SDL still counts it as
  // playing. What is said meanwhile goes to the window title as well. A second, not less: a
  // loaded machine can keep a healthy device's thread from running for a good part of one.
  static constexpr std::uint64_t STALL_MS = 1000;

  // Sees each buffer as it is handed to the device, on the audio thread, with the number of
  // clears made before it was filled. It must return quickly.
  using Tap =
      std::function<void(const std::int16_t* samples, std::size_t count, std::uint64_t clears)>;

  // Opens the device (the default SDL output unless another is given), on the calling thread;
  // throws retrokit::Error when none opens.
  explicit SdlAudioSink(int sample_rate, std::unique_ptr<VoiceDevice> device = nullptr);
  // Returns within about CLOSE_WAIT, and no tap is called once it has returned.
  ~SdlAudioSink() override;
  SdlAudioSink(const SdlAudioSink&) = delete;
  SdlAudioSink& operator=(const SdlAudioSink&) = delete;

  void play(const std::int16_t* samples, std::size_t count) override;
  void clear() override;
  DeviceNews keep_device(std::uint64_t now_ms, const Note& note) override;
  bool has_device() const override;
  // For measuring what the player hears.
  void set_tap(Tap tap);
  // For tests: the clock, in milliseconds, that tells a stalled device; a steady clock until
  // one is set.
  void set_stall_clock(std::function<std::uint64_t()> clock);
  // Waits at most limit for a reopen to end; true when none is left running. For tests,
  // which cannot tell otherwise when the next look finds it ended.
  bool wait_for_reopen(std::chrono::milliseconds limit) const { return reopen_.wait_for(limit); }

 private:
  // The queue, shared with the device's fill: a device opened after the sink is gone still
  // calls it, and finds the sink gone.
  struct Queue {
    std::mutex mutex;
    bool sink_gone = false;
    // Blocks of samples in playing order; the first is read from read_at on.
    std::deque<std::vector<std::int16_t>> queued;
    std::size_t read_at = 0;
    // Audio of lines cut off, waiting to be freed by the next play.
    std::deque<std::vector<std::int16_t>> dropped;
    std::uint64_t clears = 0;
    Tap tap;
    std::function<std::uint64_t()> clock;
    // When the device last asked for a buffer, on clock.
    std::uint64_t last_asked_ms = 0;
  };

  VoiceDevice::Fill fill() const;
  static void fill_buffer(Queue& queue, const VoiceDevice& device, std::int16_t* out,
                          std::size_t count);
  void start_reopen();
  // Takes the result of a reopen that has ended, at now_ms; false while one still runs.
  bool take_reopen(std::uint64_t now_ms);
  // Whether the open device has asked for no buffer for STALL_MS.
  bool stalled() const;

  int sample_rate_;
  std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
  // Shared with a reopen running on its own thread, and with the close that ends the sink.
  std::shared_ptr<VoiceDevice> device_;
  // Whether device_ was opened and not lost since; the game's thread alone reads it, and it
  // stays false while a reopen runs, so nothing but the reopen touches the device then.
  bool open_ = false;
  // The device was found stalled at the last look, and is not asking again yet.
  bool stalled_ = false;
  retrokit::OffThreadJob<bool> reopen_;
  ReopenSchedule reopening_;
};

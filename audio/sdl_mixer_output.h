#pragma once
// SdlMixerOutput: sound and music through SDL2_mixer on the default audio device. A lost
// device is closed and another opened on a thread of its own, as a sound server that hangs can
// hold either for as long as it hangs; meanwhile the output counts as not open and makes no
// call into SDL_mixer, whose state is global.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "audio/audio_output.h"
#include "audio/mixer_device.h"
#include "retrokit/off_thread_job.h"

class SdlMixerOutput : public AudioOutput {
 public:
  // Frames the device mixes at a time: at 44,100 Hz, 11.6 ms before a cue is heard.
  static constexpr int DEVICE_FRAMES = 512;
  // The loaded sounds kept between plays, about 24 seconds of sound as the mixer holds it:
  // the menu cues and the job and cell sounds in use stay, and with every sound of the game
  // in place the program stays under 64 MB resident. A sound let go is read again from disk.
  static constexpr std::size_t KEPT_SOUND_BYTES = 4u << 20;
  // How long closing the output waits for its device to be let go; a device still hanging
  // then is left to its thread. A close begun while the voice's close still runs waits only as
  // long as that one has left.
  static constexpr std::chrono::milliseconds CLOSE_WAIT{500};

  // Plays on SDL_mixer's own device unless another is given.
  explicit SdlMixerOutput(std::unique_ptr<MixerDevice> device = nullptr);
  // Returns within about CLOSE_WAIT.
  ~SdlMixerOutput() override;
  SdlMixerOutput(const SdlMixerOutput&) = delete;
  SdlMixerOutput& operator=(const SdlMixerOutput&) = delete;

  // Opens on the calling thread, as at start-up.
  bool open(std::string& error) override;
  bool working() override;
  // Closes on the calling thread; one being reopened is left to its reopen.
  void close() override;
  void reopen() override;
  std::optional<bool> reopened() override;
  SoundPlay play_sound(const std::string& written, const std::string& file, double left,
                       double right) override;
  void play_song(const std::string& name, const std::string& file, bool once) override;
  void stop_song() override;
  bool song_playing() override;
  void set_song_volume(double volume) override;
  // Waits at most limit for a reopen to end; true when none is left running. For tests, which
  // cannot tell when a thread is done.
  bool wait_for_reopen(std::chrono::milliseconds limit) const { return reopen_.wait_for(limit); }

 private:
  struct Mixer;

  // The device and what is loaded for it: shared with a reopen, and with the close that ends
  // the output, each on a thread of its own; the game's thread touches it only while open_.
  std::shared_ptr<Mixer> mixer_;
  // Whether the mixer's device is open and no reopen runs: every SDL_mixer call is made
  // behind it.
  bool open_ = false;
  retrokit::OffThreadJob<bool> reopen_;
  // The music's loudness, set again on every device opened.
  double song_volume_ = 1;
};

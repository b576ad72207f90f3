#pragma once
// SdlMixerOutput: sound and music through SDL2_mixer on the default audio device.
#include <cstdint>
#include <memory>
#include <string>

#include "audio/audio_output.h"
#include "audio/loaded_sounds.h"
#include "audio/mixer_device.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

class SdlMixerOutput : public AudioOutput {
 public:
  // Frames the device mixes at a time: at 44,100 Hz, 11.6 ms before a cue is heard.
  static constexpr int DEVICE_FRAMES = 512;
  // The loaded sounds kept between plays, about 24 seconds of sound as the mixer holds it:
  // the menu cues and the job and cell sounds in use stay, and with every sound of the game
  // in place the program stays under 64 MB resident. A sound let go is read again from disk.
  static constexpr std::size_t KEPT_SOUND_BYTES = 4u << 20;

  // Plays on SDL_mixer's own device unless another is given.
  explicit SdlMixerOutput(std::unique_ptr<MixerDevice> device = nullptr);
  ~SdlMixerOutput() override;
  SdlMixerOutput(const SdlMixerOutput&) = delete;
  SdlMixerOutput& operator=(const SdlMixerOutput&) = delete;

  bool open(std::string& error) override;
  bool working() override;
  void close() override;
  void play_sound(const std::string& written, const std::string& file, double left,
                  double right) override;
  void play_song(const std::string& name, const std::string& file, bool once) override;
  void stop_song() override;
  bool song_playing() override;
  void set_song_volume(double volume) override;

 private:
  std::unique_ptr<MixerDevice> device_;
  bool open_ = false;
  // SDL's number of the device the mixer opened; 0 when it could not be told.
  std::uint32_t device_id_ = 0;
  // Whether a device played when open returned; one SDL had stopped by then never plays.
  bool played_at_open_ = false;
  LoadedSounds<Mix_Chunk*> chunks_;
  Mix_Music* song_ = nullptr;
  // The music's loudness, set again on every device opened.
  double song_volume_ = 1;
};

#pragma once
// SdlMixerOutput: sound and music through SDL2_mixer on the default audio device.
#include <map>
#include <string>

#include "audio/audio_output.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

class SdlMixerOutput : public AudioOutput {
 public:
  SdlMixerOutput() = default;
  ~SdlMixerOutput() override;
  SdlMixerOutput(const SdlMixerOutput&) = delete;
  SdlMixerOutput& operator=(const SdlMixerOutput&) = delete;

  bool open(std::string& error) override;
  void play_sound(const std::string& written, const std::string& file, double left,
                  double right) override;
  void play_song(const std::string& name, const std::string& file, bool once) override;
  void stop_song() override;
  bool song_playing() override;
  void set_song_volume(double volume) override;

 private:
  bool open_ = false;
  // Loaded once and kept: a chunk may still be playing on some channel.
  std::map<std::string, Mix_Chunk*> chunks_;
  Mix_Music* song_ = nullptr;
};

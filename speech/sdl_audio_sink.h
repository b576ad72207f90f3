#pragma once
// SdlAudioSink: plays the voice through an SDL audio device of its own, beside the game's
// sounds and music.
#include <SDL.h>

#include "speech/audio_sink.h"

class SdlAudioSink : public AudioSink {
 public:
  // Throws retrokit::Error when no audio device can be opened.
  explicit SdlAudioSink(int sample_rate);
  ~SdlAudioSink() override;
  SdlAudioSink(const SdlAudioSink&) = delete;
  SdlAudioSink& operator=(const SdlAudioSink&) = delete;

  void play(const std::int16_t* samples, std::size_t count) override;
  void clear() override;

 private:
  SDL_AudioDeviceID device_ = 0;
};

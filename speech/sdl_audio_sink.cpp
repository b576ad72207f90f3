#include "speech/sdl_audio_sink.h"

#include <string>

#include "retrokit/errors.h"

SdlAudioSink::SdlAudioSink(int sample_rate) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    throw retrokit::Error(std::string("no audio for the voice: ") + SDL_GetError());
  }
  SDL_AudioSpec want{};
  want.freq = sample_rate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  // A short device buffer keeps the time from a key press to its first sound small.
  want.samples = 512;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw retrokit::Error("no audio device for the voice: " + why);
  }
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudioSink::~SdlAudioSink() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioSink::play(const std::int16_t* samples, std::size_t count) {
  // SDL locks the device itself, so this is safe from the synthesis thread.
  SDL_QueueAudio(device_, samples, static_cast<Uint32>(count * sizeof(std::int16_t)));
}

void SdlAudioSink::clear() {
  SDL_ClearQueuedAudio(device_);
}

#pragma once
// SdlAudioCalls: the calls the voice's device makes into SDL's audio. They stand behind an
// interface so that a device SDL stops before its open has returned, and one whose lock SDL
// then leaves held, can be tried with a double.
#include <SDL.h>

#include <memory>
#include <string>

class SdlAudioCalls {
 public:
  virtual ~SdlAudioCalls() = default;
  // SDL_InitSubSystem(SDL_INIT_AUDIO); false when it fails.
  virtual bool init() = 0;
  // SDL_QuitSubSystem(SDL_INIT_AUDIO).
  virtual void quit() = 0;
  // SDL_OpenAudioDevice on the default output; 0 when none opens.
  virtual SDL_AudioDeviceID open(const SDL_AudioSpec& want, SDL_AudioSpec& have) = 0;
  // SDL_GetAudioDeviceStatus: takes no lock.
  virtual SDL_AudioStatus status(SDL_AudioDeviceID device) = 0;
  // SDL_PauseAudioDevice(device, 0).
  virtual void play(SDL_AudioDeviceID device) = 0;
  virtual void lock(SDL_AudioDeviceID device) = 0;
  virtual void unlock(SDL_AudioDeviceID device) = 0;
  virtual void close(SDL_AudioDeviceID device) = 0;
  virtual std::string error() = 0;
};

// SDL's own.
std::shared_ptr<SdlAudioCalls> sdl_audio_calls();

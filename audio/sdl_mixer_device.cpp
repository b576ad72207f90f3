// SdlMixerDevice: opening, closing and asking after SDL_mixer's audio device.
#include "audio/sdl_mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <mutex>

#include "retrokit/audio_device_lock.h"

SdlMixerDevice::~SdlMixerDevice() {
  close();
}

bool SdlMixerDevice::open(int sample_rate, int frames, std::string& error) {
  std::lock_guard<std::recursive_mutex> lock(retrokit::audio_device_mutex());
  close();
  // Each open holds the audio subsystem and each close lets it go: once the voice's device is
  // closed too, the next open starts the audio driver afresh, as a restarted sound server
  // needs.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  if (Mix_OpenAudio(sample_rate, MIX_DEFAULT_FORMAT, 2, frames) != 0) {
    error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  open_ = true;
  return true;
}

void SdlMixerDevice::close() {
  if (!open_) return;
  std::lock_guard<std::recursive_mutex> lock(retrokit::audio_device_mutex());
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

bool SdlMixerDevice::stopped(std::uint32_t id) const {
  return SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_STOPPED;
}

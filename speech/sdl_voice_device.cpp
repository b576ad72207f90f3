// SdlVoiceDevice: opening, closing and watching the voice's SDL audio device.
#include "speech/sdl_voice_device.h"

#include <string>
#include <utility>

#include "retrokit/audio_device_lock.h"
#include "retrokit/errors.h"

SdlVoiceDevice::~SdlVoiceDevice() {
  close();
}

void SdlVoiceDevice::open(int sample_rate, int frames, Fill fill) {
  std::lock_guard<std::recursive_mutex> lock(retrokit::audio_device_mutex());
  close();
  // Each open holds the audio subsystem and each close lets it go: once the sounds' device is
  // closed too, the next open starts the audio driver afresh, as a restarted sound server
  // needs.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    throw retrokit::Error(std::string("no audio for the voice: ") + SDL_GetError());
  }
  fill_ = std::move(fill);
  SDL_AudioSpec want{};
  want.freq = sample_rate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = static_cast<Uint16>(frames);
  want.callback = &SdlVoiceDevice::on_buffer;
  want.userdata = this;
  SDL_AudioSpec have{};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw retrokit::Error("no audio device for the voice: " + why);
  }
  device_ = device;
  SDL_PauseAudioDevice(device, 0);
}

void SdlVoiceDevice::close() {
  const SDL_AudioDeviceID device = device_.exchange(0);
  if (device == 0) return;
  std::lock_guard<std::recursive_mutex> lock(retrokit::audio_device_mutex());
  // Closing waits for the audio thread, so no buffer is asked for once this returns.
  SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlVoiceDevice::working() const {
  const SDL_AudioDeviceID device = device_;
  // A device that was removed or failed a write is stopped by SDL, which goes on asking for
  // its buffers all the same.
  return device != 0 && SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING;
}

void SDLCALL SdlVoiceDevice::on_buffer(void* self, Uint8* stream, int len) {
  static_cast<SdlVoiceDevice*>(self)->fill_(reinterpret_cast<std::int16_t*>(stream),
                                            static_cast<std::size_t>(len) / 2);
}

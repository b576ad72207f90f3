// SdlAudioCalls: SDL's own audio calls.
#include "speech/sdl_audio_calls.h"

namespace {

// Forwards each call straight to SDL and keeps no state, so one instance, made on first use,
// serves every caller.
class SdlCalls : public SdlAudioCalls {
 public:
  // SDL counts these inits, so each one that succeeds needs its own quit.
  bool init() override { return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0; }
  void quit() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
  SDL_AudioDeviceID open(const SDL_AudioSpec& want, SDL_AudioSpec& have) override {
    // Allowing no changes makes SDL convert to the hardware's format itself, so the callback keeps
    // the format in want.
    return SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  }
  SDL_AudioStatus status(SDL_AudioDeviceID device) override {
    return SDL_GetAudioDeviceStatus(device);
  }
  // SDL opens devices paused; the callback gets no requests before this.
  void play(SDL_AudioDeviceID device) override { SDL_PauseAudioDevice(device, 0); }
  void lock(SDL_AudioDeviceID device) override { SDL_LockAudioDevice(device); }
  void unlock(SDL_AudioDeviceID device) override { SDL_UnlockAudioDevice(device); }
  void close(SDL_AudioDeviceID device) override { SDL_CloseAudioDevice(device); }
  std::string error() override { return SDL_GetError(); }
};

}  // namespace

std::shared_ptr<SdlAudioCalls> sdl_audio_calls() {
  static const std::shared_ptr<SdlAudioCalls> calls = std::make_shared<SdlCalls>();
  return calls;
}

#pragma once
// SdlVoiceDevice: the voice's own SDL audio device, beside the one of the game's sounds and
// music.
#include <SDL.h>

#include <atomic>

#include "speech/voice_device.h"

class SdlVoiceDevice : public VoiceDevice {
 public:
  SdlVoiceDevice() = default;
  ~SdlVoiceDevice() override;
  SdlVoiceDevice(const SdlVoiceDevice&) = delete;
  SdlVoiceDevice& operator=(const SdlVoiceDevice&) = delete;

  void open(int sample_rate, int frames, Fill fill) override;
  void close() override;
  bool working() const override;

 private:
  static void SDLCALL on_buffer(void* self, Uint8* stream, int len);

  // Read by working() on the audio thread; changed by the thread that opens or closes it.
  std::atomic<SDL_AudioDeviceID> device_{0};
  Fill fill_;
};

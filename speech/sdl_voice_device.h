#pragma once
// SdlVoiceDevice: the voice's own SDL audio device, beside the one of the game's sounds and
// music.
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <memory>

#include "speech/sdl_audio_calls.h"
#include "speech/voice_device.h"

class SdlVoiceDevice : public VoiceDevice {
 public:
  // How long an open waits to learn whether SDL left the lock of a device it stopped held.
  static constexpr std::chrono::milliseconds LOCK_WAIT{200};

  // Plays through SDL's own calls unless others are given.
  explicit SdlVoiceDevice(std::shared_ptr<SdlAudioCalls> calls = sdl_audio_calls());
  ~SdlVoiceDevice() override;
  SdlVoiceDevice(const SdlVoiceDevice&) = delete;
  SdlVoiceDevice& operator=(const SdlVoiceDevice&) = delete;

  // Fails, as when none opens, when SDL stopped the device before it was opened.
  void open(int sample_rate, int frames, Fill fill) override;
  void close() override;
  bool working() const override;

 private:
  static void SDLCALL on_buffer(void* self, Uint8* stream, int len);
  void let_go_stopped(SDL_AudioDeviceID device);

  const std::shared_ptr<SdlAudioCalls> calls_;
  // Read by working() on the audio thread; changed by the thread that opens or closes it.
  std::atomic<SDL_AudioDeviceID> device_{0};
  Fill fill_;
};

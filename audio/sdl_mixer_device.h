/*
 * Keeps SDL_mixer's global device between open and close, closing it on destruction.
 */
#pragma once
// SdlMixerDevice: SDL_mixer's own audio device, on the default output.
#include "audio/mixer_device.h"

class SdlMixerDevice : public MixerDevice {
 public:
  SdlMixerDevice() = default;
  ~SdlMixerDevice() override;
  SdlMixerDevice(const SdlMixerDevice&) = delete;
  SdlMixerDevice& operator=(const SdlMixerDevice&) = delete;

  bool open(int sample_rate, int frames, std::string& error) override;
  void close() override;
  bool stopped(std::uint32_t id) const override;

 private:
  // Set only once open has wholly succeeded; close does nothing while it is false.
  bool open_ = false;
};

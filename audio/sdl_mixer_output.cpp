#include "audio/sdl_mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "audio/sdl_mixer_device.h"

namespace {

// Sounds overlap: every key can start one while earlier ones still ring.
constexpr int CHANNELS = 32;
constexpr int SAMPLE_RATE = 44100;

using DevicesOpen = std::array<bool, MixerDevice::LAST_DEVICE + 1>;

DevicesOpen devices_open(const MixerDevice& device) {
  DevicesOpen open{};
  for (std::uint32_t id = 1; id <= MixerDevice::LAST_DEVICE; ++id) open[id] = !device.stopped(id);
  return open;
}

// The devices that play now and did not before.
std::vector<std::uint32_t> devices_opened_since(const MixerDevice& device,
                                                const DevicesOpen& before) {
  const DevicesOpen after = devices_open(device);
  std::vector<std::uint32_t> opened;
  for (std::uint32_t id = 1; id <= MixerDevice::LAST_DEVICE; ++id) {
    if (after[id] && !before[id]) opened.push_back(id);
  }
  return opened;
}

Uint8 pan_level(double factor) {
  return static_cast<Uint8>(std::clamp(factor, 0.0, 1.0) * 255.0 + 0.5);
}

bool still_playing(Mix_Chunk* chunk) {
  for (int channel = 0; channel < CHANNELS; ++channel) {
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
  }
  return false;
}

}  // namespace

SdlMixerOutput::SdlMixerOutput(std::unique_ptr<MixerDevice> device)
    : device_(device ? std::move(device) : std::make_unique<SdlMixerDevice>()),
      chunks_(KEPT_SOUND_BYTES, &still_playing, [](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); }) {}

SdlMixerOutput::~SdlMixerOutput() {
  close();
}

bool SdlMixerOutput::open(std::string& error) {
  if (open_) return true;
  const DevicesOpen before = devices_open(*device_);
  if (!device_->open(SAMPLE_RATE, DEVICE_FRAMES, error)) return false;
  // SDL_mixer does not say which device it opened: the one that plays now and did not before,
  // when there is exactly one such. With none, SDL stopped it before the open returned (its
  // audio thread writes at once, and a first write can fail while the open is still busy):
  // it never plays.
  const std::vector<std::uint32_t> opened = devices_opened_since(*device_, before);
  device_id_ = opened.size() == 1 ? opened.front() : 0;
  played_at_open_ = !opened.empty();
  Mix_AllocateChannels(CHANNELS);
  open_ = true;
  set_song_volume(song_volume_);
  return true;
}

bool SdlMixerOutput::working() {
  // A device that was removed or failed a write is stopped by SDL; the mixer goes on mixing
  // for it all the same. Without its number, a device that played as it opened is taken as
  // working.
  return open_ && played_at_open_ && (device_id_ == 0 || !device_->stopped(device_id_));
}

void SdlMixerOutput::close() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (song_) Mix_FreeMusic(song_);
  song_ = nullptr;
  // Loaded sounds are in the format of the device they were loaded for; the next device may
  // take another.
  chunks_.clear();
  device_->close();
  open_ = false;
  device_id_ = 0;
  played_at_open_ = false;
}

void SdlMixerOutput::play_sound(const std::string&, const std::string& file, double left,
                                double right) {
  if (!open_ || file.empty()) return;
  Mix_Chunk* chunk = chunks_.find(file).value_or(nullptr);
  if (!chunk) {
    chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) return;  // a file the mixer cannot read stays silent
    chunks_.keep(file, chunk, chunk->alen);
  }
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0) return;  // every channel busy: this sound is dropped
  const double loudest = std::max(left, right);
  Mix_Volume(channel, static_cast<int>(std::clamp(loudest, 0.0, 1.0) * MIX_MAX_VOLUME + 0.5));
  if (loudest > 0) {
    Mix_SetPanning(channel, pan_level(left / loudest), pan_level(right / loudest));
  }
}

void SdlMixerOutput::play_song(const std::string&, const std::string& file, bool once) {
  if (!open_) return;
  stop_song();
  if (file.empty()) return;
  song_ = Mix_LoadMUS(file.c_str());
  if (!song_) return;
  Mix_PlayMusic(song_, once ? 1 : -1);
}

void SdlMixerOutput::stop_song() {
  if (!open_) return;
  Mix_HaltMusic();
  if (song_) Mix_FreeMusic(song_);
  song_ = nullptr;
}

bool SdlMixerOutput::song_playing() {
  return open_ && Mix_PlayingMusic() != 0;
}

void SdlMixerOutput::set_song_volume(double volume) {
  song_volume_ = volume;
  if (!open_) return;
  Mix_VolumeMusic(static_cast<int>(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME + 0.5));
}

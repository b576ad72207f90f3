#include "audio/sdl_mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <exception>
#include <future>
#include <mutex>
#include <utility>
#include <vector>

#include "audio/loaded_sounds.h"
#include "audio/sdl_mixer_device.h"
#include "retrokit/audio_device_jobs.h"
#include "retrokit/audio_device_lock.h"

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

// SDL keeps a little for each thread that calls it (its error text), and frees it by itself
// only on threads it made.
void end_of_sdl_thread() {
  SDL_TLSCleanup();
}

bool still_playing(Mix_Chunk* chunk) {
  for (int channel = 0; channel < CHANNELS; ++channel) {
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
  }
  return false;
}

}  // namespace

struct SdlMixerOutput::Mixer {
  explicit Mixer(std::unique_ptr<MixerDevice> d)
      : device(std::move(d)),
        chunks(KEPT_SOUND_BYTES, &still_playing, [](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); }) {}
  ~Mixer() { close(); }
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  bool open_device(std::string& error) {
    // Held across the whole open: a voice's device opened meanwhile would be taken for this.
    std::lock_guard<std::recursive_mutex> lock(retrokit::audio_device_mutex());
    const DevicesOpen before = devices_open(*device);
    if (!device->open(SAMPLE_RATE, DEVICE_FRAMES, error)) return false;
    // SDL_mixer does not say which device it opened: the one that plays now and did not
    // before, when there is exactly one such. With none, SDL stopped it before the open
    // returned (its audio thread writes at once, and a first write can fail while the open is
    // still busy): it never plays.
    const std::vector<std::uint32_t> opened = devices_opened_since(*device, before);
    device_id = opened.size() == 1 ? opened.front() : 0;
    played_at_open = !opened.empty();
    Mix_AllocateChannels(CHANNELS);
    open = true;
    return true;
  }

  void close() {
    if (!open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (song) Mix_FreeMusic(song);
    song = nullptr;
    // Loaded sounds are in the format of the device they were loaded for; the next device may
    // take another.
    chunks.clear();
    device->close();
    open = false;
    device_id = 0;
    played_at_open = false;
  }

  std::unique_ptr<MixerDevice> device;
  bool open = false;
  // SDL's number of the device the mixer opened; 0 when it could not be told.
  std::uint32_t device_id = 0;
  // Whether a device played when open returned; one SDL had stopped by then never plays.
  bool played_at_open = false;
  LoadedSounds<Mix_Chunk*> chunks;
  Mix_Music* song = nullptr;
};

SdlMixerOutput::SdlMixerOutput(std::unique_ptr<MixerDevice> device)
    : mixer_(std::make_shared<Mixer>(device ? std::move(device)
                                            : std::make_unique<SdlMixerDevice>())) {}

SdlMixerOutput::~SdlMixerOutput() {
  // The wait is shared with the voice's close.
  retrokit::close_device_off_thread(
      reopen_.release(),
      [mixer = mixer_] {
        mixer->close();
        end_of_sdl_thread();
      },
      CLOSE_WAIT);
}

bool SdlMixerOutput::open(std::string& error) {
  if (open_) return true;
  if (reopen_.started()) {
    error = "the device is being opened again";
    return false;
  }
  open_ = mixer_->open_device(error);
  if (open_) set_song_volume(song_volume_);
  return open_;
}

bool SdlMixerOutput::working() {
  // A device that was removed or failed a write is stopped by SDL; the mixer goes on mixing
  // for it all the same. Without its number, a device that played as it opened is taken as
  // working.
  if (!open_) return false;
  const Mixer& m = *mixer_;
  return m.played_at_open && (m.device_id == 0 || !m.device->stopped(m.device_id));
}

void SdlMixerOutput::close() {
  if (!open_) return;
  mixer_->close();
  open_ = false;
}

void SdlMixerOutput::reopen() {
  if (reopen_.started()) return;
  // The lost device is closed by the reopen too: closing it can hang as long as opening.
  auto reopen = [mixer = mixer_] {
    mixer->close();
    std::string error;
    const bool opened = mixer->open_device(error);
    end_of_sdl_thread();
    return opened;
  };
  reopen_.start(retrokit::CountedJob(retrokit::audio_device_jobs().job(), std::move(reopen)));
  open_ = false;
}

std::optional<bool> SdlMixerOutput::reopened() {
  const std::optional<bool> opened = reopen_.take();
  if (!opened) return std::nullopt;
  open_ = *opened;
  // The loudness may have been set while the device was being opened.
  if (open_) set_song_volume(song_volume_);
  return opened;
}

SoundPlay SdlMixerOutput::play_sound(const std::string&, const std::string& file, double left,
                                     double right) {
  if (!open_ || file.empty()) return SoundPlay::DROPPED;
  LoadedSounds<Mix_Chunk*>& chunks = mixer_->chunks;
  Mix_Chunk* chunk = chunks.find(file).value_or(nullptr);
  if (!chunk) {
    chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) return SoundPlay::UNREADABLE;
    chunks.keep(file, chunk, chunk->alen);
  }
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0) return SoundPlay::DROPPED;  // every channel busy
  const double loudest = std::max(left, right);
  Mix_Volume(channel, static_cast<int>(std::clamp(loudest, 0.0, 1.0) * MIX_MAX_VOLUME + 0.5));
  if (loudest > 0) {
    Mix_SetPanning(channel, pan_level(left / loudest), pan_level(right / loudest));
  }
  return SoundPlay::PLAYED;
}

void SdlMixerOutput::play_song(const std::string&, const std::string& file, bool once) {
  if (!open_) return;
  stop_song();
  if (file.empty()) return;
  mixer_->song = Mix_LoadMUS(file.c_str());
  if (!mixer_->song) return;
  Mix_PlayMusic(mixer_->song, once ? 1 : -1);
}

void SdlMixerOutput::stop_song() {
  if (!open_) return;
  Mix_HaltMusic();
  if (mixer_->song) Mix_FreeMusic(mixer_->song);
  mixer_->song = nullptr;
}

bool SdlMixerOutput::song_playing() {
  return open_ && Mix_PlayingMusic() != 0;
}

void SdlMixerOutput::set_song_volume(double volume) {
  song_volume_ = volume;
  if (!open_) return;
  Mix_VolumeMusic(static_cast<int>(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME + 0.5));
}

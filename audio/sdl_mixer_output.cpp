#include "audio/sdl_mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace {

// Sounds overlap: every key can start one while earlier ones still ring.
constexpr int CHANNELS = 32;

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

SdlMixerOutput::SdlMixerOutput()
    : chunks_(KEPT_SOUND_BYTES, &still_playing, [](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); }) {}

SdlMixerOutput::~SdlMixerOutput() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (song_) Mix_FreeMusic(song_);
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerOutput::open(std::string& error) {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, DEVICE_FRAMES) != 0) {
    error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(CHANNELS);
  open_ = true;
  return true;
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
  if (!open_) return;
  Mix_VolumeMusic(static_cast<int>(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME + 0.5));
}

#include "speech/sdl_audio_sink.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "retrokit/errors.h"

SdlAudioSink::SdlAudioSink(int sample_rate) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    throw retrokit::Error(std::string("no audio for the voice: ") + SDL_GetError());
  }
  SDL_AudioSpec want{};
  want.freq = sample_rate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = DEVICE_FRAMES;
  want.callback = &SdlAudioSink::fill;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw retrokit::Error("no audio device for the voice: " + why);
  }
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudioSink::~SdlAudioSink() {
  // Closing waits for the audio thread, so no fill runs on a sink being torn down.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioSink::play(const std::int16_t* samples, std::size_t count) {
  if (count == 0) return;
  std::vector<std::int16_t> block(samples, samples + count);
  std::deque<std::vector<std::int16_t>> dropped;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queued_.push_back(std::move(block));
    dropped.swap(dropped_);
  }
  // A cut-off line's audio is freed here, on the synthesis thread and outside the lock the
  // device waits on, rather than in clear(), where the game waits for it.
}

void SdlAudioSink::clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (dropped_.empty()) {
    dropped_.swap(queued_);
  } else {
    for (auto& block : queued_) dropped_.push_back(std::move(block));
    queued_.clear();
  }
  read_at_ = 0;
  ++clears_;
}

void SdlAudioSink::set_tap(Tap tap) {
  std::lock_guard<std::mutex> lock(mutex_);
  tap_ = std::move(tap);
}

void SDLCALL SdlAudioSink::fill(void* self, Uint8* stream, int len) {
  static_cast<SdlAudioSink*>(self)->fill_buffer(reinterpret_cast<std::int16_t*>(stream),
                                                static_cast<std::size_t>(len) / 2);
}

void SdlAudioSink::fill_buffer(std::int16_t* out, std::size_t count) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::size_t done = 0;
  while (done < count && !queued_.empty()) {
    const std::vector<std::int16_t>& block = queued_.front();
    const std::size_t n = std::min(count - done, block.size() - read_at_);
    std::memcpy(out + done, block.data() + read_at_, n * sizeof(std::int16_t));
    done += n;
    read_at_ += n;
    if (read_at_ == block.size()) {
      queued_.pop_front();
      read_at_ = 0;
    }
  }
  std::fill(out + done, out + count, std::int16_t{0});
  if (tap_) tap_(out, count, clears_);
}

// SdlAudioSink: the voice's queue, the buffers its device is handed, and the device kept.
#include "speech/sdl_audio_sink.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <utility>

#include "speech/sdl_voice_device.h"

SdlAudioSink::SdlAudioSink(int sample_rate, std::unique_ptr<VoiceDevice> device)
    : sample_rate_(sample_rate),
      device_(device ? std::move(device) : std::make_unique<SdlVoiceDevice>()) {
  open_device();
}

SdlAudioSink::~SdlAudioSink() {
  // No fill runs on a sink being torn down.
  device_->close();
}

void SdlAudioSink::open_device() {
  device_->open(sample_rate_, DEVICE_FRAMES,
                [this](std::int16_t* out, std::size_t count) { fill_buffer(out, count); });
  open_ = true;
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

AudioSink::DeviceNews SdlAudioSink::keep_device(std::uint64_t now_ms, const Note& note) {
  DeviceNews news;
  try {
    if (open_ && !device_->working()) {
      device_->close();
      open_ = false;
      news.lost_now = true;
      {
        // A lost device takes nothing from the queue: what is left in it was never heard.
        std::lock_guard<std::mutex> lock(mutex_);
        news.audio_queued = !queued_.empty();
      }
      if (reopening_.lost()) note("The voice's sound device was lost.");
    }
    if (!open_ && reopening_.try_now(now_ms)) {
      try {
        open_device();
      } catch (const std::exception&) {
        // Tried again a second later; the lines go to the window title meanwhile.
      }
    }
    if (open_ && reopening_.holds(now_ms)) note("The voice's sound device is back.");
  } catch (...) {
    // A note that cannot be written must not stop the game.
  }
  return news;
}

bool SdlAudioSink::has_device() const {
  // A reopened device may accept and then fail every write: its lines go to the title as well
  // until it has held.
  return open_ && device_->working() && !reopening_.in_doubt();
}

void SdlAudioSink::set_tap(Tap tap) {
  std::lock_guard<std::mutex> lock(mutex_);
  tap_ = std::move(tap);
}

void SdlAudioSink::fill_buffer(std::int16_t* out, std::size_t count) {
  // A lost device is still asked for its buffers, which reach no one: the queue waits for
  // the device that replaces it.
  if (!device_->working()) {
    std::fill(out, out + count, std::int16_t{0});
    return;
  }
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

// SdlAudioSink: the voice's queue, the buffers its device is handed, and the device kept.
#include "speech/sdl_audio_sink.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <future>
#include <utility>

#include "retrokit/audio_device_jobs.h"
#include "speech/sdl_voice_device.h"

namespace {

// SDL keeps a little for each thread that calls it (its error text), and frees it by itself
// only on threads it made.
void end_of_sdl_thread() {
  SDL_TLSCleanup();
}

}  // namespace

SdlAudioSink::SdlAudioSink(int sample_rate, std::unique_ptr<VoiceDevice> device)
    : sample_rate_(sample_rate),
      device_(device ? std::move(device) : std::make_unique<SdlVoiceDevice>()) {
  queue_->clock = [] {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
  };
  device_->open(sample_rate_, DEVICE_FRAMES, fill());
  // Counted from when the device is open: opening may take a while on a busy sound server.
  std::lock_guard<std::mutex> lock(queue_->mutex);
  queue_->last_asked_ms = queue_->clock();
  open_ = true;
}

SdlAudioSink::~SdlAudioSink() {
  {
    // From here on the device's fill plays silence and calls no tap, whenever it runs.
    std::lock_guard<std::mutex> lock(queue_->mutex);
    queue_->sink_gone = true;
    queue_->tap = nullptr;
  }
  // The wait is shared with the sounds' close.
  retrokit::close_device_off_thread(
      reopen_.release(),
      [device = device_] {
        device->close();
        end_of_sdl_thread();
      },
      CLOSE_WAIT);
}

VoiceDevice::Fill SdlAudioSink::fill() const {
  return [queue = queue_, device = device_.get()](std::int16_t* out, std::size_t count) {
    fill_buffer(*queue, *device, out, count);
  };
}

void SdlAudioSink::play(const std::int16_t* samples, std::size_t count) {
  if (count == 0) return;
  std::vector<std::int16_t> block(samples, samples + count);
  std::deque<std::vector<std::int16_t>> dropped;
  {
    std::lock_guard<std::mutex> lock(queue_->mutex);
    queue_->queued.push_back(std::move(block));
    dropped.swap(queue_->dropped);
  }
  // A cut-off line's audio is freed here, on the synthesis thread and outside the lock the
  // device waits on, rather than in clear(), where the game waits for it.
}

void SdlAudioSink::clear() {
  Queue& q = *queue_;
  std::lock_guard<std::mutex> lock(q.mutex);
  if (q.dropped.empty()) {
    q.dropped.swap(q.queued);
  } else {
    for (auto& block : q.queued) q.dropped.push_back(std::move(block));
    q.queued.clear();
  }
  q.read_at = 0;
  ++q.clears;
}

void SdlAudioSink::start_reopen() {
  // The lost device is closed by the reopen too: closing it can hang as long as opening.
  auto reopen = [device = device_, rate = sample_rate_, fill = fill()]() {
    bool opened = false;
    try {
      device->close();
      device->open(rate, DEVICE_FRAMES, fill);
      opened = true;
    } catch (const std::exception&) {
    }
    end_of_sdl_thread();
    return opened;
  };
  reopen_.start(retrokit::CountedJob(retrokit::audio_device_jobs().job(), std::move(reopen)));
}

bool SdlAudioSink::take_reopen(std::uint64_t now_ms) {
  if (!reopen_.started()) return true;
  const std::optional<bool> opened = reopen_.take();
  if (!opened) return false;
  open_ = *opened;
  if (open_) {
    reopening_.opened(now_ms);
    // The new device is judged by its own asking, not by how long the old one was gone.
    std::lock_guard<std::mutex> lock(queue_->mutex);
    queue_->last_asked_ms = queue_->clock();
  }
  return true;
}

bool SdlAudioSink::stalled() const {
  std::lock_guard<std::mutex> lock(queue_->mutex);
  return queue_->clock() >= queue_->last_asked_ms + STALL_MS;
}

AudioSink::DeviceNews SdlAudioSink::keep_device(std::uint64_t now_ms, const Note& note) {
  DeviceNews news;
  try {
    // Until a reopen has ended the device counts as lost: its lines go to the window title.
    if (!take_reopen(now_ms)) return news;
    if (open_ && !device_->working()) {
      open_ = false;
      news.lost_now = true;
      {
        // A lost device takes nothing from the queue: what is left in it was never heard.
        std::lock_guard<std::mutex> lock(queue_->mutex);
        news.audio_queued = !queue_->queued.empty();
      }
      if (reopening_.lost()) note("The voice's sound device was lost.");
    }
    // A stall is no loss (the device plays on once the server answers), but what the voice
    // was saying when it began is not heard: the title takes it, as for a device lost.
    const bool stalled_now = open_ && stalled();
    if (stalled_now && !stalled_) {
      news.lost_now = true;
      {
        std::lock_guard<std::mutex> lock(queue_->mutex);
        news.audio_queued = !queue_->queued.empty();
      }
      note("The voice's sound device stopped taking sound.");
    } else if (stalled_ && !stalled_now && open_) {
      note("The voice's sound device takes sound again.");
    }
    stalled_ = stalled_now;
    // A try that cannot start (no thread to be had) is made again a second later.
    if (!open_ && reopening_.try_now(now_ms)) start_reopen();
    if (open_ && reopening_.holds(now_ms)) note("The voice's sound device is back.");
  } catch (...) {
    // A note that cannot be written must not stop the game.
  }
  return news;
}

bool SdlAudioSink::has_device() const {
  // A reopened device may accept and then fail every write: its lines go to the title as well
  // until it has held.
  return open_ && device_->working() && !reopening_.in_doubt() && !stalled();
}

void SdlAudioSink::set_stall_clock(std::function<std::uint64_t()> clock) {
  std::lock_guard<std::mutex> lock(queue_->mutex);
  queue_->clock = std::move(clock);
  queue_->last_asked_ms = queue_->clock();
}

void SdlAudioSink::set_tap(Tap tap) {
  std::lock_guard<std::mutex> lock(queue_->mutex);
  queue_->tap = std::move(tap);
}

void SdlAudioSink::fill_buffer(Queue& q, const VoiceDevice& device, std::int16_t* out,
                               std::size_t count) {
  std::lock_guard<std::mutex> lock(q.mutex);
  q.last_asked_ms = q.clock();
  // A lost device is still asked for its buffers, which reach no one: the queue waits for
  // the device that replaces it. The device of a sink that is gone may outlive it, and must
  // not be touched.
  if (q.sink_gone || !device.working()) {
    std::fill(out, out + count, std::int16_t{0});
    return;
  }
  std::size_t done = 0;
  while (done < count && !q.queued.empty()) {
    const std::vector<std::int16_t>& block = q.queued.front();
    const std::size_t n = std::min(count - done, block.size() - q.read_at);
    std::memcpy(out + done, block.data() + q.read_at, n * sizeof(std::int16_t));
    done += n;
    q.read_at += n;
    if (q.read_at == block.size()) {
      q.queued.pop_front();
      q.read_at = 0;
    }
  }
  std::fill(out + done, out + count, std::int16_t{0});
  if (q.tap) q.tap(out, count, q.clears);
}

// SdlVoiceDevice: opening, closing and watching the voice's SDL audio device.
#include "speech/sdl_voice_device.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "retrokit/audio_device_jobs.h"
#include "retrokit/audio_device_lock.h"
#include "retrokit/errors.h"

SdlVoiceDevice::SdlVoiceDevice(std::shared_ptr<SdlAudioCalls> calls) : calls_(std::move(calls)) {}

SdlVoiceDevice::~SdlVoiceDevice() {
  close();
}

void SdlVoiceDevice::open(int sample_rate, int frames, Fill fill) {
  std::lock_guard<std::recursive_mutex> lock(retrokit::audio_device_mutex());
  close();
  // Each open holds the audio subsystem and each close lets it go: once the sounds' device is
  // closed too, the next open starts the audio driver afresh, as a restarted sound server
  // needs.
  if (!calls_->init()) {
    throw retrokit::Error("no audio for the voice: " + calls_->error());
  }
  fill_ = std::move(fill);
  SDL_AudioSpec want{};
  want.freq = sample_rate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = static_cast<Uint16>(frames);
  want.callback = &SdlVoiceDevice::on_buffer;
  want.userdata = this;
  SDL_AudioSpec have{};
  const SDL_AudioDeviceID device = calls_->open(want, have);
  if (device == 0) {
    std::string why = calls_->error();
    calls_->quit();
    throw retrokit::Error("no audio device for the voice: " + why);
  }
  // SDL's audio thread writes as soon as the device opens; a first write that fails stops
  // the device, and may do so before the open has returned. A device stopped so never plays,
  // and its lock may be left held: it is not started (so it never asks for a buffer either).
  if (calls_->status(device) == SDL_AUDIO_STOPPED) {
    let_go_stopped(device);
    throw retrokit::Error("the voice's sound device stopped as it opened");
  }
  device_ = device;
  calls_->play(device);
}

// SDL 2.26 stops a device whose write failed on the device's own audio thread, under the
// device's lock, and unlocks only when it is not on that thread. When it stops the device
// before the opening thread has stored the device's thread, it locks, finds itself on the
// device's thread by the time it would unlock, and leaves the lock held for good: a pause, a
// close, or SDL's audio teardown (which closes every device still open) would wait for it
// for ever. Whether that happened is told by taking the lock on a thread of its own: taken at
// once, it was let go and the device is closed as any other; not taken within LOCK_WAIT, it
// is left open and never called into again, holding its reference to the audio subsystem (so
// no close of the other device stops the driver under it), and the register of device jobs
// tells the end of the program not to tear SDL's audio down. Every such device left for good
// keeps the driver from ever starting afresh, hence the look.
void SdlVoiceDevice::let_go_stopped(SDL_AudioDeviceID device) {
  struct Look {
    std::mutex mutex;
    std::condition_variable done_now;
    bool done = false;
  };
  auto look = std::make_shared<Look>();
  retrokit::AudioDeviceJobs& jobs = retrokit::audio_device_jobs();
  try {
    // The look holds what it touches: it may outlive this device, for good.
    std::thread(retrokit::CountedJob(jobs.job(), [look, calls = calls_, device] {
      calls->lock(device);
      calls->unlock(device);
      {
        std::lock_guard<std::mutex> lock(look->mutex);
        look->done = true;
      }
      look->done_now.notify_all();
      // SDL keeps a little for each thread that calls it, and frees it by itself only on
      // threads it made.
      SDL_TLSCleanup();
    })).detach();
  } catch (const std::system_error&) {
    // No thread to look with: the lock cannot be trusted.
    jobs.abandon();
    return;
  }
  bool let_go;
  {
    std::unique_lock<std::mutex> lock(look->mutex);
    let_go = look->done_now.wait_for(lock, LOCK_WAIT, [&look] { return look->done; });
  }
  if (!let_go) {
    jobs.abandon();
    return;
  }
  calls_->close(device);
  calls_->quit();
}

void SdlVoiceDevice::close() {
  const SDL_AudioDeviceID device = device_.exchange(0);
  if (device == 0) return;
  std::lock_guard<std::recursive_mutex> lock(retrokit::audio_device_mutex());
  // Closing waits for the audio thread, so no buffer is asked for once this returns.
  calls_->close(device);
  calls_->quit();
}

bool SdlVoiceDevice::working() const {
  const SDL_AudioDeviceID device = device_;
  // A device that was removed or failed a write is stopped by SDL, which goes on asking for
  // its buffers all the same.
  return device != 0 && calls_->status(device) == SDL_AUDIO_PLAYING;
}

void SDLCALL SdlVoiceDevice::on_buffer(void* self, Uint8* stream, int len) {
  static_cast<SdlVoiceDevice*>(self)->fill_(reinterpret_cast<std::int16_t*>(stream),
                                            static_cast<std::size_t>(len) / 2);
}

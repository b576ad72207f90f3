#pragma once
// Test helper: a clock for the closes of sound devices that waits for nothing. A close job
// that has not ended when its owner would wait for it is taken as hanging: the clock moves
// on to the deadline at once, so the test reads how long the closes would have held the
// game's end without a wait of its own, and without a guess of how long a thread takes. It
// is in place while it lives.
#include <chrono>
#include <future>

#include "retrokit/audio_device_jobs.h"

namespace retrokit {

class FakeCloseClock : public AudioDeviceJobs::CloseClock {
 public:
  FakeCloseClock() : previous_(audio_device_jobs().set_clock(this)) {}
  ~FakeCloseClock() override { audio_device_jobs().set_clock(previous_); }
  FakeCloseClock(const FakeCloseClock&) = delete;
  FakeCloseClock& operator=(const FakeCloseClock&) = delete;

  AudioDeviceJobs::Clock::time_point now() override { return START + waited_; }
  bool wait_until(const std::future<bool>& end,
                  AudioDeviceJobs::Clock::time_point deadline) override {
    if (end.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return true;
    if (deadline > now()) waited_ = deadline - START;
    return false;
  }

  // How long the closes so far would have waited in all, in milliseconds.
  long long waited_ms() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(waited_).count();
  }

 private:
  static constexpr AudioDeviceJobs::Clock::time_point START{std::chrono::hours(1)};
  AudioDeviceJobs::CloseClock* const previous_;
  AudioDeviceJobs::Clock::duration waited_{0};
};

}  // namespace retrokit

#pragma once
// The work on SDL's audio devices that runs off the game's thread (each device's reopens and
// its close as the game ends), and the devices left behind for good, counted for the whole
// process. SDL's audio may be torn down at the end only when none of that work runs and no
// device was left behind: its teardown closes every device still open, under a job that may
// still be opening or closing one, and joins audio threads that a sound server which stopped
// can hold in a write for good.
//
// It also keeps the deadline the closes of one closing share: the voice's and the sounds'
// devices are waited for together, not one after the other, so a device that hangs holds the
// end of the game for one CLOSE_WAIT in all.
#include <chrono>
#include <condition_variable>
#include <exception>
#include <future>
#include <mutex>
#include <utility>

#include "retrokit/off_thread_job.h"

namespace retrokit {

class AudioDeviceJobs {
 public:
  using Clock = std::chrono::steady_clock;

  // The time closes are reckoned in, and the wait for a close job; a test puts its own in
  // place to see how long the closes would wait without waiting.
  class CloseClock {
   public:
    virtual ~CloseClock() = default;
    virtual Clock::time_point now() = 0;
    // Waits until the job has ended or the deadline has come; true when it has ended.
    virtual bool wait_until(const std::future<bool>& end, Clock::time_point deadline) = 0;
  };

  // A job, counted while this lives: the job's work holds it until the work ends.
  class Job {
   public:
    Job(Job&& other) noexcept : jobs_(std::exchange(other.jobs_, nullptr)), close_(other.close_) {}
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    Job& operator=(Job&&) = delete;
    ~Job() {
      if (jobs_) jobs_->end(close_);
    }

   private:
    friend class AudioDeviceJobs;
    Job(AudioDeviceJobs* jobs, bool close) : jobs_(jobs), close_(close) {}
    AudioDeviceJobs* jobs_;
    bool close_;
  };

  // A reopen, or other work on a device, from now on.
  Job job() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++running_;
    return Job(this, false);
  }

  // A device's close from now on, and in deadline the time its owner waits for it until: wait
  // from now, or, when another close still runs, that close's deadline. The first close of
  // a closing starts the wait and those after it share it, however long the one before took.
  Job close(std::chrono::milliseconds wait, Clock::time_point& deadline) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (closes_ == 0) deadline_ = clock_->now() + wait;
    ++closes_;
    ++running_;
    deadline = deadline_;
    return Job(this, true);
  }

  // Waits for a close job's end until its deadline; true when it has ended.
  bool wait_for_close(const std::future<bool>& end, Clock::time_point deadline) {
    CloseClock* clock;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      clock = clock_;
    }
    return !end.valid() || clock->wait_until(end, deadline);
  }

  // A device left open for good: nothing may call into it again, SDL's teardown included.
  void abandon() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++abandoned_;
  }

  // Whether SDL's audio may be torn down: no job runs and no device was left behind.
  bool settled() {
    std::lock_guard<std::mutex> lock(mutex_);
    return running_ == 0 && abandoned_ == 0;
  }

  int running() {
    std::lock_guard<std::mutex> lock(mutex_);
    return running_;
  }
  int abandoned() {
    std::lock_guard<std::mutex> lock(mutex_);
    return abandoned_;
  }

  // For tests, which cannot tell otherwise when the last job has let its device go: waits
  // at most limit for every job to end; true when none runs.
  bool wait_for_no_jobs(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    return ended_.wait_for(lock, limit, [this] { return running_ == 0; });
  }

  // For tests: closes are reckoned by clock from now on (none for the real one); returns the
  // clock that was in place.
  CloseClock* set_clock(CloseClock* clock) {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(clock_, clock ? clock : &steady_);
  }

 private:
  class SteadyClock : public CloseClock {
   public:
    Clock::time_point now() override { return Clock::now(); }
    bool wait_until(const std::future<bool>& end, Clock::time_point deadline) override {
      return end.wait_until(deadline) == std::future_status::ready;
    }
  };

  void end(bool close) {
    std::lock_guard<std::mutex> lock(mutex_);
    --running_;
    if (close) --closes_;
    ended_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable ended_;
  SteadyClock steady_;
  CloseClock* clock_ = &steady_;
  int running_ = 0;
  int closes_ = 0;
  int abandoned_ = 0;
  Clock::time_point deadline_;
};

// The process's one register.
inline AudioDeviceJobs& audio_device_jobs() {
  // Never destroyed: a job left running when the program ends may still end after main.
  static AudioDeviceJobs* const jobs = new AudioDeviceJobs;
  return *jobs;
}

// Work counted as a job until it ends: what the work holds (a device, and so its close as the
// last share goes) is let go before the job stops counting.
template <typename Work>
class CountedJob {
 public:
  CountedJob(AudioDeviceJobs::Job job, Work work) : job_(std::move(job)), work_(std::move(work)) {}
  auto operator()() { return work_(); }

 private:
  // Members go in the reverse of this order: the work first, then the job.
  AudioDeviceJobs::Job job_;
  Work work_;
};

// Closes a device as its owner goes: on a thread of its own, after the reopen still running
// (reopen, when valid), counted as a close; waits for it until the deadline the closing shares.
// A sound server that hangs, or the other device's reopen holding the audio lock, must not hold
// the game's close for more than a moment. close must hold, by shared ownership, all it
// touches. With no thread to be had, returns at once: the device is then closed as the last
// share of it goes.
template <typename Close>
void close_device_off_thread(std::future<bool> reopen, Close close,
                             std::chrono::milliseconds wait) {
  AudioDeviceJobs& jobs = audio_device_jobs();
  AudioDeviceJobs::Clock::time_point deadline;
  OffThreadJob<bool> closing;
  try {
    closing.start(CountedJob(jobs.close(wait, deadline),
                             [reopen = std::move(reopen), close = std::move(close)]() mutable {
                               if (reopen.valid()) reopen.wait();
                               close();
                               return true;
                             }));
  } catch (const std::exception&) {
    return;
  }
  jobs.wait_for_close(closing.release(), deadline);
}

}  // namespace retrokit

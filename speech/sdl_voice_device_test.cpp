// The voice's SDL device when SDL stops it before its open has returned (its first write
// failed while the open was still busy), through a double of SDL's audio calls: such a
// device is never started, and one whose lock SDL left held is never called into again.
#include "speech/sdl_voice_device.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "retrokit/audio_device_jobs.h"
#include "retrokit/errors.h"
#include "retrokit/testing_open_gate.h"
#include "speech/sdl_audio_sink.h"

namespace {

using retrokit::OpenGate;

// SDL's audio as the voice's device sees it. Each open makes the next device, which plays
// or stops as the test has asked; the lock of one stopped with its lock left held is taken
// only once the test lets it go, as it would never be in SDL.
class Calls : public SdlAudioCalls {
 public:
  enum Open { PLAYS, STOPPED, STOPPED_LOCK_HELD };

  // How the opens to come go, in order; once none is left, they play.
  void next_opens(std::vector<Open> opens) {
    std::lock_guard<std::mutex> lock(mutex_);
    opens_ = std::move(opens);
  }
  // The device, as SDL stops it when it is removed.
  void lose(SDL_AudioDeviceID device) {
    std::lock_guard<std::mutex> lock(mutex_);
    status_[device] = SDL_AUDIO_STOPPED;
  }
  // Lets the held locks go.
  void release_locks() {
    std::lock_guard<std::mutex> lock(mutex_);
    locks_released_ = true;
    changed_.notify_all();
  }
  // Every call but the status, in order.
  std::vector<std::string> calls() {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
  }
  // Waits until count calls were made, and returns them.
  std::vector<std::string> wait_for_calls(std::size_t count) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!changed_.wait_for(lock, OpenGate::PATIENCE, [&] { return calls_.size() >= count; }))
      ADD_FAILURE() << "only " << calls_.size() << " of " << count << " calls came";
    return calls_;
  }

  bool init() override { return call("init"); }
  void quit() override { call("quit"); }
  SDL_AudioDeviceID open(const SDL_AudioSpec&, SDL_AudioSpec&) override {
    std::lock_guard<std::mutex> lock(mutex_);
    const SDL_AudioDeviceID device = ++last_device_;
    const Open how = opens_.empty() ? PLAYS : opens_.front();
    if (!opens_.empty()) opens_.erase(opens_.begin());
    status_[device] = how == PLAYS ? SDL_AUDIO_PAUSED : SDL_AUDIO_STOPPED;
    held_[device] = how == STOPPED_LOCK_HELD;
    add("open " + std::to_string(device));
    return device;
  }
  SDL_AudioStatus status(SDL_AudioDeviceID device) override {
    std::lock_guard<std::mutex> lock(mutex_);
    return status_.at(device);
  }
  void play(SDL_AudioDeviceID device) override {
    std::lock_guard<std::mutex> lock(mutex_);
    if (status_.at(device) == SDL_AUDIO_PAUSED) status_[device] = SDL_AUDIO_PLAYING;
    add("play " + std::to_string(device));
  }
  void lock(SDL_AudioDeviceID device) override {
    std::unique_lock<std::mutex> lock(mutex_);
    add("lock " + std::to_string(device));
    changed_.wait(lock, [&] { return !held_.at(device) || locks_released_; });
  }
  void unlock(SDL_AudioDeviceID device) override { call("unlock " + std::to_string(device)); }
  void close(SDL_AudioDeviceID device) override { call("close " + std::to_string(device)); }
  std::string error() override { return "no device"; }

 private:
  bool call(const std::string& what) {
    std::lock_guard<std::mutex> lock(mutex_);
    add(what);
    return true;
  }
  void add(const std::string& what) {
    calls_.push_back(what);
    changed_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Open> opens_;
  std::map<SDL_AudioDeviceID, SDL_AudioStatus> status_;
  std::map<SDL_AudioDeviceID, bool> held_;
  SDL_AudioDeviceID last_device_ = 0;
  bool locks_released_ = false;
  std::vector<std::string> calls_;
};

using Calls_ = std::vector<std::string>;

// A device SDL stopped before its open returned fails the open and is never started. Its
// lock is tried on a thread of its own: let go, the device is closed as any other; left held,
// nothing calls into it again (no close, nor SDL's audio teardown at the end: the register
// counts it) and it keeps its hold on the audio subsystem.
TEST(SdlVoiceDevice, ADeviceStoppedBeforeItsOpenReturnedIsNeverStarted) {
  struct Case {
    const char* name;
    Calls::Open how;
    bool opens;
    Calls_ calls;
    int abandoned;
  };
  const std::vector<Case> cases = {
      {"plays", Calls::PLAYS, true, {"init", "open 1", "play 1"}, 0},
      {"stopped, its lock let go",
       Calls::STOPPED,
       false,
       {"init", "open 1", "lock 1", "unlock 1", "close 1", "quit"},
       0},
      {"stopped, its lock left held",
       Calls::STOPPED_LOCK_HELD,
       false,
       {"init", "open 1", "lock 1"},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    retrokit::AudioDeviceJobs& jobs = retrokit::audio_device_jobs();
    const int abandoned_before = jobs.abandoned();
    auto calls = std::make_shared<Calls>();
    calls->next_opens({c.how});
    {
      SdlVoiceDevice device(calls);
      bool opened = true;
      try {
        device.open(22050, 128, [](std::int16_t*, std::size_t) {});
      } catch (const retrokit::Error&) {
        opened = false;
      }
      EXPECT_EQ(opened, c.opens);
      EXPECT_EQ(device.working(), c.opens);
      EXPECT_EQ(calls->calls(), c.calls);
      EXPECT_EQ(jobs.abandoned() - abandoned_before, c.abandoned);
    }
    // The device goes: only a device that was opened is closed.
    Calls_ closed = c.calls;
    if (c.opens) closed.insert(closed.end(), {"close 1", "quit"});
    EXPECT_EQ(calls->calls(), closed);
    // A lock that SDL would never let go here comes back late: it is let go, and the device
    // stays left behind.
    calls->release_locks();
    ASSERT_TRUE(jobs.wait_for_no_jobs(OpenGate::PATIENCE));
    if (c.how == Calls::STOPPED_LOCK_HELD) closed.push_back("unlock 1");
    EXPECT_EQ(calls->calls(), closed);
  }
}

// The voice's device is lost and the one opened in its place is stopped, its lock left held,
// before its open returns: the sink never calls into it, counts the device as lost, and tries
// again a second later, on a device that plays.
TEST(SdlVoiceDevice, ASinkWhoseReopenedDeviceStoppedAsItOpenedTriesAgain) {
  auto calls = std::make_shared<Calls>();
  SdlAudioSink sink(22050, std::make_unique<SdlVoiceDevice>(calls));
  const auto look = [&sink](std::uint64_t now_ms) {
    sink.keep_device(now_ms, [](const std::string&) {});
    ASSERT_TRUE(sink.wait_for_reopen(OpenGate::PATIENCE));
    sink.keep_device(now_ms, [](const std::string&) {});
  };
  calls->lose(1);
  calls->next_opens({Calls::STOPPED_LOCK_HELD});
  look(0);
  EXPECT_FALSE(sink.has_device());
  const Calls_ first = {"init", "open 1", "play 1", "close 1", "quit", "init", "open 2", "lock 2"};
  EXPECT_EQ(calls->calls(), first);
  look(999);
  EXPECT_EQ(calls->calls(), first);
  look(1000);
  look(2000);
  EXPECT_TRUE(sink.has_device());
  Calls_ again = first;
  again.insert(again.end(), {"init", "open 3", "play 3"});
  EXPECT_EQ(calls->calls(), again);
  calls->release_locks();
  ASSERT_TRUE(retrokit::audio_device_jobs().wait_for_no_jobs(OpenGate::PATIENCE));
}

}  // namespace

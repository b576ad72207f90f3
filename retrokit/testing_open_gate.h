#pragma once
// Test helper: a gate for the doubles of sound devices that are opened again on a thread of
// their own. The test can hold the opens made off its own thread until it lets them go, as a
// sound server that hangs would, and the double tells the gate what it did, so the test waits
// for that thread on what it did and never on a clock. An open on the test's own thread never
// waits: that would hang the test, so it fails instead.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace retrokit {

class OpenGate {
 public:
  // How long a wait of the test may take before it fails: far longer than a thread needs.
  static constexpr std::chrono::seconds PATIENCE{20};

  void hold() {
    std::lock_guard<std::mutex> lock(mutex_);
    held_ = true;
  }
  void release() {
    std::lock_guard<std::mutex> lock(mutex_);
    held_ = false;
    changed_.notify_all();
  }

  // Called by the double as an open starts: waits while the gate is held.
  void pass() {
    std::unique_lock<std::mutex> lock(mutex_);
    ++opens_started_;
    changed_.notify_all();
    if (!held_) return;
    if (std::this_thread::get_id() == test_thread_) {
      ADD_FAILURE() << "the device was opened on the game's thread, which would wait for it";
      return;
    }
    changed_.wait(lock, [this] { return !held_; });
  }

  // Called by the double for what it did: "open", "close", "gone" (destroyed), ... It tells
  // the test under the lock: once the test has seen the event, the gate may go.
  void note(const std::string& event) {
    std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(event);
    changed_.notify_all();
  }

  // Waits until count opens have started, held or not.
  void wait_for_opens(int count) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!changed_.wait_for(lock, PATIENCE, [&] { return opens_started_ >= count; }))
      ADD_FAILURE() << "no open " << count << " came";
  }
  int opens_started() {
    std::lock_guard<std::mutex> lock(mutex_);
    return opens_started_;
  }

  // Waits until count events were noted, and returns them all.
  std::vector<std::string> wait_for_events(std::size_t count) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!changed_.wait_for(lock, PATIENCE, [&] { return events_.size() >= count; }))
      ADD_FAILURE() << "only " << events_.size() << " of " << count << " events came";
    return events_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  const std::thread::id test_thread_ = std::this_thread::get_id();
  bool held_ = false;
  int opens_started_ = 0;
  std::vector<std::string> events_;
};

}  // namespace retrokit

#pragma once
// ReopenSchedule: when a lost sound device or speech-service connection is tried again, and
// which of its losses and returns are worth a line in the debug log. The first try comes at
// once, then no more than one a second, so a device that keeps failing costs one try a second.
// A device that opens and fails again at once is still one loss: its return is noted only once
// it has held for a whole interval. Tries are spaced from when they were made, not from when
// their outcome was known: an open that takes most of a second does not make the next try wait
// for another whole one.
#include <cstdint>

class ReopenSchedule {
 public:
  static constexpr std::uint64_t EVERY_MS = 1000;

  // The device was found lost; true when the loss is to be noted (none is noted yet).
  bool lost() {
    if (loss_noted_) return false;
    loss_noted_ = true;
    return true;
  }

  // Whether a try to open it again may be made at now_ms; a yes counts as the try.
  bool try_now(std::uint64_t now_ms) {
    if (tried_ && now_ms < last_try_ms_ + EVERY_MS) return false;
    tried_ = true;
    last_try_ms_ = now_ms;
    opened_ms_ = now_ms;
    return true;
  }

  // A try that ended only at now_ms opened the device (it was opened on a thread of its own):
  // it has held from then, not from the try. The next try is still spaced from the try.
  void opened(std::uint64_t now_ms) { opened_ms_ = now_ms; }

  // The device works at now_ms; true when its return is to be noted: a loss was noted and
  // the device has held since it was last opened for a whole interval.
  bool holds(std::uint64_t now_ms) {
    if (!loss_noted_ || now_ms < opened_ms_ + EVERY_MS) return false;
    loss_noted_ = false;
    return true;
  }

  // Whether a loss was noted and the device has not yet held since (see holds): one that
  // opens and then fails every write is never trusted in between.
  bool in_doubt() const { return loss_noted_; }

 private:
  bool loss_noted_ = false;
  bool tried_ = false;
  std::uint64_t last_try_ms_ = 0;
  // When the device was last opened: at its try, or when a try made off the game's thread
  // ended.
  std::uint64_t opened_ms_ = 0;
};

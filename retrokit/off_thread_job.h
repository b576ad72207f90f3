#pragma once
// OffThreadJob: work that may block for as long as something outside the program hangs (a
// sound device opened on a sound server that was stopped), run on a thread of its own; its
// owner looks for the result later and never waits for it. The work must own, by shared
// ownership, everything it touches: an owner that is gone leaves it to run on to its end.
#include <chrono>
#include <exception>
#include <future>
#include <optional>
#include <thread>
#include <utility>

namespace retrokit {

template <typename T>
class OffThreadJob {
 public:
  OffThreadJob() = default;
  OffThreadJob(const OffThreadJob&) = delete;
  OffThreadJob& operator=(const OffThreadJob&) = delete;
  // A job still running is left to run on: the work owns what it touches.
  ~OffThreadJob() = default;

  // Starts work() on a thread of its own. Work started before must have been taken. The work
  // is destroyed, and what it holds let go, before its result is told: an owner that has the
  // result holds the last share of what it gave the work. Throws std::system_error, with
  // nothing started, when no thread can be made.
  template <typename Work>
  void start(Work work) {
    std::promise<T> promise;
    std::future<T> result = promise.get_future();
    std::thread([work = std::optional<Work>(std::move(work)),
                 promise = std::move(promise)]() mutable {
      std::optional<T> value;
      std::exception_ptr error;
      try {
        value.emplace((*work)());
      } catch (...) {
        error = std::current_exception();
      }
      work.reset();
      if (error) {
        promise.set_exception(error);
      } else {
        promise.set_value(std::move(*value));
      }
    }).detach();
    result_ = std::move(result);
  }

  // Whether work was started and its result is not taken yet.
  bool started() const { return result_.valid(); }

  // The result of work that has ended, once; nothing while it runs or when none was started.
  // Never waits. Throws what the work threw.
  std::optional<T> take() {
    if (!result_.valid() || result_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
      return std::nullopt;
    return result_.get();
  }

  // Waits at most limit for the work to end; true when none is left running.
  bool wait_for(std::chrono::milliseconds limit) const {
    return !result_.valid() || result_.wait_for(limit) == std::future_status::ready;
  }

  // Hands over the end of the work, to be waited for by work that must come after it, and
  // forgets it.
  std::future<T> release() { return std::move(result_); }

 private:
  std::future<T> result_;
};

}  // namespace retrokit

#pragma once
// ReaderLink: carries the game's lines and cancels to the screen reader. A speech service can
// stop answering without closing its connection, and a call on it then waits for as long as it
// is stuck; so in play the calls are made on a thread of the link's own, and the game's thread
// only hands them over and later collects what came of them. Doubles that answer at once may
// be called in line instead, which keeps what a scripted game hears in a fixed order.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

// The screen reader the player already runs.
class ScreenReader {
 public:
  virtual ~ScreenReader() = default;
  // Hands the text to the screen reader; an empty text cancels what it is saying. Throws when
  // the service refuses it or the connection is gone.
  virtual void say(const std::string& text) = 0;
  // Called from another thread while say may be waiting on a service that does not answer:
  // that say, and every later one, fails soon after. Never throws.
  virtual void interrupt() {}
};

class ReaderLink {
 public:
  // Makes a connection; may throw or give null when none can be made.
  using Factory = std::function<std::unique_ptr<ScreenReader>()>;
  enum class Calls { IN_LINE, OWN_THREAD };

  // A call not answered within this counts as not answered.
  static constexpr std::uint64_t ANSWER_WITHIN_MS = 1000;

  // What came of one call, or of a line given up on.
  struct Outcome {
    // The call's number: calls are numbered in the order they are handed over.
    std::uint64_t id = 0;
    // The reader answered in time.
    bool taken = false;
    // The call was a cancel, not a line.
    bool cancel = false;
    // The line the reader did not take, to be put out another way.
    std::optional<std::string> line;
  };

  ReaderLink(Factory factory, Calls calls);
  // Returns promptly even while a call waits on a service that does not answer: that call is
  // interrupted, and a thread that still does not finish is left to end on its own.
  ~ReaderLink();
  ReaderLink(const ReaderLink&) = delete;
  ReaderLink& operator=(const ReaderLink&) = delete;

  // Drops the connection there is and makes a new one, waiting for it at most ANSWER_WITHIN_MS
  // of real time; true when one was made within it.
  bool connect();
  // Hands a line over at now_ms. With no connection, one is made first when may_connect says
  // so; else the line is not taken.
  void send(const std::string& text, std::uint64_t now_ms, bool may_connect);
  // Cancels what the reader is saying; the lines handed over and not yet sent are dropped.
  void cancel(std::uint64_t now_ms);
  // Whether a call is handed over and not yet collected, or still waits on the service.
  bool busy() const;
  // The number of the last call handed over; 0 before the first.
  std::uint64_t last_id() const { return next_id_ - 1; }
  // Called on the link's thread whenever a call's outcome is ready to collect, so that a game
  // loop waiting for input wakes for it. It must return quickly and never throw.
  void set_waker(std::function<void()> waker);
  // When collect would give up on the oldest call handed over, if one is.
  std::optional<std::uint64_t> give_up_ms() const;
  // What came of the calls since the last look, in order. A call handed over ANSWER_WITHIN_MS
  // or more before now_ms and not answered gives up on it and on every call handed over after
  // it: their lines are not taken, and the reader never gets them, however late the service
  // answers. The connection the call waits on is abandoned (the service never receives the
  // rest of the call) and the next call that may connect makes a new one. What the abandoned
  // call comes to is not reported.
  std::vector<Outcome> collect(std::uint64_t now_ms);

 private:
  struct Shared;
  struct Job;
  struct Result;
  struct Handed {
    std::uint64_t id;
    std::uint64_t at_ms;
    std::optional<std::string> line;
  };

  // Makes one call; the thread's loop; takes the lines and cancels not yet sent off the queue
  // (with the lock held).
  static bool run(Shared& shared, const Job& job);
  static void work(const std::shared_ptr<Shared>& shared);
  static std::vector<std::uint64_t> take_unsent(Shared& shared);
  // Takes one call's outcome into outcomes, if the call is still waited for.
  void take(const Result& result, std::vector<Outcome>& outcomes);
  void hand_over(Job job);

  Calls calls_;
  std::shared_ptr<Shared> shared_;
  std::uint64_t next_id_ = 1;
  // Calls handed over whose outcome is not collected yet, oldest first.
  std::deque<Handed> handed_;
  // Calls given up on while the link's thread had them: it is busy until they have returned.
  std::set<std::uint64_t> given_up_;
  std::thread thread_;
};

// ReaderLink: the calls on the screen reader, the thread they are made on, and the calls given
// up on when the service does not answer.
#include "speech/reader_link.h"

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

struct ReaderLink::Job {
  enum Kind { LINE, CANCEL, CONNECT };
  Kind kind = LINE;
  std::uint64_t id = 0;
  std::string text;
  bool may_connect = false;
};

struct ReaderLink::Result {
  std::uint64_t id;
  bool ok;
};

struct ReaderLink::Shared {
  explicit Shared(Factory make) : factory(std::move(make)) {}

  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable answered;
  const Factory factory;
  std::deque<Job> jobs;
  std::vector<Result> results;
  std::shared_ptr<ScreenReader> reader;
  // The reader a call is waiting on, so that closing or giving up can interrupt it.
  std::shared_ptr<ScreenReader> in_call;
  // Calls up to this number were given up on: a line among them is never said, even by a
  // call that reaches the service only now.
  std::uint64_t given_up_to = 0;
  std::function<void()> waker;
  bool quit = false;
  bool ended = false;
};

// Makes one call, without the lock held: it may wait on the service for as long as that is
// stuck. A connection that failed once is dropped, since a restarted service leaves it dead.
bool ReaderLink::run(Shared& shared, const Job& job) {
  std::shared_ptr<ScreenReader> reader;
  {
    std::lock_guard<std::mutex> lock(shared.mutex);
    if (job.kind == Job::CONNECT) shared.reader.reset();
    reader = shared.reader;
  }
  try {
    if (!reader && (job.kind == Job::CONNECT || job.may_connect) && shared.factory) {
      reader = shared.factory();
      std::lock_guard<std::mutex> lock(shared.mutex);
      shared.reader = reader;
    }
    if (!reader) return false;
    if (job.kind == Job::CONNECT) return true;
    {
      std::lock_guard<std::mutex> lock(shared.mutex);
      if (shared.quit || job.id <= shared.given_up_to) return false;
      shared.in_call = reader;
    }
    reader->say(job.kind == Job::CANCEL ? std::string() : job.text);
    return true;
  } catch (...) {
    std::lock_guard<std::mutex> lock(shared.mutex);
    if (shared.reader == reader) shared.reader.reset();
    return false;
  }
}

void ReaderLink::work(const std::shared_ptr<Shared>& shared) {
  // A service that went away leaves a dead socket: writing to it fails the call on this thread
  // rather than ending the game.
  sigset_t pipe_set;
  sigemptyset(&pipe_set);
  sigaddset(&pipe_set, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_set, nullptr);
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(shared->mutex);
      shared->wake.wait(lock, [&] { return shared->quit || !shared->jobs.empty(); });
      if (shared->quit) break;
      job = std::move(shared->jobs.front());
      shared->jobs.pop_front();
    }
    const bool ok = run(*shared, job);
    {
      std::lock_guard<std::mutex> lock(shared->mutex);
      // The call leaves the service and its outcome arrives in one step: giving up, which
      // looks at both under this lock, sees either the call still waiting or its outcome.
      shared->in_call.reset();
      shared->results.push_back({job.id, ok});
      // Under the lock: once the link is closing, the game it would wake may be gone.
      if (shared->waker && !shared->quit) shared->waker();
    }
    shared->answered.notify_all();
  }
  std::shared_ptr<ScreenReader> last;
  {
    std::lock_guard<std::mutex> lock(shared->mutex);
    last = std::move(shared->reader);
    shared->ended = true;
  }
  shared->answered.notify_all();
}

std::vector<std::uint64_t> ReaderLink::take_unsent(Shared& shared) {
  std::vector<std::uint64_t> unsent;
  auto& jobs = shared.jobs;
  for (const Job& job : jobs)
    if (job.kind != Job::CONNECT) unsent.push_back(job.id);
  jobs.erase(std::remove_if(jobs.begin(), jobs.end(),
                            [](const Job& job) { return job.kind != Job::CONNECT; }),
             jobs.end());
  return unsent;
}

ReaderLink::ReaderLink(Factory factory, Calls calls)
    : calls_(calls), shared_(std::make_shared<Shared>(std::move(factory))) {
  if (calls_ == Calls::OWN_THREAD) {
    // The thread holds the shared state itself, so it may outlive a link that gave up on it.
    thread_ = std::thread([shared = shared_] { work(shared); });
  }
}

ReaderLink::~ReaderLink() {
  if (!thread_.joinable()) return;
  std::shared_ptr<ScreenReader> waiting;
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->quit = true;
    shared_->jobs.clear();
    waiting = shared_->in_call;
  }
  shared_->wake.notify_all();
  if (waiting) waiting->interrupt();
  bool ended = false;
  {
    std::unique_lock<std::mutex> lock(shared_->mutex);
    // A connection still being made cannot be interrupted: the game closes without it.
    ended = shared_->answered.wait_for(lock, std::chrono::milliseconds(500),
                                       [this] { return shared_->ended; });
  }
  if (ended) {
    thread_.join();
  } else {
    thread_.detach();
  }
}

bool ReaderLink::connect() {
  Job job;
  job.kind = Job::CONNECT;
  job.id = next_id_++;
  if (calls_ == Calls::IN_LINE) return run(*shared_, job);
  const std::uint64_t id = job.id;
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->jobs.push_back(std::move(job));
  }
  shared_->wake.notify_one();
  std::unique_lock<std::mutex> lock(shared_->mutex);
  auto& results = shared_->results;
  auto found = results.end();
  shared_->answered.wait_for(lock, std::chrono::milliseconds(ANSWER_WITHIN_MS), [&] {
    found =
        std::find_if(results.begin(), results.end(), [id](const Result& r) { return r.id == id; });
    return found != results.end();
  });
  if (found == results.end()) return false;
  const bool ok = found->ok;
  results.erase(found);
  return ok;
}

void ReaderLink::send(const std::string& text, std::uint64_t now_ms, bool may_connect) {
  Job job;
  job.kind = Job::LINE;
  job.id = next_id_++;
  job.text = text;
  job.may_connect = may_connect;
  handed_.push_back({job.id, now_ms, text});
  hand_over(std::move(job));
}

void ReaderLink::cancel(std::uint64_t now_ms) {
  std::vector<std::uint64_t> dropped;
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    dropped = take_unsent(*shared_);
  }
  handed_.erase(std::remove_if(handed_.begin(), handed_.end(),
                               [&](const Handed& h) {
                                 return std::find(dropped.begin(), dropped.end(), h.id) !=
                                        dropped.end();
                               }),
                handed_.end());
  Job job;
  job.kind = Job::CANCEL;
  job.id = next_id_++;
  handed_.push_back({job.id, now_ms, std::nullopt});
  hand_over(std::move(job));
}

void ReaderLink::hand_over(Job job) {
  if (calls_ == Calls::IN_LINE) {
    const bool ok = run(*shared_, job);
    shared_->results.push_back({job.id, ok});
    return;
  }
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->jobs.push_back(std::move(job));
  }
  shared_->wake.notify_one();
}

void ReaderLink::set_waker(std::function<void()> waker) {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  shared_->waker = std::move(waker);
}

bool ReaderLink::busy() const {
  return !handed_.empty() || !given_up_.empty();
}

std::optional<std::uint64_t> ReaderLink::give_up_ms() const {
  if (handed_.empty()) return std::nullopt;
  return handed_.front().at_ms + ANSWER_WITHIN_MS;
}

std::vector<ReaderLink::Outcome> ReaderLink::collect(std::uint64_t now_ms) {
  // Looked at wherever the game takes window events: with nothing outstanding there is nothing
  // to take, and the lock is left alone.
  if (!busy()) return {};
  std::vector<Outcome> outcomes;
  std::unique_lock<std::mutex> lock(shared_->mutex);
  for (;;) {
    std::vector<Result> results;
    results.swap(shared_->results);
    lock.unlock();
    for (const Result& result : results) take(result, outcomes);
    if (handed_.empty() || now_ms < handed_.front().at_ms + ANSWER_WITHIN_MS) return outcomes;
    lock.lock();
    // An outcome that arrived meanwhile is taken before anything is given up.
    if (shared_->results.empty()) break;
  }

  // The service does not answer: what still waits is never sent, and the call it has is cut
  // off with its connection, so that a line the game now puts out another way is not also
  // read out whenever the service wakes.
  const std::vector<std::uint64_t> unsent = take_unsent(*shared_);
  shared_->given_up_to = handed_.back().id;
  const std::shared_ptr<ScreenReader> waiting = shared_->in_call;
  if (waiting && shared_->reader == waiting) shared_->reader.reset();
  lock.unlock();
  if (waiting) waiting->interrupt();
  for (Handed& h : handed_) {
    if (std::find(unsent.begin(), unsent.end(), h.id) == unsent.end()) given_up_.insert(h.id);
    Outcome outcome;
    outcome.id = h.id;
    outcome.cancel = !h.line;
    outcome.line = std::move(h.line);
    outcomes.push_back(std::move(outcome));
  }
  handed_.clear();
  return outcomes;
}

void ReaderLink::take(const Result& result, std::vector<Outcome>& outcomes) {
  const auto handed = std::find_if(handed_.begin(), handed_.end(),
                                   [&](const Handed& h) { return h.id == result.id; });
  if (handed == handed_.end()) {
    // A call given up on has returned, or a connection that was waited for too long was made:
    // neither tells the game anything now.
    given_up_.erase(result.id);
    return;
  }
  Outcome outcome;
  outcome.id = result.id;
  outcome.taken = result.ok;
  outcome.cancel = !handed->line;
  if (!result.ok) outcome.line = handed->line;
  outcomes.push_back(std::move(outcome));
  handed_.erase(handed);
}

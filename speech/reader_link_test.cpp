// The screen reader on a thread of its own, as the game runs it: a service double that answers,
// refuses, drops the connection or hangs, and what the player hears from the engine meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "speech/speech_engine.h"

namespace {

// The speech service, shared by the test and the link's thread.
struct Service {
  // PACED answers each call only when the test lets it, as a slow service would.
  enum State { ANSWERS, REFUSES, GONE, HANGS, PACED };

  std::mutex mutex;
  std::condition_variable changed;
  State state = ANSWERS;
  // Connecting waits until the test lets it go; interrupting does not end that wait.
  bool connect_hangs = false;
  bool connect_returned = false;
  int connects = 0;
  int interrupts = 0;
  // Calls that found the service stuck and wait on it.
  int stuck_calls = 0;
  // Paced calls begun, and those ended (answered or cut off), and how many more may end.
  int calls_begun = 0;
  int calls_ended = 0;
  int may_answer = 0;
  // What the paced call waiting now was handed: the line, or "CANCEL".
  std::string waiting;
  // Every call the service took: the line, or "CANCEL".
  std::vector<std::string> took;

  void set(State s) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      state = s;
    }
    changed.notify_all();
  }
  int connections_made() {
    std::lock_guard<std::mutex> lock(mutex);
    return connects;
  }
  std::vector<std::string> taken() {
    std::lock_guard<std::mutex> lock(mutex);
    return took;
  }
};

class ServiceReader : public ScreenReader {
 public:
  explicit ServiceReader(std::shared_ptr<Service> service) : service_(std::move(service)) {}
  void say(const std::string& text) override {
    std::unique_lock<std::mutex> lock(service_->mutex);
    if (service_->state == Service::PACED) {
      ++service_->calls_begun;
      service_->waiting = text.empty() ? "CANCEL" : text;
      service_->changed.notify_all();
      service_->changed.wait(lock, [&] { return service_->may_answer > 0 || cut_; });
      ++service_->calls_ended;
      service_->changed.notify_all();
      if (cut_) throw std::runtime_error("interrupted");
      --service_->may_answer;
      service_->took.push_back(service_->waiting);
      return;
    }
    if (service_->state == Service::HANGS) ++service_->stuck_calls;
    service_->changed.wait(lock, [&] { return service_->state != Service::HANGS || cut_; });
    if (cut_) throw std::runtime_error("interrupted");
    if (service_->state != Service::ANSWERS) throw std::runtime_error("refused");
    service_->took.push_back(text.empty() ? "CANCEL" : text);
  }
  void interrupt() override {
    {
      std::lock_guard<std::mutex> lock(service_->mutex);
      cut_ = true;
      ++service_->interrupts;
    }
    service_->changed.notify_all();
  }

 private:
  std::shared_ptr<Service> service_;
  bool cut_ = false;
};

class HeardVoice : public Voice {
 public:
  explicit HeardVoice(std::vector<std::string>& heard) : heard_(heard) {}
  void speak(const std::string& text) override {
    heard_.push_back(text.empty() ? "SILENCE" : "VOICE " + text);
  }
  int rate() const override { return 0; }
  void set_rate(int) override {}
  void set_volume(int) override {}

 private:
  std::vector<std::string>& heard_;
};

struct ThreadedReader : ::testing::Test {
  std::shared_ptr<Service> service = std::make_shared<Service>();
  std::vector<std::string> heard;
  std::vector<std::string> notes;
  std::uint64_t now_ms = 0;
  // Calls the link's thread has answered since start-up connected the reader.
  std::atomic<int> answers{0};
  std::unique_ptr<SpeechEngine> engine;

  void SetUp() override {
    std::shared_ptr<Service> s = service;
    engine = std::make_unique<SpeechEngine>(
        std::make_unique<HeardVoice>(heard),
        [s]() -> std::unique_ptr<ScreenReader> {
          std::unique_lock<std::mutex> lock(s->mutex);
          ++s->connects;
          s->changed.wait(lock, [&] { return !s->connect_hangs; });
          s->connect_returned = true;
          if (s->state == Service::GONE) throw std::runtime_error("no service");
          return std::make_unique<ServiceReader>(s);
        },
        ReaderLink::Calls::OWN_THREAD);
    engine->set_clock([this] { return now_ms; });
    engine->set_notes([this](const std::string& line) { notes.push_back(line); });
    engine->set_waker([this] { ++answers; });
    engine->loadjaws();
    ASSERT_EQ(engine->jaws, 1);
    answers = 0;
    engine->mode = SpeechEngine::SCREEN_READER;
  }

  // The game's loop looks after its outputs until what it waits for has come, for at most a
  // few seconds of real time.
  template <typename Done>
  bool pump_until(Done done) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      engine->keep_outputs();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  bool heard_line(const std::string& line) {
    return pump_until([&] {
      for (const std::string& h : heard)
        if (h == line) return true;
      return false;
    });
  }
  bool service_took(std::size_t calls) {
    return pump_until([&] { return service->taken().size() >= calls; });
  }
  // The link's thread has answered n calls; what came of them is taken.
  bool answered(int n) {
    const bool done = pump_until([&] { return answers >= n; });
    engine->keep_outputs();
    return done;
  }
  // The link's thread is inside the call on the stuck service.
  bool call_stuck() {
    return pump_until([&] {
      std::lock_guard<std::mutex> lock(service->mutex);
      return service->stuck_calls == 1;
    });
  }
};

TEST_F(ThreadedReader, TheServiceTakesTheLinesAndTheVoiceStaysQuiet) {
  engine->say("Wheat harvested.");
  engine->say("Logs cut.");
  ASSERT_TRUE(answered(2));
  now_ms = 5000;
  engine->keep_outputs();
  EXPECT_EQ(service->taken(), (std::vector<std::string>{"Wheat harvested.", "Logs cut."}));
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(notes.empty());
}

// A refused line is the voice's; the service still answers, so the next line connects again
// and the reader has the lines from there on.
TEST_F(ThreadedReader, ALineTheServiceRefusesIsSpokenByTheVoiceAndTheNextConnectsAgain) {
  service->set(Service::REFUSES);
  engine->say("Logs cut.");
  ASSERT_TRUE(heard_line("VOICE Logs cut."));
  service->set(Service::ANSWERS);
  engine->say("Main menu.");
  ASSERT_TRUE(service_took(1));
  // Once the game has seen the reader answer, the lines are the reader's again.
  ASSERT_TRUE(pump_until([&] { return engine->reader_answers(); }));
  engine->say("Load game.");
  ASSERT_TRUE(service_took(2));
  engine->keep_outputs();
  // The voice is cut off once the reader has a line of its own.
  EXPECT_EQ(heard, (std::vector<std::string>{"VOICE Logs cut.", "SILENCE"}));
  EXPECT_EQ(service->taken(), (std::vector<std::string>{"Main menu.", "Load game."}));
  EXPECT_EQ(service->connections_made(), 2);
  EXPECT_EQ(notes, (std::vector<std::string>{"The screen reader's connection was lost."}));
}

// A service that is gone leaves every line to the voice: connecting again is tried with one
// line a second, and the lines between are the voice's at once.
TEST_F(ThreadedReader, WhileTheServiceIsGoneEveryLineIsSpokenByTheVoice) {
  service->set(Service::GONE);
  engine->say("Logs cut.");
  ASSERT_TRUE(heard_line("VOICE Logs cut."));
  engine->say("Main menu.");
  ASSERT_TRUE(heard_line("VOICE Main menu."));
  EXPECT_EQ(service->connections_made(), 2);
  engine->say("Load game.");
  EXPECT_EQ(heard.back(), "VOICE Load game.");
  EXPECT_EQ(service->connections_made(), 2);
  now_ms = 1000;
  engine->say("Exit the game.");
  ASSERT_TRUE(heard_line("VOICE Exit the game."));
  EXPECT_EQ(service->connections_made(), 3);
  EXPECT_TRUE(service->taken().empty());
  EXPECT_EQ(notes, (std::vector<std::string>{"The screen reader's connection was lost."}));
}

// A stuck service keeps the line it was handed and every line behind it: after a second they
// are the voice's, heard together, and the call is cut off with its connection, so the reader
// never reads them however late the service wakes. Its late answer is no return either: only
// a line tried on a new connection brings the reader back, noted once it has held a second.
TEST_F(ThreadedReader, AServiceThatHangsNeverHoldsTheGameAndNeverReadsWhatTheVoiceSaid) {
  service->set(Service::HANGS);
  engine->say("Wheat harvested.");
  ASSERT_TRUE(call_stuck());
  engine->say("Logs cut.");
  now_ms = 999;
  engine->keep_outputs();
  EXPECT_TRUE(heard.empty());
  now_ms = 1000;
  engine->keep_outputs();
  EXPECT_EQ(heard, (std::vector<std::string>{"VOICE Wheat harvested. Logs cut."}));
  EXPECT_EQ(notes, (std::vector<std::string>{"The screen reader's connection was lost."}));
  ASSERT_TRUE(answered(1));
  EXPECT_EQ(service->interrupts, 1);

  now_ms = 1100;
  service->set(Service::ANSWERS);
  engine->keep_outputs();
  EXPECT_FALSE(engine->reader_answers());
  engine->say("Main menu.");
  ASSERT_TRUE(answered(2));
  EXPECT_TRUE(engine->reader_answers());
  EXPECT_EQ(service->connections_made(), 2);
  now_ms = 2099;
  engine->keep_outputs();
  EXPECT_EQ(notes.size(), 1u);
  now_ms = 2100;
  engine->keep_outputs();
  EXPECT_EQ(notes.back(), "The screen reader's connection is back.");
  engine->say("Load game.");
  ASSERT_TRUE(answered(3));
  EXPECT_EQ(service->taken(), (std::vector<std::string>{"Main menu.", "Load game."}));
  EXPECT_EQ(heard, (std::vector<std::string>{"VOICE Wheat harvested. Logs cut.", "SILENCE"}));
  EXPECT_EQ(notes.size(), 2u);
}

// A key cancels the line that brought the reader back, as any line it has: the key's own
// answer is not heard behind it. A key while that line is still being tried sends the cancel
// after it.
TEST_F(ThreadedReader, AKeyCancelsTheLineThatBroughtTheReaderBack) {
  service->set(Service::REFUSES);
  engine->say("Logs cut.");
  ASSERT_TRUE(answered(1));
  service->set(Service::ANSWERS);
  engine->say("Main menu.");
  ASSERT_TRUE(answered(2));
  engine->key_pressed();
  engine->say("Load game.");
  ASSERT_TRUE(answered(4));
  EXPECT_EQ(service->taken(), (std::vector<std::string>{"Main menu.", "CANCEL", "Load game."}));

  service->set(Service::REFUSES);
  engine->say("Stone cut.");
  ASSERT_TRUE(answered(5));
  now_ms = 2000;
  service->set(Service::HANGS);
  engine->say("Exit the game.");
  ASSERT_TRUE(call_stuck());
  engine->key_pressed();
  service->set(Service::ANSWERS);
  ASSERT_TRUE(answered(7));
  EXPECT_EQ(service->taken(), (std::vector<std::string>{"Main menu.", "CANCEL", "Load game.",
                                                        "Exit the game.", "CANCEL"}));
}

// While the reader is lost, a try on it that the service takes only after a newer line began
// on the voice (the next key's, or one that came without a key) is older than what the player
// hears: the voice goes on, the reader is told to cancel the old line (by the key's cancel, or
// by one of its own, never both), and the reader is back for the lines after.
TEST_F(ThreadedReader, ATryTakenLateCutsNeitherTheNewerLineNorIsReadOut) {
  struct Case {
    bool key;
    std::string newer;
    std::vector<std::string> heard;
  };
  const std::vector<Case> cases = {
      {true, "Load game.", {"VOICE Logs cut.", "SILENCE", "VOICE Load game.", "SILENCE"}},
      {false, "Wheat harvested.", {"VOICE Logs cut.", "VOICE Wheat harvested.", "SILENCE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.newer);
    if (&c != &cases.front()) {
      engine.reset();
      service = std::make_shared<Service>();
      heard.clear();
      notes.clear();
      SetUp();
    }
    const auto let_answer = [&](int n) {
      {
        std::lock_guard<std::mutex> lock(service->mutex);
        service->may_answer += n;
      }
      service->changed.notify_all();
    };
    service->set(Service::REFUSES);
    engine->say("Logs cut.");
    ASSERT_TRUE(answered(1));
    service->set(Service::PACED);
    engine->say("Main menu.");
    ASSERT_TRUE(pump_until([&] {
      std::lock_guard<std::mutex> lock(service->mutex);
      return service->calls_begun == 1;
    }));
    if (c.key) engine->key_pressed();
    engine->say(c.newer);
    let_answer(1);
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(heard.back(), "VOICE " + c.newer);
    // The cancel waits on the service behind the old line.
    ASSERT_TRUE(engine->reader_due_ms().has_value());
    let_answer(1);
    ASSERT_TRUE(answered(3));
    EXPECT_EQ(service->taken(), (std::vector<std::string>{"Main menu.", "CANCEL"}));
    EXPECT_TRUE(engine->reader_answers());
    // The next line is the reader's, and the voice standing in is cut off once it is taken.
    engine->say("Exit the game.");
    let_answer(1);
    ASSERT_TRUE(answered(4));
    EXPECT_EQ(service->taken(),
              (std::vector<std::string>{"Main menu.", "CANCEL", "Exit the game."}));
    EXPECT_EQ(heard, c.heard);
  }
}

// A key cuts the voice standing in for the reader at once, even when its own line goes to the
// reader as a try that the service is slow to take: the line before it is not heard on.
TEST_F(ThreadedReader, AKeyCutsTheVoiceStandingInWhileItsLineIsTriedOnTheReader) {
  service->set(Service::REFUSES);
  engine->say("Help: the arrow keys move through the menu.");
  ASSERT_TRUE(answered(1));
  service->set(Service::PACED);
  now_ms = 1000;
  engine->key_pressed();
  engine->say("Main menu.");
  EXPECT_EQ(heard, (std::vector<std::string>{"VOICE Help: the arrow keys move through the menu.",
                                             "SILENCE"}));
  ASSERT_TRUE(pump_until([&] {
    std::lock_guard<std::mutex> lock(service->mutex);
    return service->calls_begun == 1;
  }));
  {
    std::lock_guard<std::mutex> lock(service->mutex);
    service->may_answer = 1;
  }
  service->changed.notify_all();
  ASSERT_TRUE(answered(2));
  EXPECT_EQ(service->taken(), (std::vector<std::string>{"Main menu."}));
  EXPECT_EQ(heard.size(), 2u);
}

// Lines a key made stale are not heard when the call before them is given up on: the voice
// says only the key's answer, as it would with the voice chosen.
TEST_F(ThreadedReader, LinesAKeyCancelledAreNotSpokenWhenTheirCallIsGivenUp) {
  service->set(Service::HANGS);
  engine->say("Welcome to Tidewrack 2. Main menu.");
  ASSERT_TRUE(call_stuck());
  engine->key_pressed();
  engine->say("Multiplayer game");
  now_ms = 1000;
  engine->keep_outputs();
  EXPECT_EQ(heard, (std::vector<std::string>{"VOICE Multiplayer game"}));
}

// A line tried on a new connection that hangs while it is made is given up on a second
// later; by then the voice has said newer lines, and the old one is not heard after them.
TEST_F(ThreadedReader, ALineOlderThanOneTheVoiceSaidIsNotSpokenWhenGivenUp) {
  service->set(Service::GONE);
  engine->say("Logs cut.");
  ASSERT_TRUE(heard_line("VOICE Logs cut."));
  now_ms = 1000;
  {
    std::lock_guard<std::mutex> lock(service->mutex);
    service->connect_hangs = true;
  }
  engine->say("Main menu.");
  engine->say("Load game.");
  EXPECT_EQ(heard.back(), "VOICE Load game.");
  now_ms = 2000;
  engine->keep_outputs();
  EXPECT_EQ(heard, (std::vector<std::string>{"VOICE Logs cut.", "VOICE Load game."}));
  {
    std::lock_guard<std::mutex> lock(service->mutex);
    service->connect_hangs = false;
  }
  service->changed.notify_all();
  ASSERT_TRUE(pump_until([&] {
    std::lock_guard<std::mutex> lock(service->mutex);
    return service->connect_returned;
  }));
}

// A line the service refuses at once is the voice's at once: the link wakes the game's loop,
// which would otherwise sleep until the line was due to be given up on.
TEST_F(ThreadedReader, ARefusedLineWakesTheGameAndIsSpokenAtOnce) {
  service->set(Service::REFUSES);
  engine->say("Logs cut.");
  ASSERT_TRUE(answered(1));
  EXPECT_EQ(heard, (std::vector<std::string>{"VOICE Logs cut."}));
  EXPECT_EQ(now_ms, 0u);
}

// A slow service: a cancel costs it 300 ms and a line 600 ms, and keys come every 250 ms.
// The last key's line is heard within a second of the key, by the reader or the voice, and no
// line is heard from both.
TEST_F(ThreadedReader, WithASlowServiceTheLastKeysLineIsHeardOnceWithinASecond) {
  service->set(Service::PACED);
  std::uint64_t waiting_since = 0;
  int seen_begun = 0;
  // The link's thread has taken up what it can at this time: a call waits, or nothing does.
  const auto settle = [&] {
    ASSERT_TRUE(pump_until([&] {
      std::lock_guard<std::mutex> lock(service->mutex);
      return service->calls_begun > service->calls_ended || !engine->reader_due_ms();
    }));
    std::lock_guard<std::mutex> lock(service->mutex);
    if (service->calls_begun > seen_begun) {
      seen_begun = service->calls_begun;
      waiting_since = now_ms;
    }
  };
  const auto answer_due = [&] {
    for (;;) {
      int ended = 0;
      {
        std::lock_guard<std::mutex> lock(service->mutex);
        if (service->calls_begun == service->calls_ended) return;
        const std::uint64_t pace = service->waiting == "CANCEL" ? 300 : 600;
        if (now_ms < waiting_since + pace) return;
        ended = service->calls_ended;
        ++service->may_answer;
      }
      service->changed.notify_all();
      ASSERT_TRUE(pump_until([&] {
        std::lock_guard<std::mutex> lock(service->mutex);
        return service->calls_ended > ended;
      }));
      settle();
    }
  };
  const std::uint64_t last_key = 1250;
  const std::string last = "Line " + std::to_string(last_key);
  const auto heard_last = [&] {
    const std::vector<std::string> taken = service->taken();
    if (std::find(taken.begin(), taken.end(), last) != taken.end()) return true;
    return std::any_of(heard.begin(), heard.end(),
                       [&](const std::string& h) { return h.find(last) != std::string::npos; });
  };
  for (now_ms = 0; now_ms <= last_key + 3000; now_ms += 50) {
    if (now_ms <= last_key && now_ms % 250 == 0) {
      engine->key_pressed();
      engine->say("Line " + std::to_string(now_ms));
    }
    engine->keep_outputs();
    settle();
    answer_due();
    if (now_ms == last_key + 1000) {
      EXPECT_TRUE(heard_last());
    }
  }
  for (const std::string& h : heard) {
    for (const std::string& t : service->taken())
      EXPECT_EQ(h.find(t), std::string::npos) << t << " heard from both";
  }
  // Let the call still waiting end before the test does.
  {
    std::lock_guard<std::mutex> lock(service->mutex);
    service->may_answer += 10;
  }
  service->changed.notify_all();
}

// A key cancels what the reader says; lines that still wait behind a slow call are dropped, so
// the service gets the cancel and the key's answer, not the lines it made stale.
TEST_F(ThreadedReader, ANewerCancelDropsTheLinesThatStillWait) {
  service->set(Service::HANGS);
  engine->say("Wheat harvested.");
  ASSERT_TRUE(call_stuck());
  engine->say("Logs cut.");
  engine->say("Stone cut.");
  engine->key_pressed();
  engine->say("Main menu.");
  service->set(Service::ANSWERS);
  ASSERT_TRUE(service_took(3));
  engine->keep_outputs();
  EXPECT_EQ(service->taken(),
            (std::vector<std::string>{"Wheat harvested.", "CANCEL", "Main menu."}));
  EXPECT_TRUE(heard.empty());
}

TEST_F(ThreadedReader, ClosingWhileTheServiceHangsEndsPromptly) {
  service->set(Service::HANGS);
  engine->say("Wheat harvested.");
  ASSERT_TRUE(call_stuck());
  engine.reset();
  EXPECT_EQ(service->interrupts, 1);
}

// A connection being made cannot be interrupted: start-up stops waiting for it after a second
// (the reader is taken as not answering) and closing leaves it behind.
TEST_F(ThreadedReader, AConnectionThatHangsHoldsNeitherStartUpNorClosing) {
  {
    std::lock_guard<std::mutex> lock(service->mutex);
    service->connect_hangs = true;
  }
  engine->loadjaws();
  EXPECT_EQ(engine->jaws, 0);
  engine->say("Main menu.");
  EXPECT_EQ(heard, (std::vector<std::string>{"VOICE Main menu."}));
  engine.reset();
  // Let the thread left behind end before the test does.
  {
    std::lock_guard<std::mutex> lock(service->mutex);
    service->connect_hangs = false;
  }
  service->changed.notify_all();
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(service->mutex);
      if (service->connect_returned) break;
    }
    ASSERT_LT(std::chrono::steady_clock::now(), give_up);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

}  // namespace

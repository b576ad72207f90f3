// The screen reader on a thread of its own, as the game runs it: a service double that answers,
// refuses, drops the connection or hangs, and what the player hears from the engine meanwhile.
#include <gtest/gtest.h>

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
  enum State { ANSWERS, REFUSES, GONE, HANGS };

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
  void speak(const std::string& text) override { heard_.push_back("VOICE " + text); }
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
    engine->loadjaws();
    ASSERT_EQ(engine->jaws, 1);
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
  ASSERT_TRUE(service_took(2));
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
  EXPECT_EQ(heard, (std::vector<std::string>{"VOICE Logs cut."}));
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
// are the voice's, heard together, and so is every line while it stays stuck. Once it answers
// again the reader is back.
TEST_F(ThreadedReader, AServiceThatHangsNeverHoldsTheGameAndItsLinesAreSpokenByTheVoice) {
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

  // The stuck call is not retried behind: each line is the voice's at once, and a key sends
  // the service no cancel.
  now_ms = 3000;
  engine->say("Main menu.");
  engine->key_pressed();
  EXPECT_EQ(heard.back(), "VOICE Main menu.");

  service->set(Service::ANSWERS);
  ASSERT_TRUE(service_took(1));
  ASSERT_TRUE(pump_until([&] { return notes.size() == 2; }));
  EXPECT_EQ(notes.back(), "The screen reader's connection is back.");
  engine->say("Load game.");
  ASSERT_TRUE(service_took(2));
  // The stuck line reached the service when it woke; the ones behind it never did.
  EXPECT_EQ(service->taken(), (std::vector<std::string>{"Wheat harvested.", "Load game."}));
  EXPECT_EQ(heard.size(), 2u);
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

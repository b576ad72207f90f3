#pragma once
// The fixture every test shares: a game object built with no window, no speech service and
// no sound card. Everything the player would hear or see in the title lands in transcript,
// one line per effect ("SAY 0 text", "TITLE text", "MSGBOX text | title",
// "INPUTBOX prompt | title | default", "SOUND path as written", "SONG track"), so tests read
// play as a transcript. An input box answers with the next text queued in input_answers, or
// as if cancelled when none is left.
//
// The fixture's game has found its voice (setupsapi), as after start-up, so sayit speaks
// ("SAY 0 ...") unless a test sets enablesapi to 0.
//
// Time is the host's own clock: it stands still until the game sleeps, so a wait of thirty
// seconds runs at once. Window events are scripted: an event given a time joins the queue
// once the clock has reached it.
#include <SDL.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/recording_output.h"
#include "game/game.h"
#include "game/testing/fake_clock.h"
#include "speech/speech_engine.h"

class HeadlessHost : public GameHost {
 public:
  HeadlessHost();
  // A host on a folder that another host made (two copies of the game in one folder); the
  // folder is left for its maker to remove.
  explicit HeadlessHost(const std::string& shared_folder);
  ~HeadlessHost() override;

  const std::string& path() const override { return path_; }
  SpeechEngine& speech() override { return *speech_; }
  SDL_Surface* canvas() override { return nullptr; }
  SDL_Surface* screen() override { return nullptr; }
  void pump_timers() override;
  std::uint64_t ticks_ms() override { return fake_clock.ticks_ms(); }
  void sleep_ms(int ms) override { fake_clock.sleep_ms(ms); }
  double local_seconds() override { return fake_clock.local_seconds(); }
  std::string window_title() override { return title_; }
  void set_window_title(const std::string& title) override;
  void message_box(const std::string& text, const std::string& title) override;
  std::string input_box(const std::string& prompt, const std::string& title,
                        const std::string& default_text) override;

  void present() override {
    ++presents;
    if (before_present) before_present();
  }
  void gather_events() override { ++gathers; }
  bool poll_event(SDL_Event& event) override;
  void push_event(const SDL_Event& event) override { queue.push_back(event); }
  void flush_events() override;

  // A key press at the given time of the host's clock (now by default).
  void key_at(SDL_Keycode key, std::uint64_t at_ms = 0);
  // Any event at the given time.
  void event_at(const SDL_Event& event, std::uint64_t at_ms = 0);

  std::vector<std::string> transcript;
  std::deque<std::string> input_answers;
  // Whether a screen reader answers when the game connects to one.
  bool screen_reader_running = true;
  // Starts at 12:00:00.0; only the game's own sleeps (or a test) move it on.
  FakeClock fake_clock;
  // Events waiting in the window library's queue, oldest first.
  std::deque<SDL_Event> queue;
  std::multimap<std::uint64_t, SDL_Event> scheduled;
  int presents = 0;
  int gathers = 0;
  int timer_pumps = 0;
  // Runs at every pump of the one-second tick, standing in for the tick.
  std::function<void()> on_pump_timers;
  // Runs at every present before the frame counts as shown: what the window shell draws then
  // (the game's finish_frame), for a host with a canvas.
  std::function<void()> before_present;

 private:
  void release_due_events();

  std::string path_;
  bool owns_folder_ = true;
  std::unique_ptr<SpeechEngine> speech_;
  std::string title_;
};

struct HeadlessGame {
  HeadlessGame();
  explicit HeadlessGame(const std::string& shared_folder);

  HeadlessHost host;
  std::unique_ptr<Game> game;
  // What the game asked to hear; also written into the transcript.
  RecordingOutput* audio = nullptr;

  Game& operator*() { return *game; }
  Game* operator->() { return game.get(); }
  std::vector<std::string>& transcript() { return host.transcript; }
};

#pragma once
// The fixture every test shares: a game object built with no window, no speech service and
// no sound card. Everything the player would hear or see in the title lands in transcript,
// one line per effect ("SAY 0 text", "TITLE text", "MSGBOX text | title",
// "INPUTBOX prompt | title | default"), so tests read play as a transcript. An input box
// answers with the next text queued in input_answers, or as if cancelled when none is left.
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/testing/fake_clock.h"
#include "speech/speech_engine.h"

class HeadlessHost : public GameHost {
 public:
  HeadlessHost();
  ~HeadlessHost() override;

  const std::string& path() const override { return path_; }
  SpeechEngine& speech() override { return *speech_; }
  SDL_Surface* canvas() override { return nullptr; }
  SDL_Surface* screen() override { return nullptr; }
  void pump_timers() override {}
  std::uint64_t ticks_ms() override { return fake_clock.ticks_ms(); }
  void sleep_ms(int ms) override { fake_clock.sleep_ms(ms); }
  double local_seconds() override { return fake_clock.local_seconds(); }
  std::string window_title() override { return title_; }
  void set_window_title(const std::string& title) override;
  void message_box(const std::string& text, const std::string& title) override;
  std::string input_box(const std::string& prompt, const std::string& title,
                        const std::string& default_text) override;

  std::vector<std::string> transcript;
  std::deque<std::string> input_answers;
  // Starts at 12:00:00.0; only the game's own sleeps (or a test) move it on.
  FakeClock fake_clock;

 private:
  std::string path_;
  std::unique_ptr<SpeechEngine> speech_;
  std::string title_;
};

struct HeadlessGame {
  HeadlessHost host;
  std::unique_ptr<Game> game = std::make_unique<Game>(host);

  Game& operator*() { return *game; }
  Game* operator->() { return game.get(); }
  std::vector<std::string>& transcript() { return host.transcript; }
};

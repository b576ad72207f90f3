// A key press to its spoken answer, through the real App and main loop, as the player meets
// it: the key arrives while the loop sleeps, the loop wakes, the menu speaks the next entry,
// espeak-ng's voice synthesizes it into the real SDL audio sink (dummy audio driver, whose
// device asks for a buffer every period as a sound card does). Every key comes while the
// answer to the key before is still being spoken, at a random moment of the device period.
// Measured from the key's arrival: its answer reaching the speech engine, the first buffer
// handed to the device without the old line (the old speech stops), and the first audible
// sample of the answer handed to the device.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "bench/headless_app.h"
#include "bench/heard_voice.h"
#include "game/game.h"
#include "main/app.h"

namespace {

namespace fs = std::filesystem;

// Real time. The window system's key arrives at the time the bench chose, ending the main
// loop's wait there as a real key wakes it; with no key coming, the wait lasts until the
// answer is heard (or as long as the loop asked), since nothing else can arrive.
class KeyClock : public HostClock {
 public:
  explicit KeyClock(Heard& heard) : heard_(heard) {}
  std::uint64_t ticks_ms() override {
    return static_cast<std::uint64_t>(ms_between(start_, BenchClock::now()));
  }
  void sleep_ms(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  double local_seconds() override { return 12 * 3600.0; }
  void wait_for_input(int max_ms) override {
    const auto until = BenchClock::now() + std::chrono::milliseconds(max_ms);
    if (key_at && *key_at <= until) {
      std::this_thread::sleep_until(*key_at);
      SDL_Event down{};
      down.type = SDL_KEYDOWN;
      down.key.keysym.sym = key;
      down.key.keysym.scancode = SDL_GetScancodeFromKey(key);
      SDL_Event up = down;
      up.type = SDL_KEYUP;
      SDL_PushEvent(&down);
      SDL_PushEvent(&up);
      pushed_at = BenchClock::now();
      key_at.reset();
      return;
    }
    std::unique_lock<std::mutex> lock(heard_.mutex);
    heard_.changed.wait_until(lock, until, [&] { return answered_locked(); });
  }
  bool answered() {
    std::lock_guard<std::mutex> lock(heard_.mutex);
    return answered_locked();
  }

  std::optional<BenchClock::time_point> key_at;
  SDL_Keycode key = SDLK_DOWN;
  BenchClock::time_point pushed_at;
  std::uint64_t clears_before = 0;

 private:
  bool answered_locked() const {
    return heard_.clears > clears_before && heard_.audible_at.has_value() &&
           *heard_.audible_at > pushed_at;
  }
  Heard& heard_;
  BenchClock::time_point start_ = BenchClock::now();
};

void BM_KeyToSpokenAnswer(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / "tidewrack2-key-bench";
  fs::create_directories(folder);
  Heard heard;
  auto owned_clock = std::make_unique<KeyClock>(heard);
  KeyClock& clock = *owned_clock;
  AppServices services;
  services.path = folder.string();
  services.clock = std::move(owned_clock);
  bool voiced = true;
  services.make_speech = [&] {
    std::unique_ptr<Voice> voice;
    try {
      voice = make_heard_voice(heard);
    } catch (...) {
      voiced = false;
    }
    return std::make_unique<SpeechEngine>(std::move(voice), nullptr);
  };
  {
    App app(std::move(services));
    if (!voiced) {
      state.SkipWithError("no voice here");
      return;
    }
    SDL_SetWindowSize(app.window(), 1920, 1000);
    Game& g = app.game();
    g.form_load();
    g.cycletype = 1;
    g.cyclechoice = 1;
    app.run_pass();

    std::mt19937 rng(3);
    std::vector<double> to_engine, stopped, audible;
    bool down = true;
    for (auto _ : state) {
      // The key comes while the last answer is still being spoken.
      clock.key = down ? SDLK_DOWN : SDLK_UP;
      down = !down;
      clock.clears_before = heard.clears_now();
      clock.key_at = BenchClock::now() + std::chrono::microseconds(30000 + rng() % 20000);
      while (!clock.answered()) app.run_pass();
      std::lock_guard<std::mutex> lock(heard.mutex);
      to_engine.push_back(ms_between(clock.pushed_at, heard.said_at));
      stopped.push_back(ms_between(clock.pushed_at, heard.stopped_at));
      audible.push_back(ms_between(clock.pushed_at, *heard.audible_at));
      state.SetIterationTime(audible.back() / 1000.0);
    }
    report_spread(state, "engine_", to_engine);
    report_spread(state, "old_stops_", stopped);
    report_spread(state, "heard_", audible);
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_KeyToSpokenAnswer)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

TW_HEADLESS_BENCHMARK_MAIN()

#pragma once
// The real window shell for benchmarks, headless: its window at a given size, a fake clock
// that stands still (so no tick fires unasked and frame waits cost nothing) unless the
// benchmark gives its own, and a program folder of its own, removed with it. Also what the
// benchmarks of the real program share: their main, a voice that drops what it is given, and
// timings as median and worst.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/testing/fake_clock.h"
#include "main/app.h"

// The voice path of sayit without a sound card: the text is taken and dropped.
class QuietVoice : public Voice {
 public:
  void speak(const std::string&) override {}
  int rate() const override { return 0; }
  void set_rate(int) override {}
  void set_volume(int) override {}
};

class HeadlessApp {
 public:
  // On a fake clock and without a voice unless others are given.
  HeadlessApp(const std::string& folder_name, int w, int h,
              std::unique_ptr<HostClock> clock = nullptr, std::unique_ptr<Voice> voice = nullptr)
      : folder_(std::filesystem::temp_directory_path() / folder_name) {
    std::filesystem::create_directories(folder_);
    AppServices services;
    services.path = folder_.string();
    services.clock = clock ? std::move(clock) : std::make_unique<FakeClock>();
    auto speech = std::make_shared<std::unique_ptr<Voice>>(std::move(voice));
    services.make_speech = [speech] {
      return std::make_unique<SpeechEngine>(std::move(*speech), nullptr);
    };
    app_ = std::make_unique<App>(std::move(services));
    SDL_SetWindowSize(app_->window(), w, h);
    app_->run_pass();
  }
  ~HeadlessApp() {
    app_.reset();
    std::filesystem::remove_all(folder_);
  }
  HeadlessApp(const HeadlessApp&) = delete;
  HeadlessApp& operator=(const HeadlessApp&) = delete;

  App& app() { return *app_; }
  Game& game() { return app_->game(); }
  // Whether an error reached the crash firewall.
  bool crash_logged() const { return std::filesystem::exists(folder_ / "crashlog.txt"); }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<App> app_;
};

// The main of a benchmark that opens the window shell: the dummy window and audio drivers
// need no screen and no sound card, unless the environment names others.
inline int run_headless_benchmarks(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
#define TW_HEADLESS_BENCHMARK_MAIN()            \
  int main(int argc, char** argv) {             \
    return run_headless_benchmarks(argc, argv); \
  }

// A figure in kB of the process's status (/proc/self/status), such as "VmRSS:" or "VmHWM:".
inline long process_status_kb(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string name;
  while (status >> name) {
    if (name == key) {
      long kb = 0;
      status >> kb;
      return kb;
    }
    status.ignore(1 << 16, '\n');
  }
  return 0;
}

// Reports the median and the worst of the times (ms) as counters "<name>median_ms" and
// "<name>worst_ms".
inline void report_spread(benchmark::State& state, const std::string& name,
                          std::vector<double> times) {
  if (times.empty()) return;
  std::sort(times.begin(), times.end());
  state.counters[name + "median_ms"] = times[times.size() / 2];
  state.counters[name + "worst_ms"] = times.back();
}

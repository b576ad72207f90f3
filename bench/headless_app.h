#pragma once
// The real window shell for benchmarks, headless: its window at a given size, a fake clock
// that stands still (so no tick fires unasked and frame waits cost nothing) and a program
// folder of its own, removed with it.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/game.h"
#include "game/testing/fake_clock.h"
#include "main/app.h"

class HeadlessApp {
 public:
  HeadlessApp(const std::string& folder_name, int w, int h)
      : folder_(std::filesystem::temp_directory_path() / folder_name) {
    std::filesystem::create_directories(folder_);
    AppServices services;
    services.path = folder_.string();
    services.clock = std::make_unique<FakeClock>();
    services.make_speech = [] { return std::make_unique<SpeechEngine>(nullptr, nullptr); };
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

 private:
  std::filesystem::path folder_;
  std::unique_ptr<App> app_;
};

// The main of a benchmark that opens the window shell: the dummy video driver needs no screen.
#define TW_HEADLESS_BENCHMARK_MAIN()       \
  int main(int argc, char** argv) {        \
    setenv("SDL_VIDEODRIVER", "dummy", 0); \
    benchmark::Initialize(&argc, argv);    \
    benchmark::RunSpecifiedBenchmarks();   \
    benchmark::Shutdown();                 \
    return 0;                              \
  }

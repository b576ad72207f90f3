// Program start to the spoken welcome, as the player meets it with the intro ended by a key at
// once: a fresh process (its loading included) runs the real App with the dummy window and
// audio drivers, the real clock, espeak-ng's voice into the real SDL audio sink, the sound
// mixer and the screen-reader connection attempt, and reports when the welcome reaches the
// speech engine. Each start is its own process, so nothing is warm but the disk cache.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/headless_app.h"
#include "bench/heard_voice.h"
#include "main/app.h"
#include "speech/speechd_reader.h"

namespace {

namespace fs = std::filesystem;

const char* const kChildFlag = "--one-start";

// The child: one start of the game in `folder`; writes one byte to `report_fd` when the
// welcome reaches the voice, then closes the window.
int one_start(const std::string& folder, int report_fd) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_IME_SHOW_UI", "0", 0);
  Heard heard;
  AppServices services = system_services();
  services.path = folder;
  services.make_speech = [&] {
    std::unique_ptr<Voice> voice;
    try {
      voice = make_heard_voice(heard);
    } catch (...) {
    }
    // The welcome is what the bench waits for: the voice notes it, the report goes out now.
    struct Reporting : Voice {
      std::unique_ptr<Voice> inner;
      int fd;
      void speak(const std::string& text) override {
        if (text.rfind("Welcome", 0) == 0 && fd >= 0) {
          const char done = 1;
          if (write(fd, &done, 1) != 1) std::perror("report");
          close(fd);
          fd = -1;
          SDL_Event quit{};
          quit.type = SDL_QUIT;
          SDL_PushEvent(&quit);
        }
        if (inner) inner->speak(text);
      }
      int rate() const override { return inner ? inner->rate() : 0; }
      void set_rate(int r) override {
        if (inner) inner->set_rate(r);
      }
      void set_volume(int v) override {
        if (inner) inner->set_volume(v);
      }
    };
    auto reporting = std::make_unique<Reporting>();
    reporting->inner = std::move(voice);
    reporting->fd = report_fd;
    return std::make_unique<SpeechEngine>(
        std::move(reporting),
        []() -> std::unique_ptr<ScreenReader> { return SpeechdReader::connect(); },
        ReaderLink::Calls::OWN_THREAD);
  };
  // The player ends the intro at once: the key is there when the title wait begins.
  services.title_changed = [](const std::string&) {
    static bool pushed = false;
    if (pushed) return;
    pushed = true;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&key);
  };
  return run_app(std::move(services));
}

void BM_ProgramStartToWelcome(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / "tidewrack2-startup-bench";
  fs::create_directories(folder);
  std::vector<double> times;
  for (auto _ : state) {
    int fds[2];
    if (pipe(fds) != 0) {
      state.SkipWithError("no pipe");
      return;
    }
    const auto start = BenchClock::now();
    const pid_t child = fork();
    if (child == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      execl("/proc/self/exe", "startup_bench", kChildFlag, folder.c_str(), fd.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    char done = 0;
    const bool heard = read(fds[0], &done, 1) == 1;
    const auto welcomed = BenchClock::now();
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!heard) {
      state.SkipWithError("the welcome was never spoken");
      return;
    }
    times.push_back(ms_between(start, welcomed));
    state.SetIterationTime(times.back() / 1000.0);
  }
  report_spread(state, "", times);
  fs::remove_all(folder);
}
BENCHMARK(BM_ProgramStartToWelcome)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], kChildFlag) == 0) {
    one_start(argv[2], std::atoi(argv[3]));
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

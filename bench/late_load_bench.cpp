// Loading a late game in a freshly started program, as the player meets it after choosing the
// saved game in the chooser: each run is a fresh process (nothing warm but the disk cache)
// running the real App after form_load and the spoken welcome, with espeak-ng's voice into the
// SDL audio sink, its 1920 by 1000 canvas and the state tables. Each run reports three figures: the
// load itself (read, checked, the game taken over, land names and item index ready), the peak
// resident memory of the whole process up to the end of the load, and the first tick after it, in
// which every rival thinks, without its drawing (graphics off: the task panel is the board's).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/headless_app.h"
#include "bench/heard_voice.h"
#include "bench/late_saved_game.h"
#include "game/testing/fake_clock.h"
#include "game/testing/headless_game.h"
#include "main/app.h"
#include "rivalmind/testing/late_rival_game.h"

namespace {

namespace fs = std::filesystem;

const char* const kChildFlag = "--one-load";

// What one fresh process measured.
struct LoadRun {
  double load_ms;
  double peak_mib;
  double first_tick_ms;
  double load_page_faults;
};

// Pages the process has touched for the first time so far.
double page_faults() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return static_cast<double>(use.ru_minflt + use.ru_majflt);
}

// The child: the program started in `folder`, then the saved game `name` loaded and the next
// tick fired; writes its LoadRun to `report_fd`.
int one_load(const std::string& folder, const std::string& name, int report_fd) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Heard heard;
  AppServices services = system_services();
  services.path = folder;
  auto owned_clock = std::make_unique<FakeClock>();
  FakeClock& clock = *owned_clock;
  services.clock = std::move(owned_clock);
  services.make_speech = [&] {
    std::unique_ptr<Voice> voice;
    try {
      voice = make_heard_voice(heard);
    } catch (...) {
    }
    return std::make_unique<SpeechEngine>(std::move(voice), nullptr);
  };
  App app(std::move(services));
  Game& g = app.game();
  // The tick waits until the load is done, so neither figure holds the other.
  g.timer1_enabled = false;
  SDL_SetWindowSize(app.window(), 1920, 1000);
  app.run_pass();
  g.form_load();
  // The player ends the intro at once and hears the welcome, as before any load.
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  SDL_PushEvent(&key);
  g.form_activate();
  app.run_pass();

  LoadRun run{};
  // The peak counts from here: what start-up held for a moment and let go is not the load's.
  std::ofstream("/proc/self/clear_refs") << "5";
  const double faults = page_faults();
  const auto start = BenchClock::now();
  g.loadgame(name);
  run.load_ms = ms_between(start, BenchClock::now());
  run.load_page_faults = page_faults() - faults;
  run.peak_mib = static_cast<double>(process_status_kb("VmHWM:")) / 1024.0;
  if (g.lastchat != "Game loaded.") return 1;

  g.graphics = 0;
  g.timer1_enabled = true;
  clock.advance(1000);
  const auto tick = BenchClock::now();
  app.pump_timers();
  run.first_tick_ms = ms_between(tick, BenchClock::now());
  if (fs::exists(fs::path(folder) / "crashlog.txt")) return 1;
  if (write(report_fd, &run, sizeof run) != sizeof run) return 1;
  return 0;
}

// The saved games the children load, made once in the program folder they share.
struct SavedLateGames {
  fs::path folder = fs::temp_directory_path() / "tidewrack2-late-load-bench";
  SavedLateGames() {
    fs::remove_all(folder);
    fs::create_directories(folder);
    {
      // 300 lands with 40 goods each, 900 running tasks, five rivals with ten tasks each.
      HeadlessGame g;
      make_late_game(*g, 300, 40, 900);
      keep(g, "late");
    }
    {
      // The rivals' late game: 900 tasks over all 9,999 slots, every rival due to think.
      HeadlessGame g;
      latetest::make_late_rival_game(*g);
      keep(g, "rivals");
    }
  }
  ~SavedLateGames() { fs::remove_all(folder); }
  void keep(HeadlessGame& g, const std::string& name) {
    g->savegame(name, true);
    fs::copy_file(fs::path(g->app) / name, folder / name, fs::copy_options::overwrite_existing);
  }
};

void BM_ColdLoadOfALateGame(benchmark::State& state, const char* name) {
  static SavedLateGames saved;
  std::vector<double> loads, peaks, ticks, faults;
  for (auto _ : state) {
    int fds[2];
    if (pipe(fds) != 0) {
      state.SkipWithError("no pipe");
      return;
    }
    const pid_t child = fork();
    if (child == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      execl("/proc/self/exe", "late_load_bench", kChildFlag, saved.folder.c_str(), name, fd.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    LoadRun run{};
    const bool reported = read(fds[0], &run, sizeof run) == sizeof run;
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!reported) {
      state.SkipWithError("the load failed in the child");
      return;
    }
    loads.push_back(run.load_ms);
    peaks.push_back(run.peak_mib);
    ticks.push_back(run.first_tick_ms);
    faults.push_back(run.load_page_faults);
    state.SetIterationTime(run.load_ms / 1000.0);
  }
  report_spread(state, "load_", loads);
  report_spread(state, "first_tick_", ticks);
  std::sort(peaks.begin(), peaks.end());
  std::sort(faults.begin(), faults.end());
  if (!peaks.empty()) {
    state.counters["peak_MiB"] = peaks.back();
    state.counters["load_page_faults"] = faults[faults.size() / 2];
  }
}
BENCHMARK_CAPTURE(BM_ColdLoadOfALateGame, late, "late")
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ColdLoadOfALateGame, rivals_all_slots, "rivals")
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], kChildFlag) == 0) {
    return one_load(argv[2], argv[3], std::atoi(argv[4]));
  }
  return run_headless_benchmarks(argc, argv);
}

// How soon the player hears a line, measured where it is heard: from say to the first audible
// sample handed to the audio device (espeak-ng's voice into the real SDL audio sink; run with
// SDL_AUDIODRIVER=dummy, whose device asks for a buffer every period as a sound card does),
// and what a new line costs while a long one is still queued: the time say holds the game,
// and the time until the device is handed nothing more of the old line.
#include <benchmark/benchmark.h>

#include <random>
#include <thread>

#include "bench/headless_app.h"
#include "bench/heard_voice.h"

namespace {

const char* const kMenuLine = "Start a new game.";

std::string long_report() {
  std::string report;
  for (int i = 0; i < 50; ++i) report += "The goblins raided the northern field.  ";
  return report;
}

// An engine on the real voice, or none (and the benchmark skipped) where it cannot start.
std::unique_ptr<SpeechEngine> make_engine(benchmark::State& state, Heard& heard) {
  try {
    return std::make_unique<SpeechEngine>(make_heard_voice(heard), nullptr);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return nullptr;
  }
}

void BM_SayToFirstAudibleSampleAtTheDevice(benchmark::State& state) {
  Heard heard;
  std::unique_ptr<SpeechEngine> engine = make_engine(state, heard);
  if (!engine) return;
  std::mt19937 rng(7);
  std::vector<double> times;
  for (auto _ : state) {
    engine->silence();
    // Lines come at any moment of the device's period.
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + rng() % 10000));
    const std::uint64_t before = heard.clears_now();
    const auto start = BenchClock::now();
    engine->say(kMenuLine);
    if (!heard.wait_heard(before)) {
      state.SkipWithError("the line was never heard");
      return;
    }
    std::lock_guard<std::mutex> lock(heard.mutex);
    times.push_back(ms_between(start, *heard.audible_at));
    state.SetIterationTime(times.back() / 1000.0);
  }
  engine->silence();
  report_spread(state, "heard_", times);
}
BENCHMARK(BM_SayToFirstAudibleSampleAtTheDevice)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

void BM_NewLineWhileALongOneIsQueued(benchmark::State& state) {
  Heard heard;
  std::unique_ptr<SpeechEngine> engine = make_engine(state, heard);
  if (!engine) return;
  const std::string long_line = long_report();
  std::mt19937 rng(11);
  std::vector<double> say_times, stop_times;
  for (auto _ : state) {
    std::uint64_t before = heard.clears_now();
    engine->say(long_line);
    if (!heard.wait_heard(before)) {
      state.SkipWithError("the long line was never heard");
      return;
    }
    // The long line is playing, and synthesis runs far ahead of it into the queue.
    std::this_thread::sleep_for(std::chrono::microseconds(20000 + rng() % 30000));
    before = heard.clears_now();
    const auto start = BenchClock::now();
    engine->say(kMenuLine);
    const auto said = BenchClock::now();
    if (!heard.wait_heard(before)) {
      state.SkipWithError("the new line was never heard");
      return;
    }
    std::lock_guard<std::mutex> lock(heard.mutex);
    say_times.push_back(ms_between(start, said));
    stop_times.push_back(ms_between(start, heard.stopped_at));
    state.SetIterationTime(say_times.back() / 1000.0);
  }
  engine->silence();
  report_spread(state, "say_", say_times);
  report_spread(state, "old_line_stops_", stop_times);
}
BENCHMARK(BM_NewLineWhileALongOneIsQueued)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

}  // namespace

TW_HEADLESS_BENCHMARK_MAIN()

// How soon the player hears a menu line: the time from say to the first synthesized audio of
// a short line, through the engine and the espeak-ng voice, and how long say itself holds the
// game while a long text is still being spoken.
#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "speech/espeak_voice.h"
#include "speech/speech_engine.h"

namespace {

// Tells when the first samples of a text arrive.
class FirstSampleSink : public AudioSink {
 public:
  struct Signal {
    std::mutex mutex;
    std::condition_variable arrived;
    bool got = false;
  };
  explicit FirstSampleSink(Signal& signal) : signal_(signal) {}
  void play(const std::int16_t*, std::size_t count) override {
    if (count == 0) return;
    std::lock_guard<std::mutex> lock(signal_.mutex);
    signal_.got = true;
    signal_.arrived.notify_all();
  }
  void clear() override {
    std::lock_guard<std::mutex> lock(signal_.mutex);
    signal_.got = false;
  }

 private:
  Signal& signal_;
};

// A speech engine on the real voice whose sink signals its first sample; none (and the
// benchmark skipped) where espeak-ng cannot start here.
std::unique_ptr<SpeechEngine> make_engine(benchmark::State& state,
                                          FirstSampleSink::Signal& signal) {
  try {
    return std::make_unique<SpeechEngine>(
        EspeakVoice::create([&](int) { return std::make_unique<FirstSampleSink>(signal); }),
        nullptr);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return nullptr;
  }
}

void BM_SayToFirstAudio(benchmark::State& state) {
  FirstSampleSink::Signal signal;
  std::unique_ptr<SpeechEngine> engine_owner = make_engine(state, signal);
  if (!engine_owner) return;
  SpeechEngine& engine = *engine_owner;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    engine.say("Start a new game.");
    std::unique_lock<std::mutex> lock(signal.mutex);
    signal.arrived.wait(lock, [&] { return signal.got; });
    const auto took = std::chrono::steady_clock::now() - start;
    lock.unlock();
    state.SetIterationTime(std::chrono::duration<double>(took).count());
    engine.silence();
  }
}
BENCHMARK(BM_SayToFirstAudio)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SayReturnsWhileSpeaking(benchmark::State& state) {
  FirstSampleSink::Signal signal;
  std::unique_ptr<SpeechEngine> engine_owner = make_engine(state, signal);
  if (!engine_owner) return;
  SpeechEngine& engine = *engine_owner;
  std::string report;
  for (int i = 0; i < 50; ++i) report += "The goblins raided the northern field.  ";
  for (auto _ : state) engine.say(report);
  engine.silence();
}
BENCHMARK(BM_SayReturnsWhileSpeaking)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

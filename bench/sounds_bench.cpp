// The sounds of a full game folder in the real App (dummy audio driver): every job's start and
// end sound, every surface and underground cell sound and the terrain cues in place, one
// second each of 44.1 kHz stereo (what the mixer keeps of them once loaded). Measured: the
// resident memory of the whole program after every one of them was played once, and the cost
// of playing a sound again by its name as the game writes it; and how soon a menu cue is
// handed to the audio device.
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "audio/sdl_mixer_output.h"
#include "bench/headless_app.h"
#include "game/game.h"
#include "game/testing/fake_clock.h"
#include "main/app.h"
#include "speech/espeak_voice.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;

void put32(std::ofstream& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.put(static_cast<char>(v >> (8 * i)));
}
void put16(std::ofstream& out, std::uint16_t v) {
  out.put(static_cast<char>(v));
  out.put(static_cast<char>(v >> 8));
}

// One second of a tone, 16-bit stereo.
void write_wav(const fs::path& path) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  const std::uint32_t bytes = kRate * 2 * 2;
  out.write("RIFF", 4);
  put32(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);
  put16(out, 2);
  put32(out, kRate);
  put32(out, kRate * 4);
  put16(out, 4);
  put16(out, 16);
  out.write("data", 4);
  put32(out, bytes);
  for (int i = 0; i < kRate; ++i) {
    const auto v = static_cast<std::int16_t>(8000 * std::sin(i * 0.05));
    put16(out, static_cast<std::uint16_t>(v));
    put16(out, static_cast<std::uint16_t>(v));
  }
}

class DroppingSink : public AudioSink {
 public:
  void play(const std::int16_t*, std::size_t) override {}
  void clear() override {}
};

struct SoundedApp {
  fs::path folder = fs::temp_directory_path() / "tidewrack2-sounds-bench";
  std::unique_ptr<App> app;
  std::vector<std::string> sounds;  // as the game writes them

  SoundedApp() {
    fs::remove_all(folder);
    fs::create_directories(folder);
    AppServices services;
    services.path = folder.string();
    services.clock = std::make_unique<FakeClock>();
    // The voice is there (espeak-ng and its data count), but plays into nothing: the dummy
    // driver has one device, and the mixer takes it.
    services.make_speech = [] {
      std::unique_ptr<Voice> voice;
      try {
        voice = EspeakVoice::create([](int) { return std::make_unique<DroppingSink>(); });
      } catch (...) {
      }
      return std::make_unique<SpeechEngine>(std::move(voice), nullptr);
    };
    app = std::make_unique<App>(std::move(services));
    // The window of a 1920 by 1080 desktop, with the canvas to match.
    SDL_SetWindowSize(app->window(), 1920, 1000);
    app->run_pass();
    Game& g = app->game();
    g.jobslist();
    std::set<std::string> files;
    for (std::int64_t row = 1; row <= g.jobs.whole_value(); ++row) {
      for (const auto& [kind, name] :
           {std::pair<std::string, std::string>{"take", g.takesound[row]},
            {"finish", g.finishsound[row]}}) {
        if (name.empty()) continue;
        const std::string written = g.app + "\\sounds\\" + kind + "\\" + name + ".wav";
        if (files.insert(kind + "/" + name).second) {
          write_wav(folder / "sounds" / kind / (name + ".wav"));
          sounds.push_back(written);
        }
      }
    }
    for (int kind = 0; kind < 80; ++kind) sounds.push_back(terrain("tile" + std::to_string(kind)));
    for (int kind = 0; kind < 28; ++kind) sounds.push_back(terrain("dirt" + std::to_string(kind)));
    for (const char* cue : {"border", "active", "goblins"}) sounds.push_back(terrain(cue));
    g.form_load();
  }
  std::string terrain(const std::string& name) {
    write_wav(folder / "sounds" / "terrain" / (name + ".wav"));
    return app->game().app + "/sounds/terrain/" + name + ".wav";
  }
  ~SoundedApp() {
    app.reset();
    fs::remove_all(folder);
  }
};

void BM_ResidentWithEverySoundPlayed(benchmark::State& state) {
  SoundedApp s;
  Game& g = s.app->game();
  state.counters["resident_MB_before_sounds"] =
      static_cast<double>(process_status_kb("VmRSS:")) / 1024.0;
  for (auto _ : state) {
    for (const std::string& sound : s.sounds) g.makesound(sound);
  }
  state.counters["sounds"] = static_cast<double>(s.sounds.size());
  state.counters["resident_MB"] = static_cast<double>(process_status_kb("VmRSS:")) / 1024.0;
  state.counters["kept_MB_bound"] =
      static_cast<double>(SdlMixerOutput::KEPT_SOUND_BYTES) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ResidentWithEverySoundPlayed)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_PlayAKeptSoundAgain(benchmark::State& state) {
  SoundedApp s;
  Game& g = s.app->game();
  const std::string& sound = s.sounds.front();
  g.makesound(sound);
  for (auto _ : state) g.makesound(sound);
}
BENCHMARK(BM_PlayAKeptSoundAgain)->Unit(benchmark::kMicrosecond);

// A menu cue from makesound to its first audible sample handed to the device by the mixer.
struct MixedOut {
  std::mutex mutex;
  std::condition_variable changed;
  bool armed = false;
  std::optional<std::chrono::steady_clock::time_point> audible_at;
};
MixedOut mixed_out;

void note_mixed(void*, Uint8* stream, int len) {
  const auto now = std::chrono::steady_clock::now();
  const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
  bool audible = false;
  for (int i = 0; i < len / 2 && !audible; ++i) audible = samples[i] > 64 || samples[i] < -64;
  std::lock_guard<std::mutex> lock(mixed_out.mutex);
  if (mixed_out.armed && audible && !mixed_out.audible_at) {
    mixed_out.audible_at = now;
    mixed_out.changed.notify_all();
  }
}

void BM_CueToTheDevice(benchmark::State& state) {
  SoundedApp s;
  Game& g = s.app->game();
  const std::string cue = s.sounds.back();
  g.makesound(cue);  // loaded once, as a menu cue is after its first use
  Mix_SetPostMix(&note_mixed, nullptr);
  std::mt19937 rng(5);
  std::vector<double> times;
  for (auto _ : state) {
    Mix_HaltChannel(-1);
    // Cues come at any moment of the device period.
    std::this_thread::sleep_for(std::chrono::microseconds(30000 + rng() % 12000));
    const auto start = std::chrono::steady_clock::now();
    {
      std::lock_guard<std::mutex> lock(mixed_out.mutex);
      mixed_out.armed = true;
      mixed_out.audible_at.reset();
    }
    g.makesound(cue);
    std::unique_lock<std::mutex> lock(mixed_out.mutex);
    if (!mixed_out.changed.wait_for(lock, std::chrono::seconds(5),
                                    [] { return mixed_out.audible_at.has_value(); })) {
      state.SkipWithError("the cue was never mixed (no audio device?)");
      break;
    }
    mixed_out.armed = false;
    times.push_back(
        std::chrono::duration<double, std::milli>(*mixed_out.audible_at - start).count());
    state.SetIterationTime(times.back() / 1000.0);
  }
  Mix_SetPostMix(nullptr, nullptr);
  report_spread(state, "heard_", times);
}
BENCHMARK(BM_CueToTheDevice)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace

TW_HEADLESS_BENCHMARK_MAIN()

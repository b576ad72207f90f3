// The real App and main loop with real sound devices, on SDL's disk audio driver: a device
// writes its buffers to the file SDL_DISKAUDIOFILE names when it opens, and a write that fails
// ("/dev/full") makes SDL report the device removed. Once a device has failed, the file named
// is an ordinary one: the device opened in its place writes there what the player would hear.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "audio/recording_output.h"
#include "game/game.h"
#include "game/testing/fake_clock.h"
#include "game/testing/wav_file.h"
#include "main/app.h"
#include "speech/audio_sink.h"
#include "speech/espeak_voice.h"
#include "speech/sdl_audio_sink.h"
#include "speech/speech_engine.h"

namespace {

namespace fs = std::filesystem;

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_.empty()) {
      unsetenv(name_);
    } else {
      setenv(name_, old_.c_str(), 1);
    }
  }

 private:
  const char* name_;
  std::string old_;
};

class SilentVoice : public Voice {
 public:
  void speak(const std::string&) override {}
  int rate() const override { return 0; }
  void set_rate(int) override {}
  void set_volume(int) override {}
};

// The 16-bit samples of a device's file from the given sample on.
std::vector<std::int16_t> samples_of(const fs::path& file, std::size_t from = 0) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> samples(bytes.size() / 2);
  if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  if (from >= samples.size()) return {};
  return {samples.begin() + static_cast<std::ptrdiff_t>(from), samples.end()};
}

// Whether the device's file holds a sample at least this loud from the given sample on.
bool loud_since(const fs::path& file, std::size_t from, std::int16_t level) {
  for (std::int16_t s : samples_of(file, from))
    if (s >= level || s <= -level) return true;
  return false;
}

std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Audio devices play in real time: the test waits for what they write, with a generous bound.
bool within_seconds(int seconds, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return done();
}

struct DiskAudioApp {
  fs::path folder;
  ScopedEnv driver{"SDL_AUDIODRIVER", "disk"};
  ScopedEnv failing{"SDL_DISKAUDIOFILE", "/dev/full"};
  std::vector<std::string> sounds;
  std::vector<std::string> titles;
  FakeClock* clock = nullptr;
  std::unique_ptr<App> app;

  DiskAudioApp() {
    std::string tmpl = (fs::temp_directory_path() / "tidewrack2-device-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a test folder");
    folder = tmpl;
  }
  void start(AppServices services) {
    services.path = folder.string();
    auto fake = std::make_unique<FakeClock>();
    clock = fake.get();
    services.clock = std::move(fake);
    services.title_changed = [this](const std::string& title) { titles.push_back(title); };
    app = std::make_unique<App>(std::move(services));
  }
  ~DiskAudioApp() {
    app.reset();
    fs::remove_all(folder);
  }
  std::string debug_log() const { return read_file(folder / "debuglog.txt"); }
  // The main loop's look round, as often as it comes, while game time runs on.
  void look_round() {
    clock->advance(100);
    app->gather_events();
  }
  // Whether, within a few seconds of looking round, the loss was noted and a device opened in
  // its place plays into the file.
  bool comes_back(const std::string& loss, const fs::path& heard) {
    return within_seconds(10, [&] {
      look_round();
      return count_of(debug_log(), loss) > 0 && fs::exists(heard);
    });
  }
  void press(SDL_Keycode key) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = key;
    down.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&down);
    app->run_pass();
  }
};

TEST(SoundDevice, AfterOneFailedWriteTheVoiceAnswersTheNextKey) {
  DiskAudioApp a;
  AppServices services;
  // The voice alone: a screen reader's service is no part of what is heard here.
  services.make_speech = [] {
    std::unique_ptr<Voice> voice;
    try {
      voice = EspeakVoice::create(
          [](int sample_rate) { return std::make_unique<SdlAudioSink>(sample_rate); });
    } catch (...) {
    }
    return std::make_unique<SpeechEngine>(std::move(voice), nullptr);
  };
  services.audio = std::make_unique<RecordingOutput>(a.sounds);
  a.start(std::move(services));
  if (!a.app->speech().tts()) GTEST_SKIP() << "no espeak-ng voice to hear";
  // Every device opened from now on plays into this file.
  const fs::path heard = a.folder / "voice.raw";
  ScopedEnv working("SDL_DISKAUDIOFILE", heard.string());
  Game& g = a.app->game();
  g.form_load();
  g.cycletype = 1;
  g.sapi = 0;

  ASSERT_TRUE(a.comes_back("The voice's sound device was lost.", heard)) << a.debug_log();
  // A reopened device counts as heard once it has held: until then lines go to the title too.
  ASSERT_TRUE(within_seconds(10, [&] {
    a.look_round();
    return count_of(a.debug_log(), "The voice's sound device is back.") > 0;
  })) << a.debug_log();
  const std::size_t before_key = samples_of(heard).size();
  a.titles.clear();
  a.press(SDLK_DOWN);
  EXPECT_TRUE(within_seconds(10, [&] { return loud_since(heard, before_key, AUDIBLE_LEVEL); }))
      << "the key's answer was not heard";
  // The device was back: the answer went to the voice alone.
  EXPECT_TRUE(a.titles.empty()) << a.titles.front();
  EXPECT_EQ(count_of(a.debug_log(), "The voice's sound device was lost."), 1u) << a.debug_log();
}

// (The music's coming back is heard through a double: no MP3 can be made here.)
TEST(SoundDevice, AfterOneFailedWriteTheSoundsAnswerTheNextKey) {
  DiskAudioApp a;
  write_level_wav((a.folder / "sounds" / "menu" / "arrowV.wav").string(), 8000, 0.3);
  AppServices services;
  services.make_speech = [] { return std::make_unique<SpeechEngine>(nullptr, nullptr); };
  a.start(std::move(services));
  Game& g = a.app->game();
  // The sounds' device opens on the failing file; start-up keeps it.
  g.audio_init(a.folder.string());
  const fs::path heard = a.folder / "sound.raw";
  ScopedEnv working("SDL_DISKAUDIOFILE", heard.string());
  g.form_load();
  ASSERT_TRUE(g.audio_output()) << "no disk audio device: " << a.debug_log();
  g.cycletype = 1;

  ASSERT_TRUE(a.comes_back("The sound device was lost.", heard)) << a.debug_log();
  // The device is opened on a thread of its own: it plays the game's sounds from the look that
  // finds it open.
  ASSERT_TRUE(within_seconds(10, [&] {
    a.look_round();
    return g.audio_output()->working();
  })) << a.debug_log();
  const std::size_t before_key = samples_of(heard).size();
  a.press(SDLK_DOWN);
  EXPECT_TRUE(within_seconds(10, [&] { return loud_since(heard, before_key, 8000); }))
      << "the key's sound was not heard";
  EXPECT_EQ(count_of(a.debug_log(), "The sound device was lost."), 1u) << a.debug_log();
}

}  // namespace

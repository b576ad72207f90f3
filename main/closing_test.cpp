// Closing the game while its sound devices hang: the voice's and the sounds' closes share one
// wait (device doubles, on a close clock that waits for nothing), and the real game, whose
// sounds' device is stuck in a write, ends promptly with its files written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "audio/mixer_device.h"
#include "audio/sdl_mixer_output.h"
#include "game/testing/fake_clock.h"
#include "main/app.h"
#include "retrokit/audio_device_jobs.h"
#include "retrokit/audio_device_lock.h"
#include "retrokit/testing_close_clock.h"
#include "retrokit/testing_open_gate.h"
#include "speech/sdl_audio_sink.h"

namespace {

namespace fs = std::filesystem;
using retrokit::FakeCloseClock;
using retrokit::OpenGate;

// A device's opens and closes, each held while the test holds its gate. Both take the audio
// lock as SDL's own do, so one device's open or close that hangs holds the other's.
struct Gates {
  OpenGate opens;
  OpenGate closes;
};

class VoiceDouble : public VoiceDevice {
 public:
  VoiceDouble(Gates& gates, bool& lost) : gates_(gates), lost_(lost) {}
  void open(int, int, Fill) override {
    std::lock_guard<std::recursive_mutex> lock(retrokit::audio_device_mutex());
    gates_.opens.pass();
    open_ = true;
  }
  void close() override {
    if (!open_) return;
    std::lock_guard<std::recursive_mutex> lock(retrokit::audio_device_mutex());
    gates_.closes.pass();
    open_ = false;
  }
  bool working() const override { return open_ && !lost_; }

 private:
  Gates& gates_;
  bool& lost_;
  bool open_ = false;
};

class MixerDouble : public MixerDevice {
 public:
  explicit MixerDouble(Gates& gates) : gates_(gates) {}
  bool open(int, int, std::string&) override {
    gates_.opens.pass();
    open_ = true;
    return true;
  }
  void close() override {
    if (!open_) return;
    std::lock_guard<std::recursive_mutex> lock(retrokit::audio_device_mutex());
    gates_.closes.pass();
    open_ = false;
  }
  bool stopped(std::uint32_t) const override { return !open_; }

 private:
  Gates& gates_;
  bool open_ = false;
};

// The game goes: the sounds' output first, then the voice's sink, as App lets them go. However
// one device hangs, in its open or its close, holding the other's with the audio lock or not,
// the two waits overlap: the end waits half a second in all, and the register tells it to
// leave SDL's audio alone.
TEST(Closing, TheVoicesAndTheSoundsClosesShareOneWait) {
  struct Case {
    const char* name;
    std::function<void(Gates& voice, Gates& sounds)> hold;
    bool voice_reopens;
    bool sounds_reopen;
  };
  const std::vector<Case> cases = {
      {"both stuck in a write",
       [](Gates& voice, Gates& sounds) {
         voice.closes.hold();
         sounds.closes.hold();
       },
       false, false},
      {"the voice's open hangs", [](Gates& voice, Gates&) { voice.opens.hold(); }, true, false},
      {"the sounds' open hangs", [](Gates&, Gates& sounds) { sounds.opens.hold(); }, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeCloseClock clock;
    Gates voice;
    Gates sounds;
    bool voice_lost = false;
    auto sink =
        std::make_unique<SdlAudioSink>(22050, std::make_unique<VoiceDouble>(voice, voice_lost));
    auto output = std::make_unique<SdlMixerOutput>(std::make_unique<MixerDouble>(sounds));
    std::string error;
    ASSERT_TRUE(output->open(error)) << error;
    c.hold(voice, sounds);
    if (c.voice_reopens) {
      voice_lost = true;
      sink->keep_device(0, [](const std::string&) {});
      voice.opens.wait_for_opens(2);
    }
    if (c.sounds_reopen) {
      output->reopen();
      sounds.opens.wait_for_opens(2);
    }

    output.reset();
    sink.reset();
    EXPECT_EQ(clock.waited_ms(), SdlMixerOutput::CLOSE_WAIT.count());
    EXPECT_FALSE(retrokit::audio_device_jobs().settled());

    for (Gates* gates : {&voice, &sounds}) {
      gates->opens.release();
      gates->closes.release();
    }
    ASSERT_TRUE(retrokit::audio_device_jobs().wait_for_no_jobs(OpenGate::PATIENCE));
  }
}

// Whether a thread of this process other than the calling one is blocked in a write: the
// sounds' audio thread, once the pipe it writes into is full.
bool a_thread_is_stuck_in_a_write() {
  const std::string self = std::to_string(::syscall(SYS_gettid));
  const std::string write = std::to_string(SYS_write) + " ";
  std::error_code ec;
  for (const fs::directory_entry& task : fs::directory_iterator("/proc/self/task", ec)) {
    if (task.path().filename() == self) continue;
    std::ifstream in(task.path() / "syscall");
    std::string line;
    if (std::getline(in, line) && line.rfind(write, 0) == 0) return true;
  }
  return false;
}

// The real game on SDL's disk audio driver, writing its sounds into a pipe that nothing reads,
// as into a sound server that was stopped: once the audio thread is stuck in its write the
// window is closed, and the process ends with the game's status.
[[noreturn]] void close_while_the_sounds_are_stuck(const fs::path& folder) {
  // A start that never ends fails the test rather than hold it.
  alarm(60);
  const fs::path pipe = folder / "device";
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  if (reader < 0) std::_Exit(3);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", pipe.c_str(), 1);
  AppServices services;
  services.path = folder.string();
  auto clock = std::make_unique<FakeClock>();
  bool closing = false;
  clock->on_sleep = [&closing] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!closing && !a_thread_is_stuck_in_a_write()) return;
    // The close is to end within about a second. A wait of the start-up may drop the close
    // request: it is made again until one is taken.
    if (!closing) alarm(10);
    closing = true;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  };
  services.clock = std::move(clock);
  services.make_speech = [] { return std::make_unique<SpeechEngine>(nullptr, nullptr); };
  std::exit(run_app(std::move(services)));
}

TEST(Closing, AGameWhoseSoundsAreStuckInAWriteEndsWithItsFilesWritten) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The test runs again in the child, which takes the parent's folder.
  const char* given = std::getenv("TW_CLOSING_TEST_FOLDER");
  fs::path folder;
  if (given) {
    folder = given;
  } else {
    std::string tmpl = (fs::temp_directory_path() / "tidewrack2-closing-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    folder = tmpl;
    ASSERT_EQ(mkfifo((folder / "device").c_str(), 0600), 0);
    setenv("TW_CLOSING_TEST_FOLDER", folder.c_str(), 1);
  }
  EXPECT_EXIT(close_while_the_sounds_are_stuck(folder), ::testing::ExitedWithCode(0), "");
  unsetenv("TW_CLOSING_TEST_FOLDER");

  EXPECT_TRUE(fs::exists(folder / "progress.ini"));
  const int lock = ::open((folder / "tidewrack2.lock").c_str(), O_RDWR);
  EXPECT_GE(lock, 0);
  EXPECT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
  ::close(lock);
  fs::remove_all(folder);
}

}  // namespace

#include "speech/espeak_voice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "speech/sdl_audio_sink.h"

namespace {

// Keeps what the voice played, and how many times it was cut off before each chunk.
class RecordingSink : public AudioSink {
 public:
  struct Log {
    std::mutex mutex;
    std::size_t clears = 0;
    // Samples received since the last clear, and before it.
    std::size_t since_clear = 0;
    std::size_t before_last_clear = 0;
    std::size_t total = 0;
    // The first sample played since the last clear.
    std::int16_t first = 0;
    // The next look at the device finds it lost, with nothing queued for it.
    bool lose_device = false;
  };
  explicit RecordingSink(Log& log) : log_(log) {}
  void play(const std::int16_t* samples, std::size_t count) override {
    std::lock_guard<std::mutex> lock(log_.mutex);
    if (log_.since_clear == 0 && count > 0) log_.first = samples[0];
    log_.since_clear += count;
    log_.total += count;
  }
  void clear() override {
    std::lock_guard<std::mutex> lock(log_.mutex);
    ++log_.clears;
    log_.before_last_clear = log_.since_clear;
    log_.since_clear = 0;
  }
  DeviceNews keep_device(std::uint64_t, const Note&) override {
    std::lock_guard<std::mutex> lock(log_.mutex);
    DeviceNews news;
    news.lost_now = std::exchange(log_.lose_device, false);
    return news;
  }

 private:
  Log& log_;
};

struct EspeakFixture : ::testing::Test {
  RecordingSink::Log log;
  std::unique_ptr<EspeakVoice> voice;

  void SetUp() override {
    try {
      voice = EspeakVoice::create([this](int) { return std::make_unique<RecordingSink>(log); });
    } catch (const EspeakDataMissing& e) {
      GTEST_SKIP() << "espeak-ng data is not installed, nothing to synthesize with: " << e.what();
    }
  }

  template <typename Done>
  bool wait_for(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  std::size_t since_clear() {
    std::lock_guard<std::mutex> lock(log.mutex);
    return log.since_clear;
  }
  std::size_t speak_alone(const std::string& text) {
    voice->speak(text);
    EXPECT_TRUE(wait_for([&] { return !voice->speaking(); }));
    return since_clear();
  }
};

std::string long_text() {
  std::string text;
  for (int i = 0; i < 400; ++i)
    text += "The goblins raided the northern field and took the grain.  ";
  return text;
}

TEST_F(EspeakFixture, ShortTextBecomesAudio) {
  const std::size_t samples = speak_alone("Main menu.");
  // Well over a tenth of a second of sound, well under ten seconds.
  EXPECT_GT(samples, static_cast<std::size_t>(voice->sample_rate() / 10));
  EXPECT_LT(samples, static_cast<std::size_t>(voice->sample_rate() * 10));
}

TEST_F(EspeakFixture, ALineIsQueuedFromItsFirstAudibleSample) {
  speak_alone("Main menu.");
  std::lock_guard<std::mutex> lock(log.mutex);
  EXPECT_TRUE(log.first >= AUDIBLE_LEVEL || log.first <= -AUDIBLE_LEVEL) << log.first;
}

TEST_F(EspeakFixture, NewTextCutsOffTheOneBefore) {
  const std::size_t hello_alone = speak_alone("Task started.");

  voice->speak(long_text());
  ASSERT_TRUE(wait_for([&] { return since_clear() > 0; }));
  voice->speak("Task started.");
  ASSERT_TRUE(wait_for([&] { return !voice->speaking(); }));

  std::lock_guard<std::mutex> lock(log.mutex);
  // The long text had barely begun (it runs for many minutes) when it was cut off ...
  EXPECT_LT(log.before_last_clear, static_cast<std::size_t>(voice->sample_rate() * 60));
  // ... and nothing of it came after: only the new text was played. (The cut leaves the
  // synthesizer a few samples off; a chunk of the old text would be a whole 20 ms.)
  const double off = std::abs(static_cast<double>(log.since_clear) - hello_alone);
  EXPECT_LT(off, voice->sample_rate() / 200.0) << log.since_clear << " vs " << hello_alone;
}

TEST_F(EspeakFixture, EmptyTextOnlySilences) {
  voice->speak(long_text());
  ASSERT_TRUE(wait_for([&] { return since_clear() > 0; }));
  const std::size_t clears = log.clears;
  voice->speak("");
  ASSERT_TRUE(wait_for([&] { return !voice->speaking(); }));
  std::lock_guard<std::mutex> lock(log.mutex);
  EXPECT_EQ(log.clears, clears + 1);
  EXPECT_EQ(log.since_clear, 0u);
}

TEST_F(EspeakFixture, FasterRateMakesShorterSpeech) {
  voice->set_rate(-5);
  const std::size_t slow = speak_alone("Not enough food energy.");
  voice->set_rate(5);
  const std::size_t fast = speak_alone("Not enough food energy.");
  EXPECT_LT(fast, slow);
}

TEST_F(EspeakFixture, RefusesRatesAndVolumesOutsideTheirScale) {
  voice->set_rate(4);
  EXPECT_THROW(voice->set_rate(11), retrokit::Error);
  EXPECT_THROW(voice->set_rate(-11), retrokit::Error);
  EXPECT_EQ(voice->rate(), 4);
  EXPECT_THROW(voice->set_volume(101), retrokit::Error);
  EXPECT_THROW(voice->set_volume(-1), retrokit::Error);
}

TEST_F(EspeakFixture, OnlyOneVoiceAtATime) {
  EXPECT_THROW(EspeakVoice::create([this](int) { return std::make_unique<RecordingSink>(log); }),
               retrokit::Error);
  voice.reset();
  // Once the first is gone, espeak-ng can be started again.
  EXPECT_NO_THROW(
      EspeakVoice::create([this](int) { return std::make_unique<RecordingSink>(log); }));
}

// A device lost while the line is still being made cuts it off, though nothing of it is queued
// for the device; one lost after the line was made, or after it was silenced, does not.
TEST_F(EspeakFixture, ALostDeviceCutsOffTheLineStillBeingMade) {
  const auto lose_device = [this] {
    {
      std::lock_guard<std::mutex> lock(log.mutex);
      log.lose_device = true;
    }
    return voice->keep_output(0, [](const std::string&) {});
  };
  speak_alone("Main menu.");
  EXPECT_FALSE(lose_device());
  voice->speak(long_text());
  EXPECT_TRUE(lose_device());
  voice->speak("");
  EXPECT_FALSE(lose_device());
  EXPECT_TRUE(wait_for([&] { return !voice->speaking(); }));
}

TEST(EspeakRate, ScaleMapsToWordsPerMinute) {
  struct Case {
    int rate;
    int wpm;
  };
  for (const auto& c : std::vector<Case>{{0, 175}, {3, 243}, {-3, 126}, {10, 450}, {-10, 80}}) {
    EXPECT_EQ(EspeakVoice::words_per_minute(c.rate), c.wpm) << c.rate;
  }
}

// The real device (the dummy audio driver here) is handed what was queued, then, once the
// queue is cleared, nothing of it: silence until the next line.
TEST(SdlAudioSink, TheDeviceIsHandedTheQueueAndNothingOfItAfterAClear) {
  std::unique_ptr<SdlAudioSink> sink;
  try {
    sink = std::make_unique<SdlAudioSink>(22050);
  } catch (const retrokit::Error& e) {
    GTEST_SKIP() << "no audio device: " << e.what();
  }
  std::atomic<long> loud_before_clear{0}, loud_after_clear{0}, buffers_after_clear{0};
  sink->set_tap([&](const std::int16_t* samples, std::size_t count, std::uint64_t clears) {
    long loud = 0;
    for (std::size_t i = 0; i < count; ++i) loud += samples[i] != 0;
    (clears == 0 ? loud_before_clear : loud_after_clear) += loud;
    if (clears > 0) ++buffers_after_clear;
  });
  const std::vector<std::int16_t> tone(SdlAudioSink::DEVICE_FRAMES * 3 / 2, 1000);
  sink->play(tone.data(), tone.size());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (loud_before_clear < static_cast<long>(tone.size()) &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(loud_before_clear, static_cast<long>(tone.size()));

  // A long line, cleared before the device could take much of it.
  const std::vector<std::int16_t> long_line(22050 * 60, 1000);
  sink->play(long_line.data(), long_line.size());
  sink->clear();
  while (buffers_after_clear < 3 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_GE(buffers_after_clear, 3);
  EXPECT_EQ(loud_after_clear, 0);
}

}  // namespace

// The voice's queue when its sound device is lost: a device double that fails a write or is
// removed, asked for its buffers by the test as the device's thread would ask, and opened again
// on the sink's own thread, which the test may hold up; and the line it was playing then,
// through the voice and the speech engine.
#include "speech/sdl_audio_sink.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "retrokit/audio_device_jobs.h"
#include "retrokit/errors.h"
#include "retrokit/testing_close_clock.h"
#include "retrokit/testing_open_gate.h"
#include "speech/espeak_voice.h"
#include "speech/speech_engine.h"

namespace {

using retrokit::FakeCloseClock;
using retrokit::OpenGate;

// What the double did, kept by the test: it outlives the sink that owns the double. The sink
// opens it again on a thread of its own; the test reads what it did once the gate has seen it
// done.
struct Device {
  OpenGate gate;
  // Holds the closes, as an audio thread stuck in a write holds SDL's close.
  OpenGate closes;
  // Set by the test once the sink is gone: from then on each call into the device must be
  // made by a job the register counts, or SDL's audio could be torn down under it.
  std::atomic<bool> sink_gone{false};
  std::atomic<int> calls_uncounted{0};
  int opens_tried = 0;
  int opens = 0;
  // Opens that fail before one succeeds.
  int opens_failing = 0;
  // Opens that return a device SDL stopped before the open returned (its first write failed).
  int opens_stopped = 0;
  bool open = false;
  bool lost = false;
  bool fail_next_write = false;
  VoiceDevice::Fill fill;
  // The fill of the last open, kept after the device is closed.
  VoiceDevice::Fill last_fill;
  int frames = 0;
  // Every sample a working device took, in order.
  std::vector<std::int16_t> heard;

  // The device's thread asks for its next buffer. SDL asks a lost device too, and what it is
  // handed then is heard by no one, nor is the buffer whose write failed.
  void ask() {
    ASSERT_TRUE(open);
    std::vector<std::int16_t> buffer(static_cast<std::size_t>(frames));
    fill(buffer.data(), buffer.size());
    if (lost) return;
    if (fail_next_write) {
      fail_next_write = false;
      lost = true;
      return;
    }
    heard.insert(heard.end(), buffer.begin(), buffer.end());
  }
};

class DeviceDouble : public VoiceDevice {
 public:
  explicit DeviceDouble(Device& device) : d_(device) {}
  ~DeviceDouble() override {
    called();
    d_.gate.note("gone");
  }
  void open(int, int frames, Fill fill) override {
    called();
    d_.gate.pass();
    ++d_.opens_tried;
    if (d_.opens_failing > 0) {
      --d_.opens_failing;
      d_.gate.note("open failed");
      throw retrokit::Error("no audio device");
    }
    ++d_.opens;
    d_.open = true;
    d_.lost = d_.opens_stopped > 0;
    if (d_.lost) --d_.opens_stopped;
    d_.fill = std::move(fill);
    d_.last_fill = d_.fill;
    d_.frames = frames;
    d_.gate.note("open");
  }
  void close() override {
    called();
    d_.closes.pass();
    d_.open = false;
    d_.fill = nullptr;
    d_.gate.note("close");
  }
  bool working() const override { return d_.open && !d_.lost; }

 private:
  void called() {
    if (d_.sink_gone && retrokit::audio_device_jobs().running() == 0) ++d_.calls_uncounted;
  }

  Device& d_;
};

constexpr std::size_t FRAMES = SdlAudioSink::DEVICE_FRAMES;

// A line whose samples say where they stand in it: start, start + 1, ...
std::vector<std::int16_t> line(std::int16_t start, std::size_t count) {
  std::vector<std::int16_t> samples(count);
  for (std::size_t i = 0; i < count; ++i) samples[i] = static_cast<std::int16_t>(start + i);
  return samples;
}

std::vector<std::int16_t> part(const std::vector<std::int16_t>& samples, std::size_t from,
                               std::size_t count) {
  return {samples.begin() + static_cast<std::ptrdiff_t>(from),
          samples.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

struct SinkFixture : ::testing::Test {
  Device device;
  std::vector<std::string> notes;
  std::unique_ptr<SdlAudioSink> sink;

  void SetUp() override {
    sink = std::make_unique<SdlAudioSink>(22050, std::make_unique<DeviceDouble>(device));
  }
  void look(std::uint64_t now_ms) {
    sink->keep_device(now_ms, [this](const std::string& line) { notes.push_back(line); });
  }
  // A look, and another at the same moment once a reopen it started has ended: the device as
  // the first look would leave it if it opened at once.
  void keep(std::uint64_t now_ms) {
    look(now_ms);
    ASSERT_TRUE(sink->wait_for_reopen(OpenGate::PATIENCE));
    look(now_ms);
  }
};

// One write fails: the device is closed and the default one opened in its place, and the line
// goes on from where the lost device stopped taking it; nothing is heard twice, and a key
// still cuts the line off for the next.
TEST_F(SinkFixture, AfterAFailedWriteTheQueuePlaysOnTheReopenedDeviceAndNothingTwice) {
  const std::vector<std::int16_t> first = line(1000, FRAMES * 4);
  sink->play(first.data(), first.size());
  device.ask();
  device.fail_next_write = true;
  device.ask();
  EXPECT_FALSE(sink->has_device());
  // The lost device is still asked for buffers until it is closed: they take nothing.
  device.ask();
  device.ask();

  keep(0);
  EXPECT_EQ(device.opens, 2);
  device.ask();

  const std::vector<std::int16_t> second = line(-5000, FRAMES);
  sink->clear();
  sink->play(second.data(), second.size());
  device.ask();

  std::vector<std::int16_t> expected = part(first, 0, FRAMES);
  for (std::int16_t s : part(first, FRAMES * 2, FRAMES)) expected.push_back(s);
  for (std::int16_t s : second) expected.push_back(s);
  EXPECT_EQ(device.heard, expected);
  EXPECT_EQ(notes, (std::vector<std::string>{"The voice's sound device was lost."}));
}

// A device that will not open is tried at once, then once a second, one open a look and never
// a wait; one that fails again right after it opened is the same loss; its return is noted
// once it has held a second. Until then it is not counted as heard.
TEST_F(SinkFixture, ADeviceThatWillNotOpenIsTriedOnceASecondAndNotedOnce) {
  device.opens_failing = 2;
  device.lost = true;  // removed
  struct Look {
    std::uint64_t at_ms;
    bool lose = false;
    int opens_tried;
    bool has_device;
    std::size_t notes;
  };
  const std::vector<Look> looks = {
      {0, false, 2, false, 1},    {400, false, 2, false, 1},  {999, false, 2, false, 1},
      {1000, false, 3, false, 1}, {2000, false, 4, false, 1}, {2500, true, 4, false, 1},
      {3000, false, 5, false, 1}, {3999, false, 5, false, 1}, {4000, false, 5, true, 2},
      {60000, false, 5, true, 2},
  };
  for (const Look& look : looks) {
    if (look.lose) device.lost = true;
    keep(look.at_ms);
    EXPECT_EQ(device.opens_tried, look.opens_tried) << look.at_ms;
    EXPECT_EQ(sink->has_device(), look.has_device) << look.at_ms;
    EXPECT_EQ(notes.size(), look.notes) << look.at_ms;
  }
  EXPECT_EQ(notes, (std::vector<std::string>{"The voice's sound device was lost.",
                                             "The voice's sound device is back."}));
}

// A sound server that stops without closing the connection holds the device's audio thread
// in a write: SDL still counts the device as playing, but it asks for no buffer. Once it has
// asked for none for a second it counts as unheard (its lines go to the title as well),
// the line it was saying is told as cut off, once, and it counts as heard again as soon as it
// asks. It is never closed for it: it plays on where it stopped.
TEST_F(SinkFixture, ADeviceThatStopsAskingForBuffersCountsAsUnheardUntilItAsksAgain) {
  std::uint64_t now = 0;
  sink->set_stall_clock([&now] { return now; });
  const std::vector<std::int16_t> first = line(1000, FRAMES * 4);
  sink->play(first.data(), first.size());
  device.ask();
  const auto keep_at = [&](std::uint64_t at_ms) {
    now = at_ms;
    return sink->keep_device(at_ms, [this](const std::string& l) { notes.push_back(l); });
  };
  AudioSink::DeviceNews news = keep_at(SdlAudioSink::STALL_MS - 1);
  EXPECT_TRUE(sink->has_device());
  EXPECT_FALSE(news.lost_now);
  news = keep_at(SdlAudioSink::STALL_MS);
  EXPECT_FALSE(sink->has_device());
  EXPECT_TRUE(news.lost_now);
  EXPECT_TRUE(news.audio_queued);
  news = keep_at(SdlAudioSink::STALL_MS + 400);
  EXPECT_FALSE(news.lost_now);
  EXPECT_FALSE(sink->has_device());
  device.ask();
  EXPECT_TRUE(sink->has_device());
  keep_at(SdlAudioSink::STALL_MS + 500);
  EXPECT_EQ(device.opens, 1);
  EXPECT_EQ(device.heard, part(first, 0, FRAMES * 2));
  EXPECT_EQ(notes, (std::vector<std::string>{"The voice's sound device stopped taking sound.",
                                             "The voice's sound device takes sound again."}));
  sink.reset();
}

// A sound server that accepts the device and then fails every write: each reopened device is
// lost again at its first buffer, so it never counts as heard, however the looks fall between
// the reopen and the failing write.
TEST_F(SinkFixture, ADeviceThatOpensAndFailsEveryWriteIsNeverCountedAsHeard) {
  device.fail_next_write = true;
  device.ask();
  for (std::uint64_t at_ms = 0; at_ms <= 5000; at_ms += 250) {
    keep(at_ms);
    EXPECT_FALSE(sink->has_device()) << at_ms;
    if (device.open && !device.lost) {
      device.fail_next_write = true;
      device.ask();
    }
    EXPECT_FALSE(sink->has_device()) << at_ms;
  }
  EXPECT_EQ(device.opens, 7);
  EXPECT_EQ(notes, (std::vector<std::string>{"The voice's sound device was lost."}));
}

// A reopened device that plays on is counted as heard once it has held a second.
TEST_F(SinkFixture, AReopenedDeviceCountsAsHeardOnceItHasHeld) {
  device.fail_next_write = true;
  device.ask();
  keep(0);
  EXPECT_FALSE(sink->has_device());
  device.ask();
  keep(999);
  EXPECT_FALSE(sink->has_device());
  keep(1000);
  EXPECT_TRUE(sink->has_device());
}

// Each reopened device stops before its open returns, and the open takes most of a second: the
// tries still come a second apart, counted from each try, not from when its outcome was known.
TEST_F(SinkFixture, TriesComeASecondApartHoweverLongEachOpenTakes) {
  device.lost = true;
  device.opens_stopped = 3;
  const struct {
    std::uint64_t at_ms;
    int opens_tried;
  } looks[] = {{0, 2}, {850, 2}, {999, 2}, {1000, 3}, {1850, 3}, {2000, 4}, {2850, 4}, {3000, 5}};
  for (const auto& at : looks) {
    look(at.at_ms);
    ASSERT_TRUE(sink->wait_for_reopen(OpenGate::PATIENCE));
    EXPECT_EQ(device.opens_tried, at.opens_tried) << at.at_ms;
  }
  EXPECT_EQ(notes, (std::vector<std::string>{"The voice's sound device was lost."}));
}

// A sound server that hangs holds the reopen, never the game: the looks go on at once, the
// device counts as lost (its lines go to the title) and no second open is started meanwhile.
// Once the open returns, the next look finds the device open, what was queued plays there, and
// it counts as heard once it has held a second from then.
TEST_F(SinkFixture, AReopenThatHangsHoldsNoLookAndTheDeviceComesBackWhenItOpens) {
  const std::vector<std::int16_t> first = line(1000, FRAMES * 2);
  sink->play(first.data(), first.size());
  device.lost = true;
  device.gate.hold();
  look(0);
  device.gate.wait_for_opens(2);
  for (std::uint64_t at_ms : {1, 1000, 2500, 5000}) {
    look(at_ms);
    EXPECT_FALSE(sink->has_device()) << at_ms;
  }
  EXPECT_EQ(device.gate.opens_started(), 2);

  device.gate.release();
  ASSERT_TRUE(sink->wait_for_reopen(OpenGate::PATIENCE));
  look(5500);
  EXPECT_EQ(device.opens, 2);
  device.ask();
  EXPECT_EQ(device.heard, part(first, 0, FRAMES));
  look(6499);
  EXPECT_FALSE(sink->has_device());
  look(6500);
  EXPECT_TRUE(sink->has_device());
  EXPECT_EQ(notes, (std::vector<std::string>{"The voice's sound device was lost.",
                                             "The voice's sound device is back."}));
}

// Closing the game while the voice's device hangs in its open: the sink is gone within its
// close's wait, and the device that opens after it finds it gone: its fill plays silence and
// calls no tap, and it is closed and let go. All the while the register counts a job, so the
// end of the program leaves SDL's audio alone rather than start the late device on nothing.
TEST_F(SinkFixture, ASinkClosedWhileItsDeviceHangsGoesAndTheLateDeviceFindsItGone) {
  FakeCloseClock clock;
  std::atomic<int> taps{0};
  sink->set_tap([&taps](const std::int16_t*, std::size_t, std::uint64_t) { ++taps; });
  const std::vector<std::int16_t> first = line(1000, FRAMES);
  sink->play(first.data(), first.size());
  device.lost = true;
  device.gate.hold();
  look(0);
  device.gate.wait_for_opens(2);
  sink.reset();
  device.sink_gone = true;
  EXPECT_EQ(clock.waited_ms(), SdlAudioSink::CLOSE_WAIT.count());
  EXPECT_FALSE(retrokit::audio_device_jobs().settled());

  device.gate.release();
  EXPECT_EQ(device.gate.wait_for_events(5),
            (std::vector<std::string>{"open", "close", "open", "close", "gone"}));
  ASSERT_TRUE(retrokit::audio_device_jobs().wait_for_no_jobs(OpenGate::PATIENCE));
  EXPECT_EQ(device.calls_uncounted, 0);
  std::vector<std::int16_t> buffer(FRAMES, 7);
  device.last_fill(buffer.data(), buffer.size());
  EXPECT_EQ(buffer, std::vector<std::int16_t>(FRAMES, 0));
  EXPECT_EQ(taps, 0);
}

// Closing the game while the device's audio thread is stuck in a write (a sound server that
// was stopped), so that its close never returns: the sink is gone within its close's wait and
// the register tells the end of the program to leave SDL's audio alone. Once the close
// returns, the device is let go and nothing more is called.
TEST_F(SinkFixture, ASinkWhoseCloseNeverReturnsGoesWithinItsWait) {
  FakeCloseClock clock;
  device.closes.hold();
  sink.reset();
  device.sink_gone = true;
  EXPECT_EQ(clock.waited_ms(), SdlAudioSink::CLOSE_WAIT.count());
  EXPECT_FALSE(retrokit::audio_device_jobs().settled());

  device.closes.release();
  ASSERT_TRUE(retrokit::audio_device_jobs().wait_for_no_jobs(OpenGate::PATIENCE));
  EXPECT_EQ(device.gate.wait_for_events(3), (std::vector<std::string>{"open", "close", "gone"}));
  EXPECT_EQ(device.calls_uncounted, 0);
}

// The line the voice was playing when its device is lost, not yet heard to its end, goes to
// the window title, so a screen reader that follows the title reads it: once, however often the
// device opened in its place fails, and never when the line was heard to its end.
TEST(VoiceOnALostDevice, TheLineItWasPlayingGoesToTheTitleUnlessItWasHeardToItsEnd) {
  struct Case {
    const char* name;
    // Buffers the device took before it was lost: at espeak-ng's 22,050 Hz, the line is heard
    // to its end well within 5 seconds.
    int asks;
    std::vector<std::string> titles;
  };
  const std::vector<Case> cases = {
      {"cut off", 2, {"Main menu."}},
      {"heard to its end", 22050 * 5 / static_cast<int>(FRAMES), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Device device;
    SdlAudioSink* sink = nullptr;
    std::unique_ptr<EspeakVoice> made;
    try {
      made = EspeakVoice::create([&device, &sink](int sample_rate) {
        auto made_sink =
            std::make_unique<SdlAudioSink>(sample_rate, std::make_unique<DeviceDouble>(device));
        sink = made_sink.get();
        return made_sink;
      });
    } catch (const EspeakDataMissing& e) {
      GTEST_SKIP() << "espeak-ng data is not installed, nothing to synthesize with: " << e.what();
    }
    EspeakVoice* voice = made.get();
    SpeechEngine engine(std::move(made), nullptr);
    std::vector<std::string> titles;
    std::uint64_t now_ms = 0;
    engine.set_title_setter([&titles](const std::string& title) { titles.push_back(title); });
    engine.set_clock([&now_ms] { return now_ms; });

    engine.say("Main menu.");
    // The line is made on the voice's own thread: all of it is queued once that is done.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (voice->speaking() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(voice->speaking());
    for (int i = 0; i < c.asks; ++i) device.ask();
    device.lost = true;
    // The device is opened again on a thread of its own: a second look takes it.
    const auto keep_outputs = [&] {
      engine.keep_outputs();
      ASSERT_TRUE(sink->wait_for_reopen(OpenGate::PATIENCE));
      engine.keep_outputs();
    };
    keep_outputs();
    EXPECT_EQ(titles, c.titles);

    // The device opened in its place fails its first write: the line is not shown again.
    device.fail_next_write = true;
    device.ask();
    now_ms = 1000;
    keep_outputs();
    EXPECT_EQ(device.opens, 3);
    EXPECT_EQ(titles, c.titles);
  }
}

}  // namespace

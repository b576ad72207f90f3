#include "speech/speech_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Everything the engine put out, one line per effect, in order.
struct Outputs {
  std::vector<std::string> lines;
};

class FakeVoice : public Voice {
 public:
  explicit FakeVoice(Outputs& out) : out_(out) {}
  void speak(const std::string& text) override {
    if (fail_speak) throw std::runtime_error("voice gone");
    out_.lines.push_back("VOICE " + text);
  }
  int rate() const override { return rate_; }
  void set_rate(int rate) override {
    if (rate < -10 || rate > 10) throw std::runtime_error("refused");
    rate_ = rate;
  }
  void set_volume(int volume) override {
    if (refuse_volume) throw std::runtime_error("refused");
    volume_ = volume;
  }
  bool has_output() const override { return device; }
  bool keep_output(std::uint64_t, const SpeechNote&) override { return std::exchange(cut, false); }

  // Whether the voice's sound device is there.
  bool device = true;
  // The next look at the device finds it lost with the line not heard to its end.
  bool cut = false;
  bool fail_speak = false;
  bool refuse_volume = false;
  int rate_ = 0;
  int volume_ = 0;

 private:
  Outputs& out_;
};

class FakeReader : public ScreenReader {
 public:
  explicit FakeReader(Outputs& out) : out_(out) {}
  void say(const std::string& text) override {
    if (fail) throw std::runtime_error("service gone");
    out_.lines.push_back("READER " + text);
  }
  bool fail = false;

 private:
  Outputs& out_;
};

struct EngineFixture : ::testing::Test {
  Outputs out;
  FakeVoice* voice = nullptr;
  FakeReader* reader = nullptr;
  int readers_made = 0;
  int connects_tried = 0;
  bool reader_fails_to_connect = false;
  std::uint64_t now_ms = 0;
  std::vector<std::string> notes;

  std::unique_ptr<SpeechEngine> make(bool with_voice = true, bool refuse_volume = false) {
    std::unique_ptr<FakeVoice> v;
    if (with_voice) {
      v = std::make_unique<FakeVoice>(out);
      v->refuse_volume = refuse_volume;
      voice = v.get();
    }
    auto engine = std::make_unique<SpeechEngine>(std::move(v), [this] {
      ++connects_tried;
      if (reader_fails_to_connect) throw std::runtime_error("no service");
      ++readers_made;
      auto r = std::make_unique<FakeReader>(out);
      reader = r.get();
      return r;
    });
    engine->set_title_setter([this](const std::string& t) { out.lines.push_back("TITLE " + t); });
    engine->set_clock([this] { return now_ms; });
    engine->set_notes([this](const std::string& line) { notes.push_back(line); });
    return engine;
  }
};

TEST_F(EngineFixture, EachModeSpeaksThroughItsOwnOutput) {
  struct Case {
    int mode;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {0, {"VOICE Main menu."}},
      {1, {"TITLE Main menu."}},
      // No key chord is synthesized: the title alone carries the text.
      {2, {"TITLE Main menu."}},
      {3, {"READER Main menu."}},
      {4, {}},
      {5, {}},
      {-1, {}},
  };
  for (const auto& c : cases) {
    auto engine = make();
    engine->loadjaws();
    engine->mode = c.mode;
    engine->say("Main menu.");
    EXPECT_EQ(out.lines, c.expected) << "mode " << c.mode;
    out.lines.clear();
  }
}

TEST_F(EngineFixture, TitleGetsALeadingBlankWhenTheTextRepeats) {
  auto engine = make();
  engine->mode = 1;
  engine->say("Task started.");
  engine->say("Task started.");
  engine->say("Task started.");
  engine->say("None");
  EXPECT_EQ(out.lines, (std::vector<std::string>{"TITLE Task started.", "TITLE  Task started.",
                                                 "TITLE Task started.", "TITLE None"}));
  EXPECT_EQ(engine->last_title(), "None");
}

TEST_F(EngineFixture, TitleModesWithoutASetterShowNothing) {
  SpeechEngine engine(std::make_unique<FakeVoice>(out), nullptr);
  for (int mode : {1, 2}) {
    engine.mode = mode;
    engine.say("Hello");
  }
  EXPECT_TRUE(out.lines.empty());
  EXPECT_FALSE(engine.last_title().has_value());
}

TEST_F(EngineFixture, EmptyTextCutsTheVoiceOffOrCancelsTheReader) {
  auto engine = make();
  engine->loadjaws();
  engine->say("");
  engine->mode = 3;
  engine->say("");
  EXPECT_EQ(out.lines, (std::vector<std::string>{"VOICE ", "READER "}));
}

// A key press cancels what the screen reader still has of ours, once: lines said without a
// key between them queue, and keys with nothing given to the reader cost it nothing.
TEST_F(EngineFixture, AKeyPressCancelsTheScreenReadersQueuedLinesOnce) {
  auto engine = make();
  engine->loadjaws();
  engine->key_pressed();  // nothing given yet
  engine->mode = 3;
  engine->say("Wheat harvested.");
  engine->say("Logs cut.");
  engine->key_pressed();
  engine->key_pressed();
  engine->say("Main menu.");
  // The voice's lines are not the reader's: a key leaves them alone.
  engine->mode = 0;
  engine->say("Start a new game.");
  engine->key_pressed();
  EXPECT_EQ(out.lines,
            (std::vector<std::string>{"READER Wheat harvested.", "READER Logs cut.", "READER ",
                                      "READER Main menu.", "VOICE Start a new game.", "READER "}));

  // A reader that fails to cancel does not reach the caller.
  engine->mode = 3;
  engine->say("Logs cut.");
  reader->fail = true;
  engine->key_pressed();
}

TEST_F(EngineFixture, SilenceStopsOnlyTheVoiceWhateverTheMode) {
  auto engine = make();
  engine->loadjaws();
  engine->mode = 3;
  engine->silence();
  EXPECT_EQ(out.lines, (std::vector<std::string>{"VOICE "}));
}

TEST_F(EngineFixture, NewVoiceStartsAtRateThreeAndFullVolume) {
  auto engine = make();
  ASSERT_TRUE(engine->tts());
  EXPECT_EQ(engine->rate(), 3);
  EXPECT_EQ(voice->volume_, 100);
}

TEST_F(EngineFixture, VoiceThatRefusesItsVolumeIsDropped) {
  auto engine = make(true, true);
  EXPECT_FALSE(engine->tts());
  engine->say("Hello");
  engine->silence();
  engine->set_rate(5);
  EXPECT_EQ(engine->rate(), 3);
  EXPECT_TRUE(out.lines.empty());
}

TEST_F(EngineFixture, WithoutAVoiceModeZeroIsSilentAndTheRateReadsThree) {
  auto engine = make(false);
  EXPECT_FALSE(engine->tts());
  engine->say("Hello");
  engine->silence();
  engine->set_rate(-4);
  EXPECT_EQ(engine->rate(), 3);
  EXPECT_TRUE(out.lines.empty());
}

TEST_F(EngineFixture, RateIsCutTowardZeroAndRefusedValuesAreIgnored) {
  struct Case {
    retrokit::Num value;
    int expected;
  };
  const std::vector<Case> cases = {
      {4.7, 4},
      {-2.5, -2},
      {10, 10},
      {-10, -10},
      {11, 3},  // refused by the voice: unchanged
      {std::numeric_limits<double>::quiet_NaN(), 3},
      {std::numeric_limits<double>::infinity(), 3},
      {retrokit::Num(static_cast<std::int64_t>(1) << 40), 3},
  };
  for (const auto& c : cases) {
    auto engine = make();
    engine->set_rate(c.value);
    EXPECT_EQ(engine->rate(), c.expected) << c.value.dbl();
  }
}

// With no screen reader to take them, the reader's lines are heard from the voice, or read
// from the title when the voice has no device or there is none; that the reader is missing is
// noted once.
TEST_F(EngineFixture, ScreenReaderModeWithoutAConnectionSpeaksThroughTheVoice) {
  struct Case {
    bool with_voice;
    bool device;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {true, true, {"VOICE Hello", "VOICE Main menu."}},
      {true, false, {"VOICE Hello", "TITLE Hello", "VOICE Main menu.", "TITLE Main menu."}},
      {false, false, {"TITLE Hello", "TITLE Main menu."}},
  };
  for (const Case& c : cases) {
    reader_fails_to_connect = true;
    auto engine = make(c.with_voice);
    if (c.with_voice) voice->device = c.device;
    engine->loadjaws();
    EXPECT_EQ(engine->jaws, 0);
    EXPECT_FALSE(engine->jfw());
    engine->mode = 3;
    engine->say("Hello");
    engine->say("");
    engine->say("Main menu.");
    EXPECT_EQ(out.lines, c.expected) << c.with_voice << c.device;
    EXPECT_EQ(
        notes,
        (std::vector<std::string>{"No screen reader answers: its lines are spoken by the voice."}));
    out.lines.clear();
    notes.clear();
  }
}

TEST_F(EngineFixture, LoadjawsConnectsAnewEachTime) {
  auto engine = make();
  EXPECT_EQ(engine->jaws, 0);
  engine->loadjaws();
  EXPECT_EQ(engine->jaws, 1);
  engine->loadjaws();
  EXPECT_EQ(readers_made, 2);
  reader_fails_to_connect = true;
  engine->loadjaws();
  EXPECT_EQ(engine->jaws, 0);
  EXPECT_FALSE(engine->jfw());
}

// Without its sound device the voice is heard by no one: a screen reader that follows the
// window title reads its lines meanwhile.
TEST_F(EngineFixture, WhileTheVoiceHasNoDeviceItsLinesGoToTheTitleToo) {
  auto engine = make();
  voice->device = false;
  engine->say("Main menu.");
  engine->say("Main menu.");
  engine->silence();
  engine->say("");
  voice->device = true;
  engine->say("Load game.");
  EXPECT_EQ(out.lines, (std::vector<std::string>{"VOICE Main menu.", "TITLE Main menu.",
                                                 "VOICE Main menu.", "TITLE  Main menu.", "VOICE ",
                                                 "VOICE ", "VOICE Load game."}));
}

// The line a lost device cut off goes to the title, so a screen reader that follows the title
// reads it, as it reads the lines said while there is no device: once each, and never a line
// that was silenced.
TEST_F(EngineFixture, TheLineALostDeviceCutOffGoesToTheTitleOnce) {
  auto engine = make();
  const auto lose_device = [&] {
    voice->cut = true;
    engine->keep_outputs();
  };
  engine->say("Main menu.");
  lose_device();
  lose_device();  // the device opened in its place is lost too, the line still queued
  engine->say("Main menu.");
  lose_device();
  voice->device = false;
  engine->say("Load game.");
  lose_device();
  voice->device = true;
  engine->say("Exit the game.");
  engine->silence();
  lose_device();
  EXPECT_EQ(out.lines,
            (std::vector<std::string>{"VOICE Main menu.", "TITLE Main menu.", "VOICE Main menu.",
                                      "TITLE  Main menu.", "VOICE Load game.", "TITLE Load game.",
                                      "VOICE Exit the game.", "VOICE "}));
}

// A restarted speech service leaves the connection dead: the line that fails on it is heard
// from the voice, the next connects again, and the loss and the return are noted once each.
TEST_F(EngineFixture, AScreenReaderLineThatFailsIsSpokenByTheVoiceAndTheNextConnectsAgain) {
  auto engine = make();
  engine->loadjaws();
  engine->mode = SpeechEngine::SCREEN_READER;
  engine->say("Wheat harvested.");
  reader->fail = true;
  engine->say("Logs cut.");
  engine->say("Main menu.");
  now_ms = 1000;
  engine->say("Load game.");
  now_ms = 5000;
  engine->say("Exit the game.");
  EXPECT_EQ(readers_made, 2);
  // Once the reader has a line again, the voice saying one in its place is cut off.
  EXPECT_EQ(out.lines, (std::vector<std::string>{"READER Wheat harvested.", "VOICE Logs cut.",
                                                 "READER Main menu.", "VOICE ", "READER Load game.",
                                                 "READER Exit the game."}));
  EXPECT_EQ(notes, (std::vector<std::string>{"The screen reader's connection was lost.",
                                             "The screen reader's connection is back."}));
}

// While the service is down, connecting is tried at most once a second, never at every line,
// and the lines meanwhile are the voice's; from the first try that connects on, the reader's.
TEST_F(EngineFixture, AScreenReaderWhoseServiceIsDownIsTriedAtMostOnceASecond) {
  auto engine = make();
  engine->loadjaws();
  engine->mode = SpeechEngine::SCREEN_READER;
  reader->fail = true;
  reader_fails_to_connect = true;
  struct Step {
    std::uint64_t at_ms;
    bool service_up;
    int connects_tried;
  };
  const std::vector<Step> steps = {
      {0, false, 1},   {400, false, 2}, {1399, false, 2}, {1400, false, 3},
      {1500, true, 3}, {2399, true, 3}, {2400, true, 4},  {2500, true, 4},
  };
  for (const Step& step : steps) {
    now_ms = step.at_ms;
    reader_fails_to_connect = !step.service_up;
    engine->say("At " + std::to_string(step.at_ms));
    EXPECT_EQ(connects_tried, step.connects_tried) << step.at_ms;
  }
  EXPECT_EQ(out.lines, (std::vector<std::string>{"VOICE At 0", "VOICE At 400", "VOICE At 1399",
                                                 "VOICE At 1400", "VOICE At 1500", "VOICE At 2399",
                                                 "READER At 2400", "VOICE ", "READER At 2500"}));
  EXPECT_EQ(notes, (std::vector<std::string>{"The screen reader's connection was lost."}));
}

// A screen reader silences itself at every key; so does the voice while it speaks in the
// reader's place, whether there is no reader or it is lost. The voice's own lines are cut only
// by the next line, as before.
TEST_F(EngineFixture, AKeyCutsTheVoiceStandingInForTheScreenReader) {
  struct Case {
    const char* what;
    int mode;
    bool connects;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"no reader", 3, false, {"VOICE Help text.", "VOICE "}},
      {"reader lost", 3, true, {"READER Main menu.", "VOICE Help text.", "VOICE "}},
      {"voice", 0, true, {"VOICE Main menu.", "VOICE Help text."}},
  };
  for (const Case& c : cases) {
    reader_fails_to_connect = !c.connects;
    auto engine = make();
    engine->loadjaws();
    engine->mode = c.mode;
    if (c.connects) engine->say("Main menu.");
    if (reader) reader->fail = true;
    engine->say("Help text.");
    engine->key_pressed();
    EXPECT_EQ(out.lines, c.expected) << c.what;
    out.lines.clear();
    reader = nullptr;
  }
}

TEST_F(EngineFixture, FailuresOfAnOutputNeverReachTheCaller) {
  auto engine = make();
  engine->loadjaws();
  voice->fail_speak = true;
  EXPECT_NO_THROW(engine->say("lost"));
  EXPECT_NO_THROW(engine->silence());
  voice->fail_speak = false;
  engine->say("heard");  // the same voice is tried again

  // The service is gone for good: the line fails, and so does connecting again.
  reader->fail = true;
  reader_fails_to_connect = true;
  engine->mode = 3;
  EXPECT_NO_THROW(engine->say("lost"));

  engine->set_title_setter([](const std::string&) { throw std::runtime_error("no window"); });
  engine->mode = 1;
  EXPECT_NO_THROW(engine->say("lost"));
  EXPECT_FALSE(engine->last_title().has_value());

  // The line the reader could not take is the voice's.
  EXPECT_EQ(out.lines, (std::vector<std::string>{"VOICE heard", "VOICE lost"}));
}

}  // namespace

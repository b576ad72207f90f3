// The settings file "progress.ini": what each line gives, what is written back, what a file
// that cannot be taken leaves, and the keys that keep their setting.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "choicepanel/testing/keys_fixture.h"
#include "game/program_exit.h"
#include "game/testing/headless_game.h"
#include "retrokit/text.h"
#include "savekeep/testing/file_bytes.h"
#include "speech/speech_engine.h"

namespace {

namespace fs = std::filesystem;

std::string crlf(std::initializer_list<const char*> lines) {
  std::string bytes;
  for (const char* line : lines) bytes += std::string(line) + "\r\n";
  return bytes;
}

// Every setting the file carries, in its order: sapi, rate, difficulty, reserved text, display
// mode, menu voice, music volume, channel, radio mode, zoom.
std::string settings(Game& g) {
  return retrokit::cat(g.sapi, " ", g.sapirate, " ", g.difficulty, " [", g.reservedsetting, "] ",
                       g.graphics, " ", g.menusettings, " ", g.musicvolume, " ", g.channel, " ",
                       g.radiomode, " ", g.zoomlevel);
}

const char* const START_UP = "0 2 0 [] 2 0 85 1 0 0";

class SettingsFile : public ::testing::Test {
 protected:
  SettingsFile() { start_up(); }
  // What start-up gives every setting before the file is read.
  void start_up() {
    g->sapi = 0;
    g->sapirate = 2;
    g->difficulty = 0;
    g->graphics = 2;
    g->menusettings = 0;
    g->musicvolume = 85;
    g->channel = 1;
    g->radiomode = 0;
    g->zoomlevel = 0;
    g->reservedsetting = "";
  }
  fs::path path() { return fs::path(g->app) / "progress.ini"; }
  void file(const std::string& bytes) { std::ofstream(path(), std::ios::binary) << bytes; }

  HeadlessGame g;
};

TEST_F(SettingsFile, StartUpSettingsAreWrittenAsElevenLines) {
  EXPECT_EQ(settings(*g), START_UP);
  g->_saveprogress();
  EXPECT_EQ(read_file(path()),
            crlf({" 0 ", " 2 ", " 0 ", "", " 2 ", " 0 ", " 0 ", " 85 ", " 1 ", " 0 ", " 0 "}));
}

TEST_F(SettingsFile, EachLineIsReadAndHeldToItsRange) {
  struct Case {
    std::string bytes;
    const char* want;
  } cases[] = {
      {crlf({"2", "3", "0", "", "2", "0", "0", "85", "1", "0", "0"}), "0 3 0 [] 2 0 85 1 0 0"},
      {crlf({"4", "11", "2.5", "", "7", "0", "3", "101", "-7", "6", "-2"}),
       "0 3 2.5 [] 2 0 85 -7 0 0"},
      {crlf({"3.9", "-10", "0", "  kept as read, ", "3", "junk", "2", "100", "150", "5", "9"}),
       "3 -10 0 [  kept as read, ] 3 2 100 150 5 5"},
      {crlf({"1", "-9.5", "0", "", "0", "0", "1", "0", "1", "0", "5"}), "1 -10 0 [] 0 1 0 1 0 5"},
      {crlf({"0", "-10.5", "0", "", "abc", "0", "0", "-1", "1", "-1", "0"}),
       "0 3 0 [] 0 0 85 1 0 0"},
      // An empty file: the first three lines read as 0, the rest keep their start-up values.
      {"", "0 0 0 [] 2 0 85 1 0 0"},
      // A number line with a comma holds two fields: every later number comes one early.
      {crlf({"1,3", "2", "", "1"}), "1 3 2 [] 1 0 85 1 0 0"},
      // Lone LF and lone CR line ends; more than eleven lines.
      {"3\n5\n1\n\n1\n0\n1\n50\n4\n2\n1\n", "3 5 1 [] 1 1 50 4 2 1"},
      {"3\r5\r1\rr\r1\r0\r1\r50\r4\r2\r1\r99\r", "3 5 1 [r] 1 1 50 4 2 1"},
  };
  for (const Case& c : cases) {
    start_up();
    file(c.bytes);
    g->loadprogress();
    EXPECT_EQ(settings(*g), c.want) << c.bytes;
  }
  // Five lines set the first five; the zoom is not held to its levels when its line is missing.
  start_up();
  g->zoomlevel = 9;
  file(crlf({"1", "4", "0", "", "3"}));
  g->loadprogress();
  EXPECT_EQ(settings(*g), "1 4 0 [] 3 0 85 1 0 9");
}

TEST_F(SettingsFile, WhatWasReadIsWrittenBackWithTheReservedLineAsHeld) {
  file(crlf({"1", "-3", "2.5", "  blanks kept", "1", "whatever", "2", "40", "12", "3", "4"}));
  g->loadprogress();
  EXPECT_EQ(g->speech->rate(), -3);  // the rate goes to the voice
  g->_saveprogress();
  EXPECT_EQ(read_file(path()), crlf({" 1 ", "-3 ", " 2.5 ", "  blanks kept", " 1 ", " 0 ", " 2 ",
                                     " 40 ", " 12 ", " 3 ", " 4 "}));
}

// A line that cannot be read (a number past any whole number) ends the reading: the lines
// before it take effect, held to their ranges, the rest keep their values, and start-up is
// told of the failure.
TEST_F(SettingsFile, ALineThatCannotBeReadKeepsTheLinesBeforeIt) {
  struct Case {
    std::string bytes;
    const char* want;
  } cases[] = {
      {crlf({"1", "1e999"}), "1 2 0 [] 2 0 85 1 0 0"},
      {crlf({"1", "4", "1e999"}), "1 4 0 [] 2 0 85 1 0 0"},
      {crlf({"3", "99999999999999999999"}), "3 2 0 [] 2 0 85 1 0 0"},
      {crlf({"1", "4", "0", "kept", "1e400", "0", "1", "50"}), "1 4 0 [kept] 2 0 85 1 0 0"},
      {crlf({"7", "40", "0", "", "3", "0", "1", "50", "1", "2", "1e400"}), "0 3 0 [] 3 1 50 1 2 0"},
  };
  for (const Case& c : cases) {
    start_up();
    file(c.bytes);
    EXPECT_THROW(g->loadprogress(), retrokit::Error) << c.bytes;
    EXPECT_EQ(settings(*g), c.want) << c.bytes;
  }
  EXPECT_EQ(g->speech->rate(), 3);  // the rate read, held to its range, goes to the voice
  // A folder of that name counts as no file, and writing to it fails into the debug log.
  start_up();
  fs::remove(path());
  fs::create_directory(path());
  g->loadprogress();
  EXPECT_EQ(settings(*g), START_UP);
  g->saveprogress();
  g->_disk_writer.finish();
  EXPECT_NE(read_file(fs::path(g->app) / "debuglog.txt").find("saveprogress failed: "),
            std::string::npos);
}

// Every key that changes a setting hands the settings file to the writer at once, and so does
// leaving the game through the main menu.
class SettingsKeys : public KeysTest {};

TEST_F(SettingsKeys, EveryChangedSettingIsKept) {
  struct Key {
    int code, mask;
    const char* what;
  } keys[] = {
      {VK_TAB, MASK_NONE, "speech output"},        {VK_PRIOR, MASK_NONE, "speech rate"},
      {VK_HOME, MASK_NONE, "display mode"},        {VK_END, MASK_NONE, "menu voice"},
      {VK_NEXT, MASK_SHIFT, "music volume"},       {VK_OEM_PLUS, MASK_NONE, "zoom"},
      {VK_OEM_PERIOD, MASK_SHIFT, "chat channel"}, {VK_OEM_2, MASK_ALT, "radio mode"},
  };
  const fs::path path = fs::path(g->app) / "progress.ini";
  for (const Key& k : keys) {
    fs::remove(path);
    const std::string before = settings(*g);
    press(k.code, k.mask);
    ASSERT_NE(settings(*g), before) << k.what;
    g->_disk_writer.finish();
    HeadlessGame reader(g->app);
    reader->loadprogress();
    EXPECT_EQ(settings(*reader), settings(*g)) << k.what;
  }
  fs::remove(path);
  g->cycletype = 1;
  g->cyclechoice = 5;
  EXPECT_THROW(press(VK_RETURN), ProgramExit);
  EXPECT_TRUE(fs::is_regular_file(path));
}

}  // namespace

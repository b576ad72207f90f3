#include "game/game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "game/resource_path.h"
#include "game/testing/headless_game.h"

using retrokit::Num;
using retrokit::Value;

namespace {

std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(GameConstruction, LinksToItsHostAndStartsQuiet) {
  HeadlessGame g;
  EXPECT_EQ(g->app, g.host.path());
  EXPECT_EQ(g->application, &g.host);
  EXPECT_EQ(g->speech, &g.host.speech());
  EXPECT_EQ(g->rng.state(), retrokit::KoRandom::kStartState);
  // Construction speaks nothing, sets no title and writes nothing to the game folder.
  EXPECT_TRUE(g.transcript().empty());
  EXPECT_TRUE(std::filesystem::is_empty(g->app));
}

TEST(GameConstruction, AttributesHoldTheirConstructionValues) {
  HeadlessGame g;
  // init_state leaves the version empty; the constructor sets it once the tables exist.
  EXPECT_EQ(g->version, "2.8e");
  EXPECT_EQ(g->onlinesettings, Num(0));
  EXPECT_EQ(g->tile.size(), 1000u);
  EXPECT_EQ(g->score.size(), 2u);
  EXPECT_EQ(g->list2.listcount(), 0);
  EXPECT_EQ(g->list2.list(0), "");
  EXPECT_EQ(g->list7.text(), "");
  EXPECT_EQ(g->storylabel.text, "");
  EXPECT_EQ(g->zoomlevel, Num(0));
  EXPECT_TRUE(g->rivals.empty());
  EXPECT_EQ(g->rivalmode, Num(0));
  // The fixture's game has since looked for its voice; a bare one has not.
  EXPECT_EQ(Game(g.host).enablesapi, Num(0));
  EXPECT_EQ(g->data, nullptr);
  EXPECT_EQ(g->lastchat, "");
  EXPECT_TRUE(g->timer1_enabled);
  EXPECT_EQ(g->timer1_interval, Num(1000));
}

TEST(GameCaption, WritesThePlainTextFormAndReadsTheTitleBack) {
  struct Case {
    Value value;
    std::string title;
  };
  const Case cases[] = {{5, "5"},
                        {Num(2.0), "2.0"},
                        {Num(2.5), "2.5"},
                        {true, "True"},
                        {"Tidewrack 2", "Tidewrack 2"}};
  HeadlessGame g;
  for (const auto& c : cases) {
    g->set_caption(c.value);
    EXPECT_EQ(g->caption(), c.title);
    EXPECT_EQ(g.transcript().back(), "TITLE " + c.title);
  }
}

TEST(GameRandom, DrawsFromTheGameSequence) {
  HeadlessGame g;
  retrokit::KoRandom same;
  EXPECT_EQ(g->rnd(), same.rnd());
  g->randomize(12.5);
  same.randomize(12.5);
  EXPECT_EQ(g->rnd(), same.rnd());
}

TEST(GameRandom, SeedsFromTheHostsTimeOfDay) {
  // Noon on the host's clock seeds exactly as the time of day 43200 would.
  HeadlessGame g;
  retrokit::KoRandom noon;
  g->randomize();
  noon.randomize(43200.0);
  EXPECT_EQ(g->rng.state(), noon.state());

  HeadlessGame later;
  later.host.fake_clock.advance(1500);
  later->randomize();
  EXPECT_NE(later->rng.state(), noon.state());
}

TEST(GameDebugLog, AppendsOneCp1252LineWithCrLfPerCall) {
  HeadlessGame g;
  g->debugprint(7);
  g->debugprint("two\nlines");
  g->debugprint(Num(2.0));
  g->debugprint("caf\xC3\xA9 \xE2\x82\xAC \xE2\x9C\x93");  // café € ✓
  EXPECT_EQ(read_bytes(g->app + "/debuglog.txt"), "7\r\ntwo\r\nlines\r\n2.0\r\ncaf\xE9 \x80 ?\r\n");
}

TEST(GameDebugLog, ALogThatCannotBeWrittenIsIgnored) {
  HeadlessGame g;
  // A folder where the log file should be: opening it fails, whoever runs the test.
  std::filesystem::create_directory(g->app + "/debuglog.txt");
  EXPECT_NO_THROW(g->debugprint("lost"));
}

TEST(GameDialogs, MessageAndInputBoxesGoToTheHost) {
  HeadlessGame g;
  g->msgbox("This game is already running.");
  g.host.input_answers.push_back("mysave");
  EXPECT_EQ(g->inputbox("Save as?", "", 5), "mysave");
  EXPECT_EQ(g->inputbox("Name?"), "");  // nothing queued: the player cancelled
  std::vector<std::string> want = {"MSGBOX This game is already running. | Tidewrack 2",
                                   "INPUTBOX Save as? |  | 5", "INPUTBOX Name? |  | "};
  EXPECT_EQ(g.transcript(), want);
}

TEST(GameSavedFiles, VersionPatternAndExcludedExtensions) {
  for (const char* ok : {"2.8e", "2", "10.25", "3a"})
    EXPECT_TRUE(std::regex_match(ok, Game::_SAVE_VERSION)) << ok;
  for (const char* bad : {"2.", ".5", "2.8ee", "a2", "2 8", "", "2.8\n"})
    EXPECT_FALSE(std::regex_match(bad, Game::_SAVE_VERSION)) << bad;
  EXPECT_EQ(Game::_NOT_SAVES.size(), 21u);
  for (const char* ext : {".txt", ".ini", ".manifest", ".so", ".cpp"})
    EXPECT_EQ(Game::_NOT_SAVES.count(ext), 1u) << ext;
  EXPECT_EQ(Game::_NOT_SAVES.count(".TXT"), 0u);  // the chooser lower-cases first
}

TEST(GameResources, ComeFromTheProgramFilesFolder) {
  const std::filesystem::path p = resource_path({"data", "sprites.png"});
  EXPECT_TRUE(p.is_absolute());
  EXPECT_EQ(p.filename(), "sprites.png");
  EXPECT_EQ(p.parent_path().filename(), "data");
  EXPECT_EQ(p.parent_path().parent_path(),
            std::filesystem::canonical("/proc/self/exe").parent_path());
}

TEST(HeadlessFixture, RecordsSpeechPerOutput) {
  HeadlessGame g;
  g->speech->say("Hello");
  g->speech->mode = 3;
  // No reader connected yet: the voice speaks its line.
  g->speech->say("Voice instead");
  g->speech->loadjaws();
  g->speech->say("Reader");
  // The voice saying a line in the reader's place is cut off once the reader has one.
  std::vector<std::string> want = {"SAY 0 Hello", "SAY 0 Voice instead", "SAY 3 Reader", "SAY 0 "};
  EXPECT_EQ(g.transcript(), want);
}

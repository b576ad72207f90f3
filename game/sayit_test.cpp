// Message output by mode, menu lines and their recordings, and the language file that
// translates every message.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "audio/sdl_mixer_output.h"
#include "choicepanel/virtual_keys.h"
#include "game/testing/headless_game.h"
#include "game/testing/wav_file.h"

using retrokit::Num;

namespace {

std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

void write_language(HeadlessGame& g, const std::string& bytes) {
  std::ofstream(g->app + "/language.txt", std::ios::binary) << bytes;
}

void write_menu_sounds(HeadlessGame& g, const std::vector<std::string>& files) {
  std::filesystem::create_directories(g->app + "/sounds/menu");
  for (const std::string& file : files) std::ofstream(g->app + "/sounds/menu/" + file) << "RIFF";
}

}  // namespace

TEST(Sayit, EachModeReachesItsOutputAndPumpsAsOftenAsItShould) {
  struct Case {
    int sapi;
    bool voice;   // setupsapi found the voice
    bool reader;  // loadjaws connected the screen reader
    std::vector<std::string> heard;
    int pumps;
  };
  const std::vector<Case> cases = {
      {0, true, false, {"SAY 0 Hello."}, 1},
      {2, true, false, {"SAY 0 Hello."}, 1},
      // No voice: the title carries the message.
      {0, false, false, {"TITLE Hello."}, 1},
      // The title mode: a new message is set once, without a pump.
      {1, true, false, {"TITLE Hello."}, 0},
      {3, true, true, {"SAY 3 Hello."}, 0},
      // The screen-reader mode without a screen reader: the voice speaks instead.
      {3, true, false, {"SAY 0 Hello."}, 0},
      {7, true, true, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sapi);
    HeadlessGame g;
    if (!c.voice) g->enablesapi = 0;
    if (c.reader) g->loadjaws();
    g->sapi = c.sapi;
    g->sayit("Hello.");
    EXPECT_EQ(g.transcript(), c.heard);
    EXPECT_EQ(g.host.timer_pumps, c.pumps);
    EXPECT_EQ(g->lastchat, "Hello.");
  }
}

TEST(Sayit, TheTitleModeRepeatsAMessageWithALeadingBlankFirst) {
  HeadlessGame g;
  g->sapi = 1;
  g->sayit("Wheat (mature)");
  g->sayit("Wheat (mature)");
  EXPECT_EQ(g.transcript(),
            (std::vector<std::string>{"TITLE Wheat (mature)", "TITLE  Wheat (mature)",
                                      "TITLE Wheat (mature)"}));
  EXPECT_EQ(g.host.timer_pumps, 1);
}

TEST(Sayit, AMenuLineIsOnlyShownWhileMenusAreVoicedByClipsAndItsClipPlayed) {
  HeadlessGame g;
  const std::string clip = g->app + "/sounds/menu/Msingle.wav";
  write_menu_sounds(g, {"Msingle.wav"});
  g->makesound(clip);
  g->sayit("Start a new game", 2);
  EXPECT_EQ(g.transcript(), std::vector<std::string>{"SOUND " + clip});
  EXPECT_EQ(g.host.timer_pumps, 0);
  EXPECT_EQ(g->lastchat, "Start a new game");
  g.transcript().clear();
  // The clip stood in for that line only: a line with no clip of its own is spoken.
  g->sayit("Choose a destination.", 2);
  for (int voiced : {1, 2}) {
    g->menusettings = voiced;
    g->makesound(clip);
    g->sayit("Load a game", 2);
  }
  // Any other second value is an ordinary message.
  g->menusettings = 0;
  g->makesound(clip);
  g->sayit(42, 1);
  EXPECT_EQ(g.transcript(),
            (std::vector<std::string>{"SAY 0 Choose a destination.", "SOUND " + clip,
                                      "SAY 0 Load a game", "SOUND " + clip, "SAY 0 Load a game",
                                      "SOUND " + clip, "SAY 0 42"}));
  // Without a sound device no recording is heard, so the line is.
  g.transcript().clear();
  g->set_audio_output(nullptr);
  g->makesound(clip);
  g->sayit("Exit the game", 2);
  EXPECT_EQ(g.transcript(), std::vector<std::string>{"SAY 0 Exit the game"});
}

// The menu voice as a player meets it: the game starts in a folder holding some of the menu's
// sounds, the menus are switched to their recordings alone when start-up did not choose them,
// and Down steps through the main menu. A line whose recording is there is left to it; one
// whose recording is not there is spoken.
TEST(MenuVoice, ALineIsSpokenWhenItsRecordingIsNotThere) {
  const std::string cue = "SOUND /sounds/menu/arrowV.wav";
  const std::string multi = "SOUND /sounds/menu/MMulti.wav";
  const std::string single = "SOUND /sounds/menu/Msingle.wav";
  struct Case {
    std::vector<std::string> files;
    std::vector<std::string> heard;
  };
  const std::vector<Case> cases = {
      // A cue and no recordings: start-up speaks the menus, and the player's choice of the
      // recordings alone still leaves no line unheard.
      {{"arrowV.wav"},
       {"SAY 0 Voiced menus", cue, multi, "SAY 0 Multiplayer game", cue, single, "SAY 0 New game"}},
      {{"arrowV.wav", "MMulti.wav", "Msingle.wav"}, {cue, multi, cue, single}},
      {{"arrowV.wav", "Msingle.wav"}, {cue, multi, "SAY 0 Multiplayer game", cue, single}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.files));
    HeadlessGame g;
    write_menu_sounds(g, c.files);
    g->form_load();
    g->form_activate();
    g.transcript().clear();
    while (g->menusettings != 0) g->form_keydown(VK_END, MASK_NONE);
    g->form_keydown(VK_DOWN, MASK_NONE);
    g->form_keydown(VK_DOWN, MASK_NONE);
    std::vector<std::string> heard;
    const std::string sound = "SOUND " + g->app;
    for (const std::string& line : g.transcript())
      heard.push_back(line.rfind(sound, 0) == 0 ? "SOUND " + line.substr(sound.size()) : line);
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(g->lastchat, "New game");
  }
}

// Through the real mixer, on the dummy audio driver: a recording SDL_mixer cannot read (a
// damaged file of four bytes) plays nothing, so its line is spoken each time it comes round,
// and the file is noted in the debug log once. The lines whose recordings play are only shown.
TEST(MenuVoice, ALineIsSpokenWhenItsRecordingCannotBeRead) {
  HeadlessGame g;
  for (const char* file :
       {"arrowV.wav", "wrapV.wav", "MMulti.wav", "Msingle.wav", "Mload.wav", "Mexit.wav"})
    write_level_wav(g->app + "/sounds/menu/" + file, 0, 0.05);
  std::ofstream(g->app + "/sounds/menu/Mabout.wav") << "RIFF";
  g->set_audio_output(std::make_unique<SdlMixerOutput>());
  g->form_load();
  ASSERT_EQ(g->menusettings, Num(0));
  g->form_activate();
  g.transcript().clear();
  // Round the main menu and on to its third line again.
  for (int press = 0; press < 8; ++press) g->form_keydown(VK_DOWN, MASK_NONE);
  EXPECT_EQ(g.transcript(),
            (std::vector<std::string>{"SAY 0 About the game", "SAY 0 About the game"}));
  const std::string log = read_bytes(g->app + "/debuglog.txt");
  EXPECT_EQ(count_of(log, "could not be read"), 1u) << log;
  EXPECT_NE(log.find("Sound file could not be read: " + g->app + "/sounds/menu/Mabout.wav\r\n"),
            std::string::npos)
      << log;
}

// Long recordings and held keys can keep every channel of the mixer busy: the line whose
// recording found no channel is spoken. A busy channel is no fault of the player's files and
// is not logged.
TEST(MenuVoice, ALineIsSpokenWhenItsRecordingFindsEveryChannelBusy) {
  HeadlessGame g;
  write_menu_sounds(g, {"arrowV.wav", "MMulti.wav", "Msingle.wav", "Mabout.wav"});
  g->form_load();
  ASSERT_EQ(g->menusettings, Num(0));
  g->form_activate();
  g.transcript().clear();
  g->form_keydown(VK_DOWN, MASK_NONE);
  g.audio->channels_busy = true;
  g->form_keydown(VK_DOWN, MASK_NONE);
  g.audio->channels_busy = false;
  g->form_keydown(VK_DOWN, MASK_NONE);
  const std::string sound = "SOUND " + g->app + "/sounds/menu/";
  EXPECT_EQ(g.transcript(),
            (std::vector<std::string>{sound + "arrowV.wav", sound + "MMulti.wav",
                                      sound + "arrowV.wav", sound + "Msingle.wav", "SAY 0 New game",
                                      sound + "arrowV.wav", sound + "Mabout.wav"}));
  EXPECT_EQ(read_bytes(g->app + "/debuglog.txt").find("Msingle"), std::string::npos);
}

TEST(Sayit, ATranslatedMessageIsWhatIsKeptAndSpoken) {
  HeadlessGame g;
  // Windows-1252 with mixed line ends and empty lines between and inside pairs.
  write_language(g,
                 "Deutsch\r\n"
                 "menu\r\nMen\xFC\r\n"
                 "\r\n\n"
                 "Main menu\rHauptmen\xFC\n"
                 "Wheat\n\nWeizen\r\n"
                 "wheat\nweizen\n");
  g->loadlanguagefile();
  EXPECT_EQ(g->language, "Deutsch");
  ASSERT_EQ(g->langs, Num(4));
  // Longest first; of equal length, the later pair first.
  EXPECT_EQ(g->lang1[1], "Main menu");
  EXPECT_EQ(g->lang1[2], "wheat");
  EXPECT_EQ(g->lang1[3], "Wheat");
  EXPECT_EQ(g->lang1[4], "menu");
  g->sayit("Main menu.  Wheat, wheat and WHEAT.  Back to the menu.");
  EXPECT_EQ(g->lastchat, "Hauptmenü.  Weizen, weizen and WHEAT.  Back to the Menü.");
  EXPECT_EQ(g.transcript().back(), "SAY 0 " + g->lastchat);
  EXPECT_EQ(read_bytes(g->app + "/debuglog.txt"),
            "Loading language file\r\nLanguage set to Deutsch\r\n");
}

TEST(LanguageFile, OddAndEmptyFilesLeaveMessagesUntranslated) {
  struct Case {
    const char* bytes;  // nullptr: no file
    std::string log;
    std::int64_t langs;
  };
  const std::vector<Case> cases = {
      {nullptr, "Using English.\r\n", 0},
      {"", "Loading language file\r\nLanguage set to \r\n", 0},
      {"Francais", "Loading language file\r\nLanguage set to Francais\r\n", 0},
      // A phrase without a translation is dropped; a line of blanks is a phrase.
      {"Francais\nGrass\nHerbe\n\nWheat\n\n",
       "Loading language file\r\nLanguage set to Francais\r\n", 1},
      {"X\n \nblank\n", "Loading language file\r\nLanguage set to X\r\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes ? c.bytes : "(none)");
    HeadlessGame g;
    if (c.bytes) write_language(g, c.bytes);
    g->loadlanguagefile();
    EXPECT_EQ(read_bytes(g->app + "/debuglog.txt"), c.log);
    EXPECT_EQ(g->langs, Num(c.langs));
  }
}

TEST(LanguageFile, StopsAtSixThousandPairsAndSaysSo) {
  HeadlessGame g;
  std::string bytes = "Many\r\n";
  for (int i = 1; i <= 6001; ++i)
    bytes += "[p" + std::to_string(i) + "]\r\n[t" + std::to_string(i) + "]\r\n";
  write_language(g, bytes);
  g->loadlanguagefile();
  EXPECT_EQ(g->langs, Num(6000));
  const std::string log = read_bytes(g->app + "/debuglog.txt");
  EXPECT_NE(log.find("\r\nERROR in LOADLANGUAGEFILE: "), std::string::npos);
  // The 6001st pair is the one left out.
  EXPECT_EQ(g->translate("[p6001] [p6000]"), "[p6001] [t6000]");
}

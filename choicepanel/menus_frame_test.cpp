// The frame every menu shares: the cursor's steps and wraps, the quiet guard, the way out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "choicepanel/testing/menu_play.h"
#include "game/program_exit.h"
#include "retrokit/text.h"

using Lines = std::vector<std::string>;

// Each row holds the cursor's start, the key, the entry count and the cursor expected. A step
// below 1 goes to the last entry and a step past the count goes to 1: 1 Up of 6 gives 6, while 9
// Up of 5 reaches 8, still too high, and gives 1. Position 999 also leads to the last entry, so
// 998 Down and 1000 Up of 1200 both give 1200. A count of 0 still leaves the cursor on 1.
TEST(MenuCursor, StepsAndWraps) {
  struct Case {
    int start, key, count, want;
  };
  const Case cases[] = {
      {1, 38, 6, 6},       {6, 40, 6, 1}, {0, 38, 6, 6},          {0, 40, 6, 1},
      {0, 37, 6, 6},       {0, -1, 6, 6}, {3, 39, 6, 3},          {9, 38, 5, 1},
      {6, 38, 5, 5},       {9, -1, 5, 1}, {1000, 38, 1200, 1200}, {998, 40, 1200, 1200},
      {998, 40, 998, 998}, {0, 40, 0, 1},
  };
  for (const Case& c : cases) {
    MenuPlay p;
    p.g->cyclechoice = c.start;
    p.g->cycleme(c.key, 0, c.count);
    EXPECT_EQ(p.g->cyclechoice, c.want) << c.start << " key " << c.key << " of " << c.count;
  }
}

TEST(MenuFrame, CuesClipsAndMenuLines) {
  MenuPlay p;
  Game& g = *p.g;
  g.cycletype = 1;
  // At position 0 Enter acts as Down, the rule of title_rewrite, so the first entry is spoken but
  // not carried out. The click is played before the dispatch, which puts enter.wav ahead of the
  // arrow cue.
  EXPECT_EQ(p.press({ENTER}), (Lines{"Multiplayer game"}));
  EXPECT_EQ(p.sounds(), (Lines{"/sounds/menu/enter.wav", "/sounds/menu/arrowV.wav"}));
  p.press({UP});
  EXPECT_EQ(p.sounds(), (Lines{"/sounds/menu/arrowV.wav", "/sounds/menu/wrapV.wav"}));
  // Up has just wrapped to the last entry; the keys below need the multiplayer entry again.
  g.cyclechoice = 1;
  p.press({SHIFT_ENTER});
  EXPECT_EQ(p.sounds(), (Lines{"/sounds/menu/shiftenter.wav"}));
  // Ctrl+Shift+Enter: no click.
  EXPECT_EQ(p.press({{13, 3}}),
            (Lines{"Multiplayer not available at this time, in this version."}));
  EXPECT_EQ(p.sounds(), Lines{});
  // Voiced menus: the clip is heard, the line only shown; voice and synth menus: both.
  std::filesystem::create_directories(g.app + "/sounds/menu");
  std::ofstream(g.app + "/sounds/menu/MMulti.wav") << "RIFF";
  g.menusettings = 0;
  EXPECT_EQ(p.press({R_KEY}), Lines{});
  EXPECT_EQ(p.sounds(), (Lines{"/sounds/menu/MMulti.wav"}));
  EXPECT_EQ(g.lastchat, "Multiplayer game");
  g.menusettings = 1;
  EXPECT_EQ(p.press({DOWN}), (Lines{"New game"}));
  EXPECT_EQ(p.sounds(), (Lines{"/sounds/menu/arrowV.wav", "/sounds/menu/Msingle.wav"}));
}

TEST(MenuFrame, AFailingKeyEndsQuietlyWithOneLogLine) {
  MenuPlay p;
  Game& g = *p.g;
  // A job list whose row lies beyond the job table.
  g.cycletype = 10;
  g.list7.additem("5000000");
  // Down first moves the cursor from 0 to 1, then the lookup of row 5000000 throws. The guard in
  // menus catches it, so nothing is spoken and the menu stays open.
  EXPECT_EQ(p.press({DOWN}), Lines{});
  EXPECT_EQ(g.cycletype, 10);
  EXPECT_EQ(g.cyclechoice, 1);  // what changed before the error stays changed
  std::ifstream log(g.app + "/debuglog.txt");
  std::stringstream text;
  text << log.rdbuf();
  // The match stops at "failed" because the error's own words follow it in the log line.
  EXPECT_NE(text.str().find("menus: key 40 in menu 10 failed"), std::string::npos);
}

TEST(MenuFrame, MenusWithoutABlockAndTheBoardDoNothing) {
  MenuPlay p;
  // 7 and 8 reach the default branch of the dispatch, as 0 does. One fixture serves the three
  // rounds, so a cursor moved by an earlier menu would show up in a later one.
  for (int menu : {0, 7, 8}) {
    p.g->cycletype = menu;
    EXPECT_EQ(p.press({ENTER, DOWN, REFRESH}), Lines{});
    EXPECT_EQ(p.g->cyclechoice, 0);
  }
}

// ProgramExit must not derive from std::exception: the guard in menus catches that whole family
// and would turn leaving the game into a line in the log.
TEST(MenuFrame, ExitTheGameEndsTheProgramThroughTheGuard) {
  MenuPlay p;
  p.g->cycletype = 1;
  p.g->cyclechoice = 5;
  try {
    p.g->menus(13, 0);
    FAIL() << "the program did not end";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, 0);
  }
  EXPECT_EQ(p.heard(), (Lines{"Good bye."}));
}

TEST(MainMenu, DuringAGame) {
  MenuPlay p;
  Game& g = *p.g;
  // With a plot in play the six-entry menu is used, so Up from position 0 lands on entry 6,
  // "Story", and Down wraps to entry 1.
  g.plots = 1;
  g.selectedc = 1;
  g.cycletype = 1;
  g.cyclechoice = 0;
  EXPECT_EQ(p.press({UP, DOWN, ENTER}),
            (Lines{"Story", "Close current game",
                   "Hold shift and press enter to confirm ending the current game."}));
  EXPECT_EQ(
      p.press({DOWN, ENTER}),
      (Lines{"Save game", "Enter the file name to save, or leave blank to cancel.", "Canceled."}));
  EXPECT_EQ(p.press({UP, SHIFT_ENTER}), (Lines{"Close current game", "Main menu"}));
  EXPECT_EQ(g.plots, 0);
  EXPECT_EQ(p.press({R_KEY, DOWN}), (Lines{"Multiplayer game", "New game"}));
  // Without a game Escape only points at the way out.
  EXPECT_EQ(p.press({ESC}), (Lines{"Exit the game"}));
  EXPECT_EQ(g.cycletype, 1);
  g.plots = 1;
  EXPECT_EQ(p.press({ESC}), Lines{});
  EXPECT_EQ(g.cycletype, 0);
}

TEST(HelpTopics, TitlesAndTopicTexts) {
  MenuPlay p;
  Game& g = *p.g;
  g.cycletype = 3;
  EXPECT_EQ(p.press({ENTER, UP, UP, DOWN}),
            (Lines{"Overview", "Credits", "The ending story to Tidewrack 1", "Credits"}));
  // Paragraphs are set apart by an empty line; every topic but the last story ends with one.
  const int shown[] = {422, 715, 599, 767, 747, 599, 677, 976, 670, 9193};
  // Entry 11, "Credits", has a title but no paragraphs in help_topic, hence the stop at 10.
  for (int n = 1; n <= 10; ++n) {
    g.cyclechoice = n;
    const Lines heard = p.press({ENTER});
    const std::string& text = g.storylabel.text;
    // No reading window here: the topic is read out whole.
    EXPECT_EQ(heard, (Lines{text}));
    // The length checks the whole text cheaply; a topic edited to another length needs its new
    // count in the table above.
    EXPECT_EQ(retrokit::kolen(text), shown[n - 1]) << "topic " << n;
    EXPECT_EQ(text.size() >= 4 && text.compare(text.size() - 4, 4, "\r\n\r\n") == 0, n != 10);
  }
  EXPECT_EQ(g.storylabel.text.rfind("Tidewrack 1 ends with the following story (spoiler "
                                    "alert)...",
                                    0),
            0u);
  EXPECT_EQ(g.cycletype, 3);
  EXPECT_EQ(p.press({ESC}), Lines{});
  EXPECT_EQ(g.cycletype, 1);
  // The cursor keeps 10 although the main menu has 5 entries here. The next key brings it back
  // into range, as the rows of MenuCursor that start at 9 show.
  EXPECT_EQ(g.cyclechoice, 10);
}

TEST(StoriesMenu, OnlyTheStoriesReached) {
  MenuPlay p;
  Game& g = *p.g;
  g.plots = 1;
  g.stage = 1;
  g.cycletype = 1;
  g.cyclechoice = 6;
  EXPECT_EQ(p.press({ENTER, DOWN}), (Lines{"Stage 1, introduction", "Stage 1, introduction"}));
  // At stage 1 Down could only return to the single story. A later stage, which may be fractional,
  // lengthens the list, and Up from the first story now wraps to "Stage 3".
  g.stage = 6.5;
  EXPECT_EQ(p.press({UP, ENTER}), (Lines{"Stage 3"}));
  EXPECT_EQ(p.press({ESC}), Lines{});
  EXPECT_EQ(g.cycletype, 1);
  EXPECT_EQ(g.cyclechoice, 1);
}

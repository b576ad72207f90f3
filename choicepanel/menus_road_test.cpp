// The road from the welcome to a running game, heard line by line: the main menu, the perks
// and faults with their wrap rules, and "Begin game".
#include <gtest/gtest.h>

#include "choicepanel/testing/menu_play.h"

using Lines = std::vector<std::string>;

namespace {

// The main menu as the welcome leaves it: open at its title position.
void at_welcome(MenuPlay& p) {
  // Position 0 makes the first Enter read an entry rather than carry it out.
  p.g->cycletype = 1;
  p.g->cyclechoice = 0;
  p.g->cyclelast = 0;
}

}  // namespace

TEST(MenuRoad, FromTheWelcomeToARunningGame) {
  MenuPlay p;
  at_welcome(p);
  EXPECT_EQ(p.press({ENTER, DOWN, UP, UP}),
            (Lines{"Multiplayer game", "New game", "Multiplayer game", "Exit the game"}));
  EXPECT_EQ(p.press({DOWN, DOWN, ENTER}),
            (Lines{"Multiplayer game", "New game", "Set your perks and faults."}));
  // 1 records that the perks menu was reached from the main menu; there its last entry begins the
  // game, while during a game it saves the changes.
  EXPECT_EQ(p.g->cyclelast, 1);
  EXPECT_EQ(p.press({ENTER, RIGHT}),
            (Lines{"No first perk.  Press Right and Left arrows to select one.",
                   "Land of milk and honey.  Cows produce milk and bees produce honey "
                   "considerably faster.  Eating honey and drinking milk are worth more food "
                   "energy to your people.  Press Right and Left arrows to change."}));
  // The second perk steps over the first one's value.
  EXPECT_EQ(p.press({DOWN, RIGHT}),
            (Lines{"No second perk.  Press Right and Left arrows to select one.",
                   "Typo.  When collecting flowers, there is a 3% chance you'll be given flour "
                   "instead.  When collecting barley, there is a 3% chance you'll be given a "
                   "barrel instead.  Press Right and Left arrows to change."}));
  EXPECT_EQ(p.last({DOWN, LEFT}),
            "A face people want to punch.  When being robbed by another player's pikemen or "
            "knights, the troops are able to carry away more supplies than normal.  Press Right "
            "and Left arrows to change.");
  EXPECT_EQ(p.press({DOWN, DOWN}), (Lines{"No rival settlers", "Begin game"}));
  // A key pressed during the pause before the story ends the story as soon as it starts.
  const std::uint64_t start = p.g.host.fake_clock.ticks_ms();
  // Queued on the fake clock before Enter is pressed, because the story plays inside that one key
  // press and the test cannot step in while it runs.
  p.g.host.key_at(SDLK_SPACE, start + 500);
  EXPECT_EQ(p.press({ENTER}), (Lines{"Game has begun on a random plot of land."}));
  EXPECT_LT(p.g.host.fake_clock.ticks_ms() - start, 5000u);
  // The transcript is reduced to its music lines to check their order: the story's track once, its
  // stop, then the music of the land.
  Lines songs;
  for (const std::string& line : p.g.transcript())
    if (line.rfind("SONG", 0) == 0) songs.push_back(line);
  EXPECT_EQ(songs, (Lines{"SONG /../menu/story1.mp3 ONCE", "SONG STOP", "SONG surface.mp3"}));

  Game& g = *p.g;
  EXPECT_EQ(g.cycletype, 0);
  EXPECT_EQ(g.plots, 1);
  EXPECT_EQ(g.stage, 1);
  EXPECT_EQ(g.players, 1);
  EXPECT_EQ(g.popfree[g.selected], 2);
  // The choices made by arrow key above: Right from none gave 1, the second perk passed over that
  // 1 to 2, and Left from no fault wrapped to 9.
  EXPECT_EQ(g.perk1[1], 1);
  EXPECT_EQ(g.perk2[1], 2);
  EXPECT_EQ(g.fault[1], 9);
  EXPECT_GT(g.jobs, 0);
}

TEST(MenuRoad, BeginGameWantsBothPerksAndTheFault) {
  MenuPlay p;
  p.g->cycletype = 4;
  p.g->cyclelast = 1;
  p.g->cyclechoice = 5;
  // perk2 stays at 0, so one missing choice is enough for the refusal, and Shift does not get past
  // it.
  p.g->perk1[1] = 3;
  p.g->fault[1] = 2;
  for (Key k : {ENTER, SHIFT_ENTER}) {
    EXPECT_EQ(p.press({k}), (Lines{"You must fill in both perks and the fault before starting."}));
  }
  EXPECT_EQ(p.g->cycletype, 4);
  EXPECT_EQ(p.g->plots, 0);
  // Escape goes back to the main menu where it left off; its next key speaks "Exit the game".
  EXPECT_EQ(p.press({ESC}), Lines{});
  EXPECT_EQ(p.g->cycletype, 1);
  EXPECT_EQ(p.press({R_KEY}), (Lines{"Exit the game"}));
}

// Values run in a ring from 1 to 14 for perks and 1 to 9 for faults; 0, nothing chosen, is a start
// that stepping does not return to. A value held by the other perk is passed over: with perks 3
// and 2, Right on the second goes past 3 to 4, and Left from 0 with 14 taken gives 13. Enter picks
// 1 when nothing is chosen and otherwise keeps the value.
TEST(MenuRoad, PerkAndFaultSteps) {
  struct Case {
    int entry, first, second, fault;
    Key key;
    int want;  // the value of the entry's choice afterwards
  };
  const Case cases[] = {
      {1, 0, 0, 0, LEFT, 14}, {1, 14, 0, 0, RIGHT, 1}, {1, 1, 0, 0, LEFT, 14},
      {2, 3, 2, 0, RIGHT, 4}, {1, 0, 14, 0, LEFT, 13}, {1, 0, 1, 0, RIGHT, 2},
      {3, 0, 0, 9, RIGHT, 1}, {3, 0, 0, 1, LEFT, 9},   {3, 0, 0, 0, ENTER, 1},
      {3, 0, 0, 4, ENTER, 4}, {1, 5, 0, 0, ENTER, 5},  {1, 0, 0, 0, R_KEY, 0},
  };
  for (const Case& c : cases) {
    MenuPlay p;
    Game& g = *p.g;
    g.cycletype = 4;
    g.cyclechoice = c.entry;
    g.perk1[1] = c.first;
    g.perk2[1] = c.second;
    g.fault[1] = c.fault;
    g.menus(c.key.code, c.key.mask);
    // Reads back the field that belongs to the entry the key was pressed on.
    const retrokit::Num got = c.entry == 1 ? g.perk1[1] : c.entry == 2 ? g.perk2[1] : g.fault[1];
    EXPECT_EQ(got, c.want) << "entry " << c.entry << " key " << c.key.code;
  }
}

// Five modes form the ring, and unlike the perks "No rival settlers" is one of its stops. Enter
// steps forward just as Right does, so the five keys lead back to the start.
TEST(MenuRoad, RivalModesRunRoundBothWays) {
  MenuPlay p;
  p.g->cycletype = 4;
  p.g->cyclechoice = 4;
  EXPECT_EQ(p.press({RIGHT, ENTER, RIGHT, RIGHT, RIGHT}),
            (Lines{"One easygoing rival settler", "Two rival settlers",
                   "Three rival settlers, one of them serious",
                   "A busy season: five rival settlers", "No rival settlers"}));
  EXPECT_EQ(p.last({LEFT}), "A busy season: five rival settlers");
}

TEST(MenuRoad, PerkTextsOfTheTwoEntriesDifferWhereTheirWordingDoes) {
  MenuPlay p;
  Game& g = *p.g;
  g.cycletype = 4;
  g.perk1[1] = 6;
  g.perk2[1] = 12;
  g.cyclechoice = 1;
  EXPECT_EQ(p.last({R_KEY}).rfind("Escape Alcatraz.", 0), 0u);
  g.cyclechoice = 2;
  EXPECT_NE(p.last({R_KEY}).find("corner of the room a sheet"), std::string::npos);
  // The two values change places so that each text is also read through the other entry. R only
  // repeats the entry, so the values stay as set here.
  g.perk1[1] = 12;
  g.perk2[1] = 6;
  EXPECT_EQ(p.last({R_KEY}).rfind("Alcatraz.", 0), 0u);
  g.cyclechoice = 1;
  EXPECT_NE(p.last({R_KEY}).find("corner of the roo, a sheet"), std::string::npos);
}

// With a plot in play and cyclelast at 0 the last entry saves instead of beginning a game, and Up
// from position 0 reaches it. Shift is checked first, then the three choices; only a complete set
// sends the request and returns to the board.
TEST(MenuRoad, PerksDuringAGameCloseWithShiftEnter) {
  MenuPlay p;
  Game& g = *p.g;
  g.plots = 1;
  g.cycletype = 4;
  g.cyclelast = 0;
  g.cyclechoice = 0;
  EXPECT_EQ(p.last({UP}), "Save these changes.");
  EXPECT_EQ(p.last({ENTER}), "Hold shift and press enter to confirm saving these settings.");
  EXPECT_EQ(p.last({SHIFT_ENTER}), "You must fill in both perks and the fault before saving.");
  g.perk1[1] = 1;
  g.perk2[1] = 2;
  g.fault[1] = 3;
  EXPECT_EQ(p.last({SHIFT_ENTER}), "Requesting change, one moment.");
  EXPECT_EQ(g.cycletype, 0);
}

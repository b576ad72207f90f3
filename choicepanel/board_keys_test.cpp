// Keys on the board of a new game, heard end to end: what is said, what sounds, what opens.
#include <gtest/gtest.h>

#include "choicepanel/testing/keys_fixture.h"
#include "retrokit/numbers.h"

using retrokit::Num;
using Heard = std::vector<std::string>;

namespace {

const int CTRL = MASK_CTRL;
const int SHIFT = MASK_SHIFT;
const std::string TILE0 = "SOUND /sounds/terrain/tile0.wav";

}  // namespace

// A plain arrow moves one cell and announces it as column letter and row number, so column 4 is
// heard as D. At the border only the border sound plays and the cursor stays, because move_cursor
// returns before announce_cell. Left with Ctrl and Right with Shift neither move nor sound.
TEST_F(KeysTest, ArrowsMoveTheCursorOrHitTheBorder) {
  struct Case {
    int a, b, key, shift;
    int a2, b2;
    Heard heard;
  } cases[] = {
      {5, 5, VK_LEFT, 0, 4, 5, {"SAY 0 D 5 Grass.", TILE0}},
      {9, 5, VK_RIGHT, 0, 10, 5, {"SAY 0 J 5 Grass.", TILE0}},
      {5, 2, VK_UP, 0, 5, 1, {"SAY 0 E 1 Grass.", TILE0}},
      {5, 9, VK_DOWN, 0, 5, 10, {"SAY 0 E 10 Grass.", TILE0}},
      {1, 5, VK_LEFT, 0, 1, 5, {"SOUND /sounds/terrain/border.wav"}},
      {10, 5, VK_RIGHT, 0, 10, 5, {"SOUND /sounds/terrain/border.wav"}},
      {5, 1, VK_UP, 0, 5, 1, {"SOUND /sounds/terrain/border.wav"}},
      {5, 10, VK_DOWN, 0, 5, 10, {"SOUND /sounds/terrain/border.wav"}},
      {5, 5, VK_LEFT, CTRL, 5, 5, {}},
      {5, 5, VK_RIGHT, SHIFT, 5, 5, {}},
  };
  // The cases expect Grass and its sound wherever the cursor lands, so the land has to be uniform
  // first.
  plain_land();
  for (const Case& c : cases) {
    // The cases share one game, so the cursor is placed anew or it would carry over from the case
    // before.
    g->selecteda = c.a;
    g->selectedb = c.b;
    press(c.key, c.shift);
    EXPECT_EQ(heard(), c.heard) << c.a << "," << c.b << " key " << c.key;
    EXPECT_EQ(g->selecteda, c.a2);
    EXPECT_EQ(g->selectedb, c.b2);
  }
}

// Follows the layer through a refused descent, a descent, a repeat and the way back, with the
// cursor on (5, 5) throughout.
TEST_F(KeysTest, UndergroundOnlyWithAMineEntrance) {
  plain_land();
  press(VK_DOWN, SHIFT);
  EXPECT_EQ(heard(), (Heard{"SOUND /sounds/menu/PMine.wav",
                            "SAY 0 You need a mine before you can view underground."}));
  // switch_layer sets the underground layer before it looks for an entrance, so a refusal has to
  // set the surface back.
  EXPECT_EQ(g->selectedc, 1);

  // Code 5 is the mine entrance. The search covers the whole land, so an entrance at (9, 9) opens
  // the underground while the cursor stands on (5, 5).
  surface(9, 9) = 5;
  press(VK_DOWN, SHIFT);
  EXPECT_EQ(heard(), (Heard{"SOUND /sounds/Menu/Punderground.wav",
                            "SAY 0 Underground view.  E 5 Unknown.", "SONG underground.mp3"}));
  EXPECT_EQ(g->selectedc, 2);

  // Shift+Down underground announces the layer again and restarts its music.
  press(VK_DOWN, SHIFT);
  EXPECT_EQ(heard(), (Heard{"SOUND /sounds/Menu/Punderground.wav",
                            "SAY 0 Underground view.  E 5 Unknown.", "SONG underground.mp3"}));

  press(VK_UP, SHIFT);
  EXPECT_EQ(heard(), (Heard{"SOUND /sounds/Menu/Psurface.wav", "SAY 0 Surface view.  E 5 Grass.",
                            "SONG surface.mp3"}));
  EXPECT_EQ(g->selectedc, 1);
  EXPECT_EQ(g->selecteda, 5);
}

// A plain digit picks the column and Shift+digit the row, with 0 standing for 10. With Ctrl or Alt
// the cursor stays where it is, but the cell is still announced: Alt+7 says E 5, not G 5.
TEST_F(KeysTest, DigitsPlaceTheCursorOnAColumnOrWithShiftARow) {
  struct Case {
    int key, shift;
    int a2, b2;
    std::string said;
  } cases[] = {
      {'3', 0, 3, 5, "SAY 0 C 5 Grass."},     {'0', 0, 10, 5, "SAY 0 J 5 Grass."},
      {'2', SHIFT, 5, 2, "SAY 0 E 2 Grass."}, {'0', SHIFT, 5, 10, "SAY 0 E 10 Grass."},
      {'5', CTRL, 5, 5, "SAY 0 E 5 Grass."},  {'7', MASK_ALT, 5, 5, "SAY 0 E 5 Grass."},
  };
  plain_land();
  for (const Case& c : cases) {
    g->selecteda = 5;
    g->selectedb = 5;
    press(c.key, c.shift);
    EXPECT_EQ(heard(), (Heard{c.said, TILE0})) << c.key << " mask " << c.shift;
    EXPECT_EQ(g->selecteda, c.a2);
    EXPECT_EQ(g->selectedb, c.b2);
  }
}

// Both jump keys look for a storehouse on the surface and for the mine exit underground, then
// announce the cell they land on.
TEST_F(KeysTest, JumpKeysFindTheLastStorehouseOrTheMineExit) {
  plain_land();
  // With storehouses at (3, 8) and (7, 2) the jump goes to (7, 2): last means last column by
  // column, not the lowest row.
  surface(3, 8) = 30;
  surface(7, 2) = 30;
  press(VK_OEM_3);
  EXPECT_EQ(heard(), (Heard{"SAY 0 G 2 Storehouse.", "SOUND /sounds/terrain/tile30.wav"}));
  surface(7, 2) = 0;
  press(VK_BACK);
  EXPECT_EQ(heard(), (Heard{"SAY 0 C 8 Storehouse.", "SOUND /sounds/terrain/tile30.wav"}));

  // With no storehouse left the cursor stays on (3, 8), and the cell is announced again, now as
  // Grass.
  surface(3, 8) = 0;
  press(VK_OEM_3);
  EXPECT_EQ(heard(), (Heard{"SAY 0 C 8 Grass.", TILE0}));

  // The layer decides what is looked for: underground it is code 2, the mine exit.
  g->selectedc = 2;
  under(4, 6) = 2;
  press(VK_OEM_3);
  EXPECT_EQ(heard(), (Heard{"SAY 0 D 6 Mine exit.", "SOUND /sounds/terrain/dirt2.wav"}));
}

// The cheat words match in any letter case but only as the whole entry. A cheat leaves the board
// in charge, with cycletype 0; any other entry here opens the marketplace, cycletype 17.
TEST_F(KeysTest, CheatBoxTakesOnlyItsWordsWholeAndOpensTheMarketOtherwise) {
  const std::string prompt = "Enter cheatcode, or leave blank for the marketplace.";
  const Heard asked = {"SAY 0 " + prompt, "INPUTBOX " + prompt + " | Cheat | "};

  // The answer is queued before the key, because the input box opens and is answered while the key
  // is being handled.
  g.host.input_answers.push_back("tebcd");
  press(VK_OEM_3, SHIFT);
  Heard expected = asked;
  expected.push_back("SAY 0 100 coins given");
  EXPECT_EQ(heard(), expected);
  // The 100 coins come on top of the 500 the land had.
  EXPECT_EQ(g->gold[1], 600);
  EXPECT_EQ(g->cycletype, 0);

  g.host.input_answers.push_back("CgDzOn");
  press(VK_BACK, SHIFT);
  expected = asked;
  expected.push_back("SAY 0 10 cgdzon given");
  EXPECT_EQ(heard(), expected);
  // What is spoken and what is stored differ: the message names the cheat word, while the item
  // added is STICK.
  EXPECT_EQ(g->hasitem(g->selected, "STICK"), 10);
  EXPECT_EQ(g->hasitem(g->selected, "CGDZON"), 0);

  // A word with more to it, or no entry at all, is no cheat.
  for (const char* entry : {"TEBCDX", "x TEBCD", ""}) {
    // The entry before left the marketplace open, and an open menu keeps the board keys from
    // acting.
    g->cycletype = 0;
    g.host.input_answers.push_back(entry);
    press(VK_OEM_3, SHIFT);
    expected = asked;
    expected.push_back("SAY 0 Marketplace");
    EXPECT_EQ(heard(), expected) << entry;
    EXPECT_EQ(g->cycletype, 17);
  }
  // Still 600, so none of the three entries paid out, not even those that contain the cheat word.
  EXPECT_EQ(g->gold[1], 600);
}

// Slash alone answers with the message; with Shift it is silent. The second check sees only what
// came after the first, as heard() hands over the lines gathered since its last call.
TEST_F(KeysTest, SlashSaysThereIsNoChat) {
  press(VK_OEM_2);
  EXPECT_EQ(heard(), (Heard{"SAY 0 You can not chat yet.  You are not connected to the server."}));
  press(VK_OEM_2, SHIFT);
  EXPECT_EQ(heard(), Heard{});
}

// Escape says nothing itself: it plays the menu's clip, starts its music and sets cycletype to 1.
TEST_F(KeysTest, EscapeOpensTheMainMenuWhichThenKeepsTheBoardKeys) {
  press(VK_ESCAPE);
  EXPECT_EQ(heard(), (Heard{"SOUND /sounds/menu/pmenu.wav", "SONG menu.mp3"}));
  EXPECT_EQ(g->cycletype, 1);
  // On the board these keys would move the cursor, list jobs, tell the workers or answer about
  // chat; with the menu open they are silent, and the 3 leaves the cursor in column 5.
  for (int key : {int('3'), VK_SPACE, int('Z'), VK_OEM_2}) {
    press(key);
    EXPECT_EQ(heard(), Heard{}) << key;
  }
  EXPECT_EQ(g->selecteda, 5);
  EXPECT_EQ(g->cycletype, 1);

  g->cycletype = 0;
  // The spoken clip plays only while menusettings is 1 or less, so at 2 just the music is left.
  // Ctrl does not stop Escape from working.
  g->menusettings = 2;
  press(VK_ESCAPE, CTRL);
  EXPECT_EQ(heard(), (Heard{"SONG menu.mp3"}));
}

// Uses a bare game instead of the fixture, so no game has begun: board keys are silent and open
// nothing, while Escape still reaches the main menu.
TEST(BoardKeys, BeforeAGameOnlyEscapeActs) {
  HeadlessGame g;
  g->enablesapi = 1;
  for (int key : {VK_LEFT, int('3'), VK_RETURN, int('Z'), int('W'), int('M'), int('S')})
    g->form_keydown(key, 0);
  EXPECT_EQ(g.transcript(), std::vector<std::string>{});
  EXPECT_EQ(g->cycletype, 0);
  g->form_keydown(VK_ESCAPE, 0);
  EXPECT_EQ(g->cycletype, 1);
}

// Enter looks for a task that has time left and matches the cursor's land, column, row and layer.
// Slots 1 to 3 each miss on one of these, so slot 4 is the one opened, with its job and remaining
// time spoken.
TEST_F(KeysTest, EnterOnACellWithATaskOpensTheTaskListAtIt) {
  auto run = [this](int slot, int a, int b, int c, int seconds) {
    g->task[slot] = 1;
    g->taskplot[slot] = g->selected;
    g->taska[slot] = a;
    g->taskb[slot] = b;
    g->taskc[slot] = c;
    g->tasktime[slot] = seconds;
    // The search stops at g->tasks, so the count has to reach the highest slot filled.
    if (g->tasks < slot) g->tasks = slot;
  };
  run(1, 2, 2, 1, 60);
  run(2, 5, 5, 2, 60);  // below the cursor cell, underground
  run(3, 5, 5, 1, 0);   // run down
  run(4, 5, 5, 1, 30);
  press(VK_RETURN, SHIFT);
  EXPECT_EQ(heard(), (Heard{"SOUND /sounds/Menu/jobs.wav",
                            "SAY 0 " + g->job[1] + ", 30 seconds remaining."}));
  EXPECT_EQ(g->cycletype, 12);
  // Slot 3 has run down and is not listed, so slot 4 stands in the third row. The highlight is
  // therefore found by the row's text and becomes 3, not 4.
  EXPECT_EQ(shown_rows(), (Heard{"1", "2", "4"}));
  EXPECT_EQ(g->cyclechoice, 3);
  EXPECT_EQ(g->cyclelast, 0);
}

// Without a running task, Enter lists the jobs of the cell unless goblins stand on a neighbouring
// one, in which case it only warns.
TEST_F(KeysTest, EnterOpensTheJobsOfTheCellUnlessGoblinsStandBeside) {
  plain_land();
  surface(5, 5) = 0.1;
  press(VK_RETURN);
  EXPECT_EQ(heard(), (Heard{"SOUND /sounds/Menu/PJobsAv.wav", "SAY 0 Available"}));
  EXPECT_EQ(g->cycletype, 10);
  EXPECT_EQ(g->cyclechoice, 0);
  EXPECT_FALSE(g->list2.items.empty());
  // enter_on_cell fills list2 through listjobs and copies it into the shown rows, so the two must
  // agree.
  EXPECT_EQ(shown_rows(), g->list2.items);

  // Goblins on the left and below: only the cue from the left, and no list.
  g->cycletype = 0;
  // Emptied so that the check below can tell that the warning returned before the jobs were
  // listed.
  g->list2.clear();
  surface(4, 5) = 15;
  surface(5, 6) = 15;
  press(VK_RETURN);
  // goblins_beside stops at the first side that matches, and left is tried before below, so two
  // groups give one cue.
  EXPECT_EQ(heard(), (Heard{"SOUND /sounds/terrain/goblins.wav", "SOUND /sounds/Menu/PGoblinsN.wav",
                            "SAY 0 Goblins are nearby."}));
  EXPECT_EQ(g->cycletype, 0);
  EXPECT_TRUE(g->list2.items.empty());

  // Goblins on the cell itself, or the cell underground: the jobs as usual.
  surface(5, 5) = 15;
  press(VK_RETURN);
  EXPECT_EQ(g->cycletype, 10);
  surface(5, 5) = 0.1;
  g->cycletype = 0;
  // The neighbour test applies to the surface only, so underground the same surroundings give the
  // job list.
  g->selectedc = 2;
  press(VK_RETURN);
  EXPECT_EQ(g->cycletype, 10);
}

// The side of the goblins is told by the cue's position and loudness: left and right favour one
// speaker, above is centred but quieter, below is centred at full volume.
TEST_F(KeysTest, GoblinCueComesFromTheirSide) {
  // At 2 the spoken clip is left out, so the goblin cue is the last sound played and last_left and
  // last_right belong to it.
  g->menusettings = 2;
  enum Side { LEFT, RIGHT, ABOVE, BELOW };
  struct Case {
    int x, y;
    Side side;
  } cases[] = {{4, 5, LEFT}, {6, 5, RIGHT}, {5, 4, ABOVE}, {5, 6, BELOW}};
  plain_land();
  for (const Case& c : cases) {
    surface(c.x, c.y) = 15;
    press(VK_RETURN);
    // Cleared before the next case, or goblins on a side tried earlier would decide the cue again.
    surface(c.x, c.y) = 0;
    EXPECT_EQ(heard(), (Heard{"SOUND /sounds/terrain/goblins.wav", "SAY 0 Goblins are nearby."}));
    const double left = g.audio->last_left, right = g.audio->last_right;
    switch (c.side) {
      case LEFT:
        EXPECT_GT(left, right);
        EXPECT_LT(left, 1);
        break;
      case RIGHT:
        EXPECT_GT(right, left);
        EXPECT_LT(right, 1);
        break;
      case ABOVE:  // quieter than the same sound from below
        EXPECT_EQ(left, right);
        EXPECT_LT(left, 0.7);
        break;
      case BELOW:
        EXPECT_EQ(left, 1);
        EXPECT_EQ(right, 1);
        break;
    }
  }
  // At the board's edge the ring beyond never holds goblins.
  g->selecteda = 1;
  // From column 1 the left neighbour is column 0, in the outer ring, so the search passes over it
  // and finds the goblins in column 2.
  surface(2, 5) = 15;
  press(VK_RETURN);
  EXPECT_GT(g.audio->last_right, g.audio->last_left);
  EXPECT_EQ(g->cycletype, 0);
}

// The status keys only speak and never open a menu. X counts busy workers as pop minus popfree, so
// 5 and 2 give 3 busy, and it words none, one and several differently. A negative gold count is
// met with silence.
TEST_F(KeysTest, StatusKeysSpeakTheShownLand) {
  struct Case {
    int pop, popfree, gold;
    int key, shift;
    Heard heard;
    // With 3 workers but 5 marked free, X says 3 and also lowers the stored count to 3; in the
    // other cases it stays as set.
    int popfree_after;
  } cases[] = {
      {2, 2, 500, 'Z', SHIFT, {"SAY 0 2 out of a maximum of 2 workers."}, 2},
      {3, 5, 500, 'X', 0, {"SAY 0 3 available workers."}, 3},
      {0, 0, 500, 'X', 0, {"SAY 0 No available workers."}, 0},
      {2, 1, 500, 'X', CTRL, {"SAY 0 1 available worker and 1 busy worker."}, 1},
      {5, 2, 500, 'X', 0, {"SAY 0 2 available workers and 3 busy workers."}, 2},
      {4, 0, 500, 'X', 0, {"SAY 0 No available workers and 4 busy workers."}, 0},
      {2, 2, 0, 'C', 0, {"SAY 0 No coins."}, 2},
      {2, 2, 1, 'C', 0, {"SAY 0 1 coin."}, 2},
      {2, 2, 2, 'C', MASK_ALT, {"SAY 0 2 coins."}, 2},
      {2, 2, -5, 'C', 0, {}, 2},
      {2,
       2,
       0,
       'V',
       0,
       {"SAY 0 150 food energy.  Each task uses 1 energy.  Press Shift+V to convert food into "
        "energy for your workers.  Different foods will boost your energy by different amounts."},
       2},
      {2, 2, 0, 'V', CTRL, {}, 2},
  };
  for (const Case& c : cases) {
    g->pop[1] = c.pop;
    g->popfree[1] = c.popfree;
    g->gold[1] = c.gold;
    press(c.key, c.shift);
    EXPECT_EQ(heard(), c.heard) << char(c.key) << " " << c.pop << "/" << c.popfree;
    EXPECT_EQ(g->popfree[1], c.popfree_after);
    EXPECT_EQ(g->cycletype, 0);
  }
}

// Each key gathers the cells of one kind into list2 and the shown rows, under its own clip and
// title. The whole part of a tile code gives the kind, so 4 and 4.1 are both apple trees. Cells
// are listed column by column, which puts 2,3 ahead of 7,1.
TEST_F(KeysTest, TileListKeysGatherTheCellsOfOneKind) {
  plain_land();
  surface(2, 3) = 1;
  surface(7, 1) = 1;
  surface(1, 1) = 0.1;
  surface(4, 4) = 4.1;
  surface(4, 5) = 4;
  surface(8, 8) = 7;
  surface(6, 6) = 10.3;  // mature, but a task runs on the cell below
  surface(6, 7) = 16.3;
  surface(3, 3) = 5;
  // Code 43 counts both as a building and as a defense, while 44 is a defense only.
  surface(9, 9) = 43;
  surface(9, 10) = 44;
  // Livestock codes with a fraction do not count as ready to harvest, unlike 0.1, 4.1 and 16.3.
  surface(5, 9) = 12.1;
  surface(6, 9) = 24.2;
  surface(10, 1) = 15;
  under(2, 2) = 6;
  under(2, 3) = 8.1;
  under(2, 4) = -6;  // not yet exposed
  under(3, 2) = 14;
  g->task[1] = 1;
  g->taskplot[1] = g->selected;
  g->taska[1] = 6;
  g->taskb[1] = 6;
  // The task is on the underground layer, yet it keeps the surface cell above it out of the
  // harvest list.
  g->taskc[1] = 2;
  g->tasktime[1] = 20;
  g->tasks = 1;

  // G depends on the layer: goblins on the surface, gems underground. The negative ore at (2, 4)
  // stays out of the ore list.
  struct Case {
    int key, layer, shift;
    Heard rows;
    std::string clip, title;
  } cases[] = {
      {'W', 1, 0, {"2,3", "7,1"}, "PWater", "Water tiles"},
      {'A', 1, CTRL, {"4,4", "4,5"}, "PAppletrees", "Apple trees"},
      {'H', 1, 0, {"8,8"}, "PBeehives", "Bee hives"},
      {'B', 1, 0, {"3,3", "9,9"}, "PBuildings", "Buildings"},
      {'R', 1, 0, {"1,1", "4,4", "6,7"}, "PHarvest", "Ready to harvest"},
      {'L', 1, SHIFT, {"5,9", "6,9"}, "PLivestock", "Livestock"},
      {'D', 1, 0, {"9,9", "9,10"}, "PDefenses", "Defenses"},
      {'G', 1, 0, {"10,1"}, "PGoblins", "Goblins"},
      {'O', 2, 0, {"2,2", "2,3"}, "Pores", "Ores"},
      {'G', 2, 0, {"3,2"}, "Pgems", "Gems"},
  };
  for (const Case& c : cases) {
    // The list opened by the case before has to be closed, or the key would go to it as a search
    // letter.
    g->cycletype = 0;
    g->selectedc = c.layer;
    press(c.key, c.shift);
    EXPECT_EQ(heard(), (Heard{"SOUND /sounds/Menu/" + c.clip + ".wav", "SAY 0 " + c.title}));
    EXPECT_EQ(g->cycletype, 15);
    EXPECT_EQ(shown_rows(), c.rows) << c.title;
    EXPECT_EQ(g->list2.items, c.rows);
  }

  // Each list belongs to its own layer.
  const std::pair<int, int> wrong_layer[] = {{'O', 1}, {'W', 2}, {'R', 2}};
  for (auto [key, layer] : wrong_layer) {
    g->cycletype = 0;
    g->selectedc = layer;
    press(key);
    EXPECT_EQ(heard(), Heard{});
    EXPECT_EQ(g->cycletype, 0);
  }

  // No cell of the kind: the list opens empty and its title is said all the same.
  g->selectedc = 1;
  surface(10, 1) = 0;
  press('G');
  EXPECT_EQ(heard(), (Heard{"SOUND /sounds/Menu/PGoblins.wav", "SAY 0 Goblins"}));
  EXPECT_EQ(shown_rows(), Heard{});
}

// The rows of the job lists are job numbers, so their text is turned back with val to look up the
// job's stage and name.
TEST_F(KeysTest, ListKeysOpenJobsQuestsTasksItemsAndFood) {
  press(VK_SPACE, SHIFT);
  EXPECT_EQ(heard(), (Heard{"SOUND /sounds/Menu/PJobsAll.wav", "SAY 0 All"}));
  EXPECT_EQ(g->cycletype, 11);
  EXPECT_EQ(shown_rows(), g->list2.items);
  const std::size_t at_stage1 = g->list2.items.size();
  for (const std::string& row : shown_rows()) {
    EXPECT_EQ(g->stagecheck(retrokit::val(row)), 1);
    EXPECT_NE(g->job[retrokit::val(row)], "Assisting someone in need");
  }
  g->cycletype = 0;
  // A later stage allows more jobs, so the same key must give a longer list than at stage 1.
  g->stage = 7;
  press(VK_SPACE);
  EXPECT_GT(g->list2.items.size(), at_stage1);

  g->cycletype = 0;
  g->stage = 1;
  // Throws away what the second Space said, so the next check hears Q alone.
  heard();
  press('Q');
  EXPECT_EQ(heard(), (Heard{"SOUND /sounds/Menu/PQuests.wav", "SAY 0 Quests"}));
  EXPECT_EQ(g->cycletype, 10);
  EXPECT_FALSE(shown_rows().empty());
  for (const std::string& row : shown_rows())
    EXPECT_EQ(g->job[retrokit::val(row)].substr(0, 6), "Quest:");
  // Kept to show that T leaves list2 as the quest list filled it.
  const Heard quests = g->list2.items;

  // T fills only the shown rows; the task list speaks for itself.
  g->cycletype = 0;
  press('T');
  EXPECT_EQ(heard(), (Heard{"SOUND /sounds/Menu/pactive.wav", "SAY 0 None"}));
  EXPECT_EQ(g->cycletype, 12);
  EXPECT_EQ(shown_rows(), Heard{});
  EXPECT_EQ(g->list2.items, quests);

  g->cycletype = 0;
  press('I', CTRL);
  EXPECT_EQ(heard(), (Heard{"SOUND /sounds/Menu/PInventory.wav", "SAY 0 Inventory"}));
  EXPECT_EQ(g->cycletype, 13);
  EXPECT_FALSE(shown_rows().empty());

  g->cycletype = 0;
  // Makes sure that there is some food to list, since the rows are checked one by one and an empty
  // list would check nothing.
  g->additem(g->selected, "BREAD", 2);
  press('V', SHIFT);
  EXPECT_EQ(heard(), (Heard{"SOUND /sounds/Menu/PFood.wav", "SAY 0 Food energy"}));
  EXPECT_EQ(g->cycletype, 14);
  ASSERT_FALSE(shown_rows().empty());
  for (const std::string& row : shown_rows()) EXPECT_NE(g->hasitem(g->selected, row), 0);
}

// With one plot P only says so, and from two on it opens the list of plots. P takes no modifier
// and S only Shift, which turns the spoken score into the standings menu, while M also works with
// Ctrl.
TEST_F(KeysTest, LandMarketAndScoreKeys) {
  press('P');
  EXPECT_EQ(heard(), (Heard{"SAY 0 You only have 1 plot of land."}));
  EXPECT_EQ(g->cycletype, 0);

  g->plots = 2;
  press('P');
  EXPECT_EQ(heard(), (Heard{"SOUND /sounds/Menu/POversee.wav", "SAY 0 Requesting list, one moment.",
                            "SOUND /sounds/Menu/POversee.wav", "SAY 0 My plots"}));
  EXPECT_EQ(g->cycletype, 9);

  g->cycletype = 0;
  for (int mask : {SHIFT, CTRL, MASK_ALT}) press('P', mask);
  press('S', CTRL);
  EXPECT_EQ(heard(), Heard{});
  EXPECT_EQ(g->cycletype, 0);

  press('M', CTRL);
  EXPECT_EQ(heard(), (Heard{"SAY 0 Marketplace"}));
  EXPECT_EQ(g->cycletype, 17);

  g->cycletype = 0;
  press('S');
  EXPECT_EQ(heard(), (Heard{"SAY 0 Your score is 0.  You are in 1st place."}));

  press('S', SHIFT);
  EXPECT_EQ(heard(), (Heard{"SOUND /sounds/Menu/PStandings.wav", "SAY 0 Kingdom standings"}));
  EXPECT_EQ(g->cycletype, 19);
}

// Each letter adds to cyclesearch and cuts the shown rows down to the names that contain it, while
// list2 keeps the full list to restore from.
TEST_F(KeysTest, TypedLettersNarrowAListMenuAndBackspaceBringsItBack) {
  // Drops the items a new game starts with, so that just the four added below are listed.
  g->items = 0;
  g->additem(g->selected, "ROCK", 3);
  g->additem(g->selected, "STICK", 1);
  g->additem(g->selected, "LOG", 2);
  g->additem(g->selected, "APPLE", 1);
  press('I');
  const Heard all = shown_rows();
  ASSERT_EQ(all.size(), 4u);
  heard();

  // "apple", "logs", "rocks", "stick": an s keeps three, and from the title the highlight
  // goes to the last of them.
  press('S');
  EXPECT_EQ(heard(), (Heard{"SOUND /sounds/Menu/SearchYes.wav", "SOUND /sounds/menu/wrapV.wav",
                            "SAY 0 stick, 1"}));
  // The search runs on the names as spoken, not on the item keys: LOG and ROCK have no s, but
  // "logs" and "rocks" do.
  EXPECT_EQ(shown_rows(), (Heard{"LOG", "ROCK", "STICK"}));
  // Beyond the rows left, the highlight goes to the first.
  press('T', CTRL);
  EXPECT_EQ(g->cyclesearch, "ST");
  EXPECT_EQ(shown_rows(), (Heard{"STICK"}));
  EXPECT_EQ(heard(), (Heard{"SOUND /sounds/Menu/SearchYes.wav", "SOUND /sounds/menu/wrapV.wav",
                            "SAY 0 stick, 1"}));
  press('Q');
  EXPECT_EQ(heard(), (Heard{"SOUND /sounds/Menu/SearchNo.wav", "SAY 0 None"}));
  EXPECT_EQ(shown_rows(), Heard{});
  // No name contains "STQ", so no rows are shown, but the full list is still there.
  EXPECT_EQ(g->list2.items, all);

  press(VK_BACK);
  EXPECT_EQ(heard().at(0), "SOUND /sounds/Menu/tock.wav");
  // One Backspace clears the whole search text, not just its last letter, and the menu stays open.
  EXPECT_EQ(g->cyclesearch, "");
  EXPECT_EQ(shown_rows(), all);
  EXPECT_EQ(g->cycletype, 13);

  // Keypad 1 types an a.
  press(97);
  EXPECT_EQ(g->cyclesearch, "a");
  EXPECT_EQ(shown_rows(), (Heard{"APPLE"}));
}

// The rows hold coordinates, but the search goes by the tile names underground. Both cells are
// Grass on the surface, which has an s but no "si", so only the names of the layer shown can leave
// 4,4.
TEST_F(KeysTest, TileListSearchesTheNamesOfTheLayerShown) {
  plain_land();
  g->selectedc = 2;
  under(2, 2) = 6.1;   // Copper ore
  under(4, 4) = 17.1;  // Silver ore
  press('O');
  heard();
  for (int key : {'S', 'I'}) press(key);
  EXPECT_EQ(shown_rows(), (Heard{"4,4"}));
}

// On the board and in menu 3 a letter is not taken as search text, so the shown row stays and the
// clearing sound of Backspace is not heard.
TEST_F(KeysTest, LettersOnTheBoardAndInSmallMenusDoNotSearch) {
  press('K');
  EXPECT_EQ(g->cyclesearch, "");
  g->cycletype = 3;
  g->list7.clear();
  g->list7.additem("1");
  press('K');
  EXPECT_EQ(heard(), Heard{});
  press(VK_BACK);  // only the help menu hears it
  EXPECT_EQ(g->cyclesearch, "");
  EXPECT_EQ(shown_rows(), (Heard{"1"}));
  for (const std::string& line : heard()) EXPECT_EQ(line.find("tock"), std::string::npos);
}

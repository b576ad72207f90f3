// The menus of a running game, heard line by line: the job lists, the running tasks, the
// goods, the food, the cell lists, the market, supply carts and the standings.
#include <gtest/gtest.h>

#include "choicepanel/testing/menu_play.h"
#include "retrokit/text.h"

using Lines = std::vector<std::string>;
using retrokit::Num;

namespace {

// A game begun from the perks and faults menu, the cursor on tall grass in the middle of
// the first land, nothing in store.
struct InGame : MenuPlay {
  // Begins the game through the real menu path: both perks and the fault are filled in first
  // because "Begin game", entry 5, refuses without them. The tile and the store are set
  // afterwards, since the land exists only once the game has begun, and the closing heard() drops
  // the lines spoken so far so that tests start with silence.
  InGame() {
    Game& game = *g;
    game.perk1[1] = 3;
    game.perk2[1] = 4;
    game.fault[1] = 2;
    game.cycletype = 4;
    game.cyclechoice = 5;
    game.menus(13, 0);
    game.tile[game.selected][5][5] = 0.1;
    game.items = 0;  // whatever the new land came with
    heard();
  }
  Game& game() { return *g; }
  Num land() { return g->selected; }
  // Job rows count from 1, so 0 can mean that no job has this name.
  Num row_of(const std::string& name) {
    for (Num r = 1; r <= g->jobs; r += 1)
      if (g->job[r] == name) return r;
    return 0;
  }
  // What Enter on the board does on a cell where no task runs.
  void open_available() {
    // listjobs leaves its rows in list2, while the menus step through and read list7, so the rows
    // are copied across before the menu opens.
    g->listjobs();
    g->list7.clear();
    for (std::int64_t i = 0; i < g->list2.listcount(); ++i) g->list7.additem(g->list2.list(i));
    open(10, "Available");
  }
  // What Space on the board does.
  void open_all() {
    g->list2.clear();
    g->list7.clear();
    for (Num r = 1; r <= g->jobs; r += 1) {
      // The list takes what the current stage allows, whether or not its goods are at hand; one
      // job is held back by name.
      if (g->stagecheck(r) == 1 && g->job[r] != "Assisting someone in need") {
        g->list2.additem(r);
        g->list7.additem(r);
      }
    }
    open(11, "All");
  }
  // Position 0 is the title, where the first Enter acts as Down. The title is spoken too, so a
  // test that compares whole transcripts has to call heard() after this.
  void open(int menu, const char* title) {
    g->cycletype = menu;
    g->cyclechoice = 0;
    g->cyclelast = 0;
    g->cyclesearch = "";
    g->sayit(title, 2);
  }
  // Puts the highlight on the entry that holds the text, as the player's Down keys would.
  void highlight(const std::string& text) {
    for (std::int64_t i = 0; i < g->list7.listcount(); ++i) {
      // List rows count from 0 and cursor positions from 1. Text that is not found leaves the
      // cursor where it was, so a missing job shows up as position 0 after a fresh open.
      if (g->list7.list(i) == text) g->cyclechoice = i + 1;
    }
  }
  // The job lists hold row numbers as text, so the name is turned into its row and that into text
  // before the search.
  void highlight_job(const std::string& name) { highlight(retrokit::cat(row_of(name))); }
  // A negative count takes goods away.
  void give(const std::string& code, int n) { g->additem(land(), code, n); }
};

}  // namespace

TEST(JobLists, AJobHeardStartedAndFinished) {
  InGame p;
  p.open_available();
  EXPECT_EQ(p.heard(), (Lines{"Available"}));
  p.highlight_job("Collect tall grass");
  EXPECT_EQ(p.last({R_KEY}),
            "Collect tall grass.  Tall grass is cut short and bundled into straw.  There is a "
            "1% chance you will find something extra in the tall grass.");
  const Num r = p.row_of("Collect tall grass");
  EXPECT_EQ(p.last({LEFT}), p.game().sayrequirements(p.game().requires[r]));
  EXPECT_EQ(p.last({RIGHT}), p.game().saygives(p.game().gives[r]));
  EXPECT_EQ(p.press({ENTER}), (Lines{"Task started."}));
  Game& g = p.game();
  EXPECT_EQ(g.cycletype, 0);
  // A new game has two free workers, and the task holds one of them. Energy falls from 150 to 149.
  EXPECT_EQ(g.popfree[p.land()], 1);
  EXPECT_EQ(g.energy[p.land()], 149);

  // The running tasks menu, opened from the board by T.
  g.showtasks();
  p.open(12, "");
  p.heard();
  EXPECT_EQ(p.press({REFRESH, ENTER}), (Lines{"Collect tall grass, 30 seconds remaining.",
                                              "Collect tall grass, 30 seconds remaining."}));
  // The tick ends the task and speaks its report; the list then has nothing left.
  const Num slot = retrokit::val(g.list7.list(0));
  // The clock is run out and finishjob called directly, in place of the tick, so the test need not
  // wait 30 seconds.
  g.tasktime[slot] = 0;
  g.sayit(g.finishjob(slot));
  const Lines report = p.heard();
  // An assertion that stops the test, because the next line reads report[0].
  ASSERT_EQ(report.size(), 1u);
  EXPECT_NE(report[0].find(g.completed[r]), std::string::npos);
  EXPECT_GE(g.hasitem(p.land(), "STRAW"), 1);
  EXPECT_EQ(p.press({DOWN, ESC}), (Lines{"None"}));
  EXPECT_EQ(g.cycletype, 0);
}

TEST(JobLists, RefusalsKeepTheListOpen) {
  InGame p;
  Game& g = p.game();
  // The house needs a different tile from the tall grass that the fixture puts under the cursor.
  g.tile[p.land()][5][5] = 0;
  for (auto [code, n] : {std::pair{"S.HAMMER", 2}, {"LUMBER", 4}, {"BRICK", 1}, {"FIREWOOD", 1}})
    p.give(code, n);
  p.open_available();
  p.highlight_job("Construct a house");
  EXPECT_EQ(p.last({ENTER}), "For buildings, hold shift and press Enter to confirm.");
  g.popfree[p.land()] = 0;
  EXPECT_EQ(p.last({SHIFT_ENTER}), "No free workers.");
  EXPECT_EQ(g.cycletype, 10);
  // Both workers are given back so that the same key on the same entry now succeeds, which shows
  // that the refusal left the list and the cursor intact.
  g.popfree[p.land()] = 2;
  EXPECT_EQ(p.last({SHIFT_ENTER}), "Task started.");
  // The house used up the four units of lumber, which is why the second house below is refused for
  // missing goods.
  EXPECT_EQ(g.hasitem(p.land(), "LUMBER"), 0);

  // The all jobs list starts a building on plain Enter, once its needs are met.
  p.open_all();
  p.highlight_job("Construct a house");
  EXPECT_EQ(p.last({ENTER}), "Missing requirements.");
  p.highlight_job("Set your perks and fault");
  EXPECT_EQ(p.last({ENTER}), "Perks and faults menu.");
  EXPECT_EQ(g.cycletype, 4);
  // 0 marks a perks menu opened from a running game; coming from the main menu leaves 1 here.
  EXPECT_EQ(g.cyclelast, 0);
}

TEST(JobLists, GoodsSpentSinceTheListOpenedAreMissing) {
  InGame p;
  Game& g = p.game();
  p.give("STRAW", 3);
  p.open_available();
  p.highlight_job("Braid twine");
  // Makes sure the job was listed while the straw was there. Otherwise the Enter below would land
  // on the title position and prove nothing about the second check of the goods.
  ASSERT_NE(g.cyclechoice, 0);
  p.give("STRAW", -3);  // used up by another task meanwhile
  EXPECT_EQ(p.last({ENTER}), "Missing requirements.");
  EXPECT_EQ(g.hasitem(p.land(), "STRAW"), 0);
  EXPECT_EQ(g.cycletype, 10);
  // The refused start must not have taken a worker.
  EXPECT_EQ(g.popfree[p.land()], 2);
}

TEST(JobLists, EmptyListAndRaidJobs) {
  InGame p;
  Game& g = p.game();
  g.list2.clear();
  g.list7.clear();
  p.open(10, "Available");
  EXPECT_EQ(p.press({DOWN, ENTER}), (Lines{"None", "None"}));
  // On an empty list step_list says "None" and returns before cycleme, so the cursor is still at
  // 0. The first Enter below therefore only reads the new row and the second one tries to start
  // it.
  g.list7.additem(p.row_of("Send a knight to rob your rivals"));
  EXPECT_EQ(p.last({ENTER}), "Send a knight to rob your rivals.  " +
                                 g.jobdesc[p.row_of("Send a knight to rob your rivals")]);
  EXPECT_EQ(p.last({ENTER}), "That job is only available in multiplayer.");
}

// Parts that are zero are left out and the unit words stay plural: 3725 is 3600 + 2 x 60 + 5 and
// names three parts, while 3659 is 3600 + 59 and skips the minutes.
TEST(RunningTasks, TimeLeftInWords) {
  struct Case {
    int seconds;
    const char* words;
  };
  const Case cases[] = {
      {3725, "1 hours 2 minutes 5 seconds remaining."},
      {120, "2 minutes remaining."},
      {3600, "1 hours remaining."},
      {60, "1 minutes remaining."},
      {59, "59 seconds remaining."},
      {3659, "1 hours 59 seconds remaining."},
  };
  for (const Case& c : cases) {
    InGame p;
    Game& g = p.game();
    // Slot 4 is filled directly and showtasks is not called, so Refresh itself has to find the
    // task.
    g.tasks = 4;
    g.task[4] = p.row_of("Collect rocks");
    g.taskplot[4] = p.land();
    g.tasktime[4] = c.seconds;
    p.open(12, "");
    EXPECT_EQ(p.last({REFRESH}), std::string("Collect rocks, ") + c.words);
  }
}

TEST(Inventory, GoodsAreNamedByCodeWhileTheStoreMoves) {
  InGame p;
  Game& g = p.game();
  p.give("ROCK", 5);
  p.give("S.AXE", 1);
  // Fills the list before the menu opens; the store is changed afterwards to show that the entries
  // do not depend on store row numbers.
  g.showitems(p.land());
  p.open(13, "Inventory");
  EXPECT_EQ(p.press({ENTER, DOWN}), (Lines{"rocks, 5", "stone axe, 1"}));
  // New goods join the store ahead of these rows; the entries still name the same goods.
  p.give("APPLE", 2);
  p.give("LOG", 1);
  EXPECT_EQ(p.last({UP}), "rocks, 5");
  // Tools out with running tasks of the land shown.
  for (int s = 1; s <= 2; ++s) {
    g.tasks = s;
    g.task[s] = p.row_of("Chop down a tree");
    g.taskplot[s] = p.land();
    g.tasktime[s] = 30;
  }
  // Both slots hold the same job row, so this one change of its yield applies to both tasks.
  g.gives[g.task[1]] = "[LOGx4][*S.AXE]";
  EXPECT_EQ(p.last({DOWN}), "stone axe, 1.  Currently 2 are being used on jobs.");
  // A task with no time left no longer counts as holding its tool, which leaves one axe out and
  // calls for the singular wording.
  g.tasktime[2] = 0;
  EXPECT_EQ(p.last({R_KEY}), "stone axe, 1.  Currently 1 is being used on a job.");
  EXPECT_EQ(p.press({ESC}), Lines{});
  EXPECT_EQ(g.cycletype, 0);
}

TEST(Food, EatingAChosenNumberOfUnits) {
  InGame p;
  Game& g = p.game();
  p.give("APPLE", 5);
  p.give("ROCK", 1);
  g.showfood(p.land());
  p.open(14, "Food energy");
  p.heard();
  EXPECT_EQ(p.last({ENTER}),
            "apple, worth 9 energy.  You have 5.  Press Shift+Enter to convert into energy.");
  // Empty, not a number, zero, negative, and one more than the five in store: each answer cancels,
  // and the untouched stock is what the next step starts from.
  for (const char* answer : {"", "abc", "0", "-2", "6"}) {
    p.g.host.input_answers.push_back(answer);
    EXPECT_EQ(p.last({ENTER}), "Canceled.") << answer;
  }
  // Spaces are ignored and the fraction is dropped, so 2 apples are eaten: 2 x 9 = 18 raises the
  // energy from 150 to 168 and leaves 3 of 5.
  p.g.host.input_answers.push_back(" 2.9 ");
  EXPECT_EQ(p.last({SHIFT_ENTER}),
            "Energy raised to 168.  This food type is now worth 9 energy each.");
  EXPECT_EQ(g.hasitem(p.land(), "APPLE"), 3);
  // Value 1 is "Land of milk and honey". Setting it as the second perk shows that the higher honey
  // value applies from that entry too.
  g.perk2[1] = 1;
  // Added after the menu opened, so the honey is heard only if the food list is brought up to date
  // on the next key.
  p.give("HONEY", 1);
  EXPECT_EQ(p.last({DOWN}),
            "honey pot, worth 30 energy.  You have 1.  Press Shift+Enter to convert into energy.");
}

TEST(CellLists, SpeakAndJump) {
  InGame p;
  Game& g = p.game();
  g.list2.additem("3,7");
  g.list7.clear();
  g.list7.additem("3,7");
  p.open(15, "Water tiles");
  p.heard();
  const std::string name = retrokit::cat(g.tiletype(p.land(), 3, 7, 1));
  // The first number is spoken as a letter, so 3 becomes C, and the second stays a number.
  EXPECT_EQ(p.last({UP}), name + " at C 7.  Press Enter to jump there.");
  EXPECT_EQ(p.press({ENTER}), Lines{});
  EXPECT_EQ(g.cycletype, 0);
  EXPECT_EQ(g.selecteda, 3);
  EXPECT_EQ(g.selectedb, 7);
}

TEST(Standings, DonationsForScore) {
  InGame p;
  Game& g = p.game();
  // Too little for entry 4 but enough for the 100 coins of entry 3, so both outcomes can be heard
  // with one purse.
  g.gold[1] = 499;
  p.open(19, "Kingdom standings");
  p.heard();
  EXPECT_EQ(p.last({UP}),
            "Donate 10000 coins to Verirure's treasury, for 74400 points.  A coin filled chest "
            "dragged into the king's chamber makes quite an impression!  By sending such a large "
            "amount all at once, you will gain 15 extra points to your score, on top of the "
            "normal amount these coins will earn you.");
  g.cyclechoice = 4;
  EXPECT_EQ(p.last({ENTER}), "Hold shift and press enter to confirm donating coins.");
  EXPECT_EQ(p.last({SHIFT_ENTER}), "You only have 499 coins.");
  // Ctrl+Enter confirms a donation as well. 100 coins bring 744 points and leave 499 - 100 = 399,
  // and a completed donation closes the menu.
  EXPECT_EQ(p.last({UP, CTRL_ENTER}), "Your score has risen to 744.");
  EXPECT_EQ(g.gold[1], 399);
  EXPECT_EQ(g.cycletype, 0);
}

TEST(Market, BuyingOneUnitAtATime) {
  InGame p;
  Game& g = p.game();
  // The plot arrays are made ready before the sale and market rows are written.
  g._ensure_plot_arrays();
  g.sales = 1;
  g.sale[1] = "ROCK";
  // The sale and the market row carry the same goods and price, so the price spoken is the price
  // paid.
  g.saleprice[1] = 3;
  g.saleplot[1] = 0;
  g.malls = 1;
  g.mall[1] = "ROCK";
  g.mallprice[1] = 3;
  g.sortmall();
  p.open(17, "Marketplace");
  p.heard();
  EXPECT_EQ(p.last({ENTER}),
            "rock for 3 coins.  Press Enter to buy this item before someone else does.");
  EXPECT_EQ(p.last({ENTER}), "Hold shift and press Enter to confirm purchase.");
  EXPECT_EQ(p.last({SHIFT_ENTER}), "Item purchased.");
  // The purse began at 500 and one rock costs 3.
  EXPECT_EQ(g.gold[1], 497);
  EXPECT_EQ(g.hasitem(p.land(), "ROCK"), 1);
  // One coin short of the price. The menu is still open after the first purchase, so the same key
  // tries to buy again.
  g.gold[1] = 2;
  EXPECT_EQ(p.last({SHIFT_ENTER}), "You only have 2 coins");
}

TEST(SupplyCart, ADestinationThenTheGoods) {
  InGame p;
  Game& g = p.game();
  // Kept now because land() follows whichever land is selected when it is called, while the last
  // check is about the sender's store.
  const Num home = p.land();
  const Num north = g.newplot_server(1, 0, "North");
  ASSERT_GT(north, 0);
  p.give("ROCK", 4);
  g.cart_land_menu();
  EXPECT_EQ(p.heard(), (Lines{"Choose a destination."}));
  EXPECT_EQ(p.last({ENTER}), "North.  Press Enter to select this land to send supplies to.");
  EXPECT_EQ(p.last({ENTER}), "Hold shift and press Enter to confirm selecting this destination.");
  EXPECT_EQ(p.last({SHIFT_ENTER}), "Choose what item type to send.");
  // Choosing the goods reuses the inventory menu, number 13; selectedland, holding the destination
  // behind a "!", accompanies the change from listing goods to sending them.
  EXPECT_EQ(g.cycletype, 13);
  EXPECT_EQ(g.selectedland, "!North");
  EXPECT_EQ(p.press({DOWN}), (Lines{"rocks, 4",
                                    "rocks, Press Enter to send this type of item.  "
                                    "You have 4"}));
  // Escape gives back the destination list as it was, the chosen land highlighted.
  EXPECT_EQ(p.press({ESC}), Lines{});
  EXPECT_EQ(g.cycletype, 18);
  EXPECT_EQ(g.cyclechoice, 1);
  EXPECT_EQ(p.last({R_KEY}), "North.  Press Enter to select this land to send supplies to.");
  p.press({SHIFT_ENTER, DOWN});
  // More than the 4 rocks in store. The refusal leaves the goods menu open, so the next Enter can
  // ask again.
  p.g.host.input_answers.push_back("9");
  EXPECT_EQ(p.last({ENTER}), "Invalid amount.  The amount must be between 1 and 4.");
  p.g.host.input_answers.push_back("2");
  // No cart or horse on this land: the cart cannot leave, says so, and the menu closes without
  // claiming it was sent.
  EXPECT_EQ(p.press({ENTER}),
            (Lines{"rocks, 4",
                   "Enter how many of these items you are wanting to send.  You currently have "
                   "4.  Leave blank to cancel.",
                   "Missing requirements."}));
  EXPECT_EQ(g.cycletype, 0);
  // Two rocks were asked for but none may leave the store when the cart cannot go.
  EXPECT_EQ(g.hasitem(home, "ROCK"), 4);
}

// Supply carts between the player's lands, heard through the job list, the destination list
// and the goods picker, and their arrival at the end of the task.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "landholds/testing/affairs.h"

namespace {

// Starts from the land shown at the beginning, home, and drives the cart job either through the
// menus or by direct calls. A test must call ready on a land before it can send from there.
class Carts : public AffairsTest {
 protected:
  Carts() {
    cart = row("Send supplies to another land");
    home = g->selected;
  }
  // Sends units of code from the land shown to the first destination listed, through the menus.
  Lines send_by_menu(const std::string& code, const std::string& units) {
    // Choosing the cart job opens the destination list in place of the job list, so the next keys
    // act on destinations.
    enter_in_all_jobs(cart);
    g->menus(40, 0);  // Down onto the first destination
    g->menus(13, 1);  // Shift+Enter chooses it
    const auto& rows = g->list7.items;
    const auto at = std::find(rows.begin(), rows.end(), code);
    EXPECT_NE(at, rows.end()) << code;
    // Picks the row directly instead of pressing Down; choices count from 1, so the first row is
    // 1.
    g->cyclechoice = static_cast<std::int64_t>(at - rows.begin()) + 1;
    // The answer must be queued before the Enter below, which asks for the amount.
    g.host.input_answers.push_back(units);
    g->menus(13, 0);
    return said();
  }
  // Gives a land what dispatch needs: a cart, a horse and some energy. Energy is set only when
  // there is less than 1, so a land that has some keeps its own amount.
  void ready(const Num& t) {
    g->additem(t, "CART", 1);
    g->additem(t, "HORSE", 1);
    if (g->energy[t] < 1) g->energy[t] = 10;
  }
  Num cart, home;
};

}  // namespace

// Sends 5 of 8 rocks to Brookside and 1 back, so home goes from 8 to 3 to 4. On the way it checks
// what dispatch takes, what the task slot holds and what arrival returns.
TEST_F(Carts, GoodsGoThereAndComeBack) {
  // A rival's land comes first under the same name: the goods must go to the player's own.
  land_of(2, "Brookside", "Orm");
  const Num brook = land_of(1, "Brookside");
  ready(home);
  g->additem(home, "ROCK", 8);
  const Lines sent = send_by_menu("ROCK", "5");
  EXPECT_EQ(sent.front(), "Choose a destination.");
  // Only the last two lines are compared, as the goods picker has its own to say between the
  // destination and the amount.
  EXPECT_EQ(std::vector<std::string>(sent.end() - 2, sent.end()),
            (Lines{"The cart is on its way.", "Cart sent."}));
  EXPECT_EQ(g->cycletype, 0);
  EXPECT_EQ(g->hasitem(home, "ROCK"), 3);
  EXPECT_EQ(g->hasitem(home, "CART"), 0);
  EXPECT_EQ(g->hasitem(home, "HORSE"), 0);
  EXPECT_EQ(g->popfree[home], 2) << "dispatch takes no worker";
  const int slot = 1;
  // The three values cart_complete reads back on arrival: units, destination and item.
  EXPECT_EQ(g->taskvar1[slot], 5);
  EXPECT_EQ(g->taskvar2[slot], brook);
  EXPECT_EQ(g->taskvar3[slot], "ROCK");

  // Dispatch leaves the free workers alone; the timer counts them anew, 2 down to 1, and the
  // arrival adds the 1 back.
  g->timer1_timer();
  EXPECT_EQ(g->popfree[home], 1) << "the recount sees the cart's worker busy";
  run_out(slot);
  EXPECT_EQ(said(), (Lines{"5 rocks have arrived by cart from Homestead."}));
  EXPECT_EQ(g->hasitem(brook, "ROCK"), 5);
  EXPECT_EQ(g->hasitem(brook, "CART"), 1) << "between own lands the cart stays";
  EXPECT_EQ(g->hasitem(brook, "HORSE"), 0) << "the horse goes home";
  // cart_complete moves only the cart, so the horse's return comes from the rest of the task's
  // end.
  EXPECT_EQ(g->hasitem(home, "HORSE"), 1);
  EXPECT_EQ(g->hasitem(home, "CART"), 0);
  EXPECT_EQ(g->hasitem(2, "ROCK"), 0) << "the rival's land of that name got nothing";
  EXPECT_EQ(g->popfree[home], 2);

  g->travel_to("Brookside");
  ASSERT_EQ(g->selected, brook);
  ready(brook);
  // Throws away what the journey said, so that the next lines heard belong to the cart.
  said();
  EXPECT_EQ(send_by_menu("ROCK", "1").back(), "Cart sent.");
  run_out(slot);
  EXPECT_EQ(said(), (Lines{"1 rock have arrived by cart from Brookside."}));
  EXPECT_EQ(g->hasitem(home, "ROCK"), 4);
  EXPECT_EQ(g->hasitem(home, "CART"), 1);
}

// cart_send checks requirements, then the amount held, then the name, then the land itself, then
// energy, and the first failure speaks. Goods leave only after all of these pass, so the 4 rocks
// are still there after every refusal.
TEST_F(Carts, RefusalsSendNothing) {
  const Num north = land_of(1, "Northfield");
  land_of(2, "Rivalton", "Orm");
  ready(home);
  g->additem(home, "ROCK", 4);
  struct Case {
    const char* to;
    int units;
    const char* heard;
  } cases[] = {
      {"!Northfield", 5, "You do not have that many to send."},
      {"Nowhere", 2, "You do not own a plot by that name."},
      {"northfield", 2, "You do not own a plot by that name."},
      {"!!Northfield", 2, "You do not own a plot by that name."},
      {"Rivalton", 2, "You do not own a plot by that name."},
      {"Homestead", 2, "You can not send items to the same plot you are already on."},
  };
  // Asking for 5 of 4 rocks fails before the name is looked at. Names must match exactly, and only
  // one leading "!" is taken off, so "!!Northfield" looks for a land called "!Northfield".
  for (const Case& c : cases) {
    EXPECT_FALSE(g->cart_send(c.to, "ROCK", c.units)) << c.to;
    EXPECT_EQ(said(), Lines{c.heard}) << c.to;
  }
  g->energy[home] = 0;
  EXPECT_FALSE(g->cart_send("Northfield", "ROCK", 2));
  EXPECT_EQ(said(), Lines{"Not enough food energy."});
  // Energy is still 0 here, yet the missing horse is what is heard, because requirements are
  // checked first.
  g->additem(home, "HORSE", -1);
  EXPECT_FALSE(g->cart_send("Northfield", "ROCK", 2));
  EXPECT_EQ(said(), Lines{"Missing requirements."});
  EXPECT_EQ(g->tasks, 0);
  EXPECT_EQ(g->hasitem(home, "ROCK"), 4);
  EXPECT_EQ(g->hasitem(home, "CART"), 1);
  EXPECT_EQ(g->hasitem(north, "ROCK"), 0);

  // A fraction is dropped, and holding exactly the amount is enough.
  g->energy[home] = 5;
  g->additem(home, "HORSE", 1);
  // Leaves 2 rocks: 2.9 is floored to 2, and holding 2 is not fewer than 2.
  g->additem(home, "ROCK", -2);
  EXPECT_TRUE(g->cart_send("Northfield", "ROCK", 2.9));
  EXPECT_EQ(g->hasitem(home, "ROCK"), 0);
  EXPECT_EQ(g->taskvar1[1], 2);
}

TEST_F(Carts, DestinationsAreThePlayersOtherLands) {
  land_of(2, "Rivalton", "Orm");
  g->cycletype = 11;
  // The entry answers 1 because the cart job is its to handle, even when there is nowhere to send;
  // an ordinary job gives 0, as the last check shows.
  EXPECT_EQ(g->special_job_entry(cart), 1);
  EXPECT_EQ(said(), Lines{"You have no other plots of land to send supplies to."});
  EXPECT_EQ(g->cycletype, 11) << "the job list stays open";

  const Num east = land_of(1, "Eastmarch");
  land_of(3, "Farhill", "Ida");
  const Num west = land_of(1, "Westmarch");
  g->protected_[west] = 1;
  // Eastmarch becomes the land shown and drops out of the list, while Homestead comes in. The
  // rivals' lands are passed over without leaving gaps in the numbering.
  g->travel_to("Eastmarch");
  said();
  g->cart_land_menu();
  EXPECT_EQ(g->cycletype, 18);
  EXPECT_EQ(g->lands, 2);
  EXPECT_EQ(g->land[1], "!Homestead");
  EXPECT_EQ(g->land[2], "!Westmarch");
  EXPECT_EQ(g->landsafe[2], 1) << "a protected land of the player's takes carts too";
  EXPECT_EQ(g->list7.items, (Lines{"1", "2"}));
  EXPECT_EQ(g->selected, east);
  EXPECT_EQ(g->special_job_entry(row("Chop firewood")), 0);
}

// The destination list has no recorded line: with menus voiced by their recordings alone it is
// still spoken, even after the Enter click that opened it was heard.
TEST_F(Carts, TheDestinationListIsSpokenWithMenusVoicedByRecordings) {
  land_of(1, "Brookside");
  ready(home);
  std::filesystem::create_directories(g->app + "/sounds/menu");
  // The file needs no real sound in it: the test looks only for its name among what was heard.
  std::ofstream(g->app + "/sounds/menu/enter.wav") << "RIFF";
  g->menusettings = 0;
  enter_in_all_jobs(cart);
  EXPECT_EQ(heard(), (Lines{"SOUND /sounds/menu/enter.wav", "SAY 0 Choose a destination."}));
  EXPECT_EQ(g->cycletype, 18);
}

TEST_F(Carts, ArrivalsOfOtherOwnersAndBrokenSlots) {
  const Num rival = land_of(2, "Rivalton", "Orm");
  // Fills slot 1 by hand and calls cart_complete directly. The timer and dispatch play no part, so
  // only cart_complete's own changes to goods and workers show.
  auto arriving = [&](const Num& units, const Num& dest, const std::string& code) {
    g->task[1] = cart;
    g->taskplot[1] = home;
    g->taskvar1[1] = units;
    g->taskvar2[1] = dest;
    g->taskvar3[1] = code;
    g->tasktime[1] = 0;
    return g->cart_complete(1);
  };
  // Stands for the cart already back home; with a different owner at the destination,
  // cart_complete must leave it there.
  g->additem(home, "CART", 1);
  g->popfree[home] = 0;
  EXPECT_EQ(arriving(3, rival, "ROCK"), "3 rocks have arrived by cart from Homestead.");
  EXPECT_EQ(g->hasitem(rival, "ROCK"), 3);
  EXPECT_EQ(g->hasitem(rival, "CART"), 0) << "a cart to another owner comes home";
  EXPECT_EQ(g->hasitem(home, "CART"), 1);
  EXPECT_EQ(g->popfree[home], 1);

  struct Broken {
    Num units, dest;
    const char* code;
  } broken[] = {{3, 0, "ROCK"}, {3, 9, "ROCK"}, {3, rival, ""}, {0.5, rival, "ROCK"}};
  // Land 0 and land 9 do not exist, and 0.5 units floor to 0. Each broken slot gives the job's
  // stock message, moves no goods and still frees a worker: 1 from before and 4 here make 5.
  for (const Broken& b : broken) {
    EXPECT_EQ(arriving(b.units, b.dest, b.code), "Your cart transported supplies to another land.");
  }
  EXPECT_EQ(g->popfree[home], 5) << "each gives its worker back";
  EXPECT_EQ(g->hasitem(rival, "ROCK"), 3);
}

// Starting a special job's task: its arguments ride in the slot, its time is shortened by the
// land's SEC tags and lengthened by the owner's "Lunch break." fault, and a refusal is silent.
#include "landholds/testing/affairs.h"
#include "landholds/testing/draws.h"

namespace {

// Each test starts the cart job by calling _takejob_var directly. That call never checks stock, so
// more than three starts still work on the three carts and horses given here.
class SpecialJobStart : public AffairsTest {
 protected:
  SpecialJobStart() {
    cart = row("Send supplies to another land");
    g->additem(1, "CART", 3);
    g->additem(1, "HORSE", 3);
  }
  Num cart;
};

}  // namespace

TEST_F(SpecialJobStart, ACartTaskCarriesItsArgumentsAndTakesItsCartAndHorse) {
  // One unit is the least that lets a task start, and the start itself spends it.
  g->energy[1] = 1;
  // The slot's cell fields are zeroed before the job's requirements are read, and only a "T=" or
  // "D=" group fills them again.
  g->taska[1] = 7;  // left by an earlier task in the slot
  const int slot = g->_takejob_var(1, cart, 4, 4, 1, 5, 2, "ROCK");
  EXPECT_EQ(slot, 1);
  EXPECT_EQ(g->energy[1], 0);
  EXPECT_EQ(g->hasitem(1, "CART"), 2);
  EXPECT_EQ(g->hasitem(1, "HORSE"), 2);
  EXPECT_EQ(g->tasktime[1], 600);
  EXPECT_EQ(g->task[1], cart);
  EXPECT_EQ(g->taskplot[1], 1);
  // The cart job has no cell condition: the cell given is not recorded.
  EXPECT_EQ(g->taska[1], 0);
  EXPECT_EQ(g->taskc[1], 0);
  EXPECT_EQ(g->taskvar1[1], 5);
  EXPECT_EQ(g->taskvar2[1], 2);
  EXPECT_EQ(g->taskvar3[1], "ROCK");
  EXPECT_TRUE(said().empty());
}

TEST_F(SpecialJobStart, WithoutFoodEnergyNothingStartsAndNothingIsSaid) {
  for (int energy : {0, -3}) {
    g->energy[1] = energy;
    EXPECT_EQ(g->_takejob_var(1, cart, 0, 0, 0, 5, 2, "ROCK"), 0) << energy;
    EXPECT_EQ(g->energy[1], 0) << "a negative energy is set right: " << energy;
    EXPECT_EQ(g->tasks, 0);
    EXPECT_EQ(g->hasitem(1, "CART"), 3);
  }
  EXPECT_TRUE(said().empty());
}

TEST_F(SpecialJobStart, TheFirstFreeSlotIsTaken) {
  // A slot is free when its time is 0. With 1 and 3 busy the gap at 2 is filled and tasks stays 3;
  // with 1 to 4 busy the start takes 5 and raises tasks to 5.
  g->tasktime[1] = 30;
  g->tasktime[3] = 30;
  g->tasks = 3;
  EXPECT_EQ(g->_takejob_var(1, cart, 0, 0, 0), 2);
  EXPECT_EQ(g->tasks, 3);
  g->tasktime[4] = 30;
  g->tasks = 4;
  EXPECT_EQ(g->_takejob_var(1, cart, 0, 0, 0), 5);
  EXPECT_EQ(g->tasks, 5);
  // With every slot busy the search fails after the energy unit is spent but before the
  // requirements take goods, so the cart count stays at 3 - 2 = 1.
  for (int i = 1; i <= 9999; ++i) g->tasktime[i] = 30;
  const Num energy = g->energy[1];
  EXPECT_EQ(g->_takejob_var(1, cart, 0, 0, 0), 0);
  EXPECT_EQ(g->energy[1], energy - 1) << "the energy point stays spent";
  EXPECT_EQ(g->hasitem(1, "CART"), 1) << "no goods are taken without a slot";
}

TEST_F(SpecialJobStart, SecTagsShortenTheTask) {
  // Tags add up: 600 - 15 - 45 = 540. A 20 takes nothing off, and 15000 stops at 1 second, since a
  // time of 0 would mark the slot as free.
  struct Case {
    const char* tags;
    int seconds;
  } cases[] = {
      {"", 600},         {"[SECx30]", 570},  {"[SECx15][SECx45]", 540},
      {"[SECx20]", 600}, {"[SECx15000]", 1}, {"[FISHx30]", 600},
  };
  for (const Case& c : cases) {
    g->plotbonus[1] = c.tags;
    // Frees slot 1 again, or the next case would land in slot 2.
    g->tasktime[1] = 0;
    ASSERT_EQ(g->_takejob_var(1, cart, 0, 0, 0), 1);
    EXPECT_EQ(g->tasktime[1], c.seconds) << c.tags;
  }
}

TEST_F(SpecialJobStart, TheLandOwnersLunchBreakLengthensTheTaskWithOneDraw) {
  const Num rival = land_of(2, "Rivalry", "Orm");
  g->additem(rival, "CART", 1);
  g->additem(rival, "HORSE", 1);
  g->energy[rival] = 5;
  g->fault[2] = 5;
  g->plotbonus[rival] = "[SECx30]";
  // Saved before the start so that the twin generator repeats the same draw, which adds 0 to 300
  // seconds.
  const std::uint32_t before = g->rng.state();
  const int slot = g->_takejob_var(rival, cart, 0, 0, 0);
  retrokit::KoRandom twin;
  twin.set_state(before);
  const int extra = static_cast<int>(twin.rnd() * 301);
  EXPECT_EQ(g->tasktime[slot], 600 + extra - 30);
  EXPECT_EQ(testdraws::taken(before, g->rng.state()), 1);
  EXPECT_EQ(g->hasitem(rival, "CART"), 0) << "the goods come off the land the task runs on";
  // The player's own fault is not the one that counts.
  g->fault[2] = 0;
  g->fault[1] = 5;
  // Freed so that the second start reuses this slot; otherwise the old time would be read below.
  g->tasktime[slot] = 0;
  g->energy[rival] = 5;
  g->_takejob_var(rival, cart, 0, 0, 0);
  EXPECT_EQ(g->tasktime[slot], 570);
}

TEST_F(SpecialJobStart, ASettlementOnExactlyFiftyEnergyLeavesNone) {
  const Num settle = row("Settle a new plot of land");
  // The start takes 1 and the job 50, so 50 - 1 - 50 = -1 is raised to 0.
  g->energy[1] = 50;
  EXPECT_EQ(g->_takejob_var(1, settle, 5, 5, 1, 0, 0, "Meadow"), 1);
  EXPECT_EQ(g->energy[1], 0) << "the start's own unit does not put the land into debt";
  EXPECT_EQ(g->taska[1], 5);
  EXPECT_EQ(g->taskc[1], 1);
  EXPECT_EQ(g->_takejob_var(1, cart, 0, 0, 0), 0);
  EXPECT_EQ(g->energy[1], 0);
}

TEST(SpecialJobText, BracketsAndJobNames) {
  // The text after the first "]" is kept. Without one the result is empty, which ends the
  // requirement loop.
  EXPECT_EQ(PlotsMixin::_advance_bracket("[CART][HORSE]"), "[HORSE]");
  EXPECT_EQ(PlotsMixin::_advance_bracket("[HORSE]"), "");
  EXPECT_EQ(PlotsMixin::_advance_bracket("[HORSE"), "");
  HeadlessGame g;
  g->jobslist();
  EXPECT_EQ(g->job[g->_find_job("Settle a new plot of land")], "Settle a new plot of land");
  // Names match by exact case, and 0 can mean "not found" because rows start at 1.
  EXPECT_EQ(g->_find_job("settle a new plot of land"), 0);
  EXPECT_EQ(g->_find_job("No such job"), 0);
}

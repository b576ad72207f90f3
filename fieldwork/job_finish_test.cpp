// Finishing a job: results applied from left to right with their chances, ranges, kept tools
// and cell changes, the special results, and the report the player hears.
#include <gtest/gtest.h>

#include <string>

#include "fieldwork/testing/job_fixture.h"
#include "retrokit/text.h"

namespace {

class FinishJob : public JobFixture {
 protected:
  // The spoken words for count units of code, as the report uses them.
  std::string words(const std::string& code, int count) {
    return retrokit::cat(g->itemname(code, count));
  }
  // Starts row through takejob on land 1, cell a, b, and finishes it at once.
  std::string finish(int row, int a = 3, int b = 4) {
    // takejob runs after a test has chosen its seed, so the seeded draws line up only while
    // takejob draws nothing itself. A slot of 0 means the job was not taken; EXPECT is used
    // because ASSERT cannot stand in a function that returns a value.
    int slot = g->takejob(1, row, a, b, 1);
    EXPECT_NE(slot, 0);
    g->tasktime[slot] = 0;
    return g->finishjob(slot);
  }
};

TEST_F(FinishJob, ReportsWhatWasGainedAndTheChangedCell) {
  int rocks = addjob("Collect rocks", "[T=3][TIMEx1.5]", "[ROCKx3-5][75%T=0]",
                     "Stones have been collected.");
  g->tile[1][3][4] = 3;
  g->popfree[1] = 3;  // the caller took the worker
  // The predicate repeats the draws in the order of the walk: first the range, where 3-5 is a roll
  // of three plus 2, then the chance of the second group. The first group has no percent sign and
  // so no chance roll.
  seed_where([](retrokit::KoRandom& r) { return roll(r, 3) + 2 == 4 && roll(r, 100) <= 75; });
  EXPECT_EQ(finish(rocks), "C 4.  Stones have been collected.  You have gained 4 " +
                               words("ROCK", 4) + ".  The terrain has been changed.");
  EXPECT_EQ(g->hasitem(1, "ROCK"), 4);
  EXPECT_EQ(g->tile[1][3][4], 0);
  EXPECT_EQ(g->popfree[1], 4);
  EXPECT_EQ(g->totalfinished, 1);

  // This time the second group fails. It has no star, so the report says nothing of the loss, and
  // without a cell change the terrain sentence is missing too.
  seed_where([](retrokit::KoRandom& r) { return roll(r, 3) + 2 == 5 && roll(r, 100) > 75; });
  g->tile[1][3][4] = 3;
  EXPECT_EQ(finish(rocks),
            "C 4.  Stones have been collected.  You have gained 5 " + words("ROCK", 5) + ".");
  EXPECT_EQ(g->tile[1][3][4], 3);
}

TEST_F(FinishJob, JoinsEachListIntoASentence) {
  // Four entries use all three joints of the list: comma, "and" and full stop. These jobs have no
  // T= requirement, and their reports carry no coordinates although finish() passes cell 3, 4.
  int four = addjob("Four", "[TIMEx1]", "[A][Bx2][C][D]", "Four done.");
  int kept = addjob("Kept", "[TIMEx1]", "[*AXE]", "Kept done.");
  int plain = addjob("Nothing", "[TIMEx1]", "", "Nothing done.");
  EXPECT_EQ(finish(four), "Four done.  You have gained 1 " + words("A", 1) + ", 2 " +
                              words("B", 2) + ", 1 " + words("C", 1) + " and 1 " + words("D", 1) +
                              ".");
  EXPECT_EQ(finish(kept), "Kept done.  You were able to keep 1 " + words("AXE", 1) + ".");
  EXPECT_EQ(finish(plain), "Nothing done.") << "a job with no cell has no lead-in";
  EXPECT_EQ(g->hasitem(1, "AXE"), 1) << "a kept tool comes back to the land";
}

TEST_F(FinishJob, ToolsSharingOneChanceComeBackOrAreLostTogether) {
  int fish = addjob("Fish", "[T=11][TIMEx1]", "[98%*BOAT+*NET+*FISHPOLE]", "Fished.");
  // 99 is the lowest roll that fails against 98%, and the 98 used below is the highest that
  // succeeds. One roll decides for all three tools; lost tools are listed without a count.
  seed_where([](retrokit::KoRandom& r) { return roll(r, 100) == 99; });
  EXPECT_EQ(finish(fish), "C 4.  Fished.  You didn't get back " + words("BOAT", 1) + ", " +
                              words("NET", 1) + " and " + words("FISHPOLE", 1) + ".");
  EXPECT_EQ(g->items, 0);
  seed_where([](retrokit::KoRandom& r) { return roll(r, 100) == 98; });
  EXPECT_EQ(finish(fish), "C 4.  Fished.  You were able to keep 1 " + words("BOAT", 1) + ", 1 " +
                              words("NET", 1) + " and 1 " + words("FISHPOLE", 1) + ".");
  EXPECT_EQ(g->hasitem(1, "NET"), 1);
}

TEST_F(FinishJob, ARangeCanYieldNothing) {
  int hunt = addjob("Hunting trip", "[TIMEx1]", "[*ARROWSx0-2]", "Hunted.");
  // The range 0-2 is a roll of three minus 1, so a roll of 1 gives 0 and a roll of 3 gives 2.
  seed_where([](retrokit::KoRandom& r) { return roll(r, 3) == 1; });
  EXPECT_EQ(finish(hunt), "Hunted.");
  EXPECT_EQ(g->items, 0) << "a draw of 0 neither returns nor lists";
  seed_where([](retrokit::KoRandom& r) { return roll(r, 3) == 3; });
  EXPECT_EQ(finish(hunt), "Hunted.  You were able to keep 2 " + words("ARROWS", 2) + ".");
  EXPECT_EQ(g->hasitem(1, "ARROWS"), 2);
}

TEST_F(FinishJob, PartsJoinedByPlusShareOneRollInOrder) {
  int cow =
      addjob("Feed the dairy cow", "[T=8.1][TIMEx1]", "[3%T=0+R.STEAKx2-3+HIDE][T=8.1]", "Fed.");
  g->tile[1][3][4] = 8.1;
  // The chance is rolled once for the whole first group, then only the steak range draws: a 2 out
  // of two gives 3. T=0 and HIDE need no draw.
  seed_where([](retrokit::KoRandom& r) { return roll(r, 100) <= 3 && roll(r, 2) == 2; });
  EXPECT_EQ(finish(cow), "C 4.  Fed.  You have gained 3 " + words("R.STEAK", 3) + " and 1 " +
                             words("HIDE", 1) + ".  The terrain has been changed.");
  EXPECT_EQ(g->tile[1][3][4], 8.1) << "the later group puts the cow back";
}

TEST_F(FinishJob, CellChanges) {
  int fell = addjob("Fell", "[T=2][TIMEx1]", "[T=0]");
  int prune = addjob("Prune", "[T=2][TIMEx1]", "[T=2.1]");
  g->tile[1][3][4] = 2;
  // Pruning leaves 2.1, whose whole part is still 2, so no tree is counted. Felling then starts
  // from that 2.1 and goes to 0, which does count.
  finish(prune);
  EXPECT_EQ(g->plottrees[1], 0);
  finish(fell);
  EXPECT_EQ(g->plottrees[1], 1);

  // A mine exit at the edge exposes its cell and the side neighbours on the board.
  int mine = addjob("Dig a mine", "[T=0][TIMEx1]", "[D=2]", "Dug.");
  for (int a = 1; a <= 3; ++a)
    for (int b = 1; b <= 3; ++b) g->dirt[1][a][b] = -1;
  // In column 1 the left neighbour would be column 0, off the board. The dug cell keeps its 2 even
  // though it is exposed as well.
  EXPECT_EQ(finish(mine, 1, 2), "A 2.  Dug.  The terrain has been changed.");
  EXPECT_EQ(g->dirt[1][1][2], 2);
  EXPECT_EQ(g->dirt[1][1][1], 1);
  EXPECT_EQ(g->dirt[1][2][2], 1);
  EXPECT_EQ(g->dirt[1][1][3], 1);
  EXPECT_EQ(g->dirt[1][2][1], -1) << "no diagonal";

  int cache = addjob("Cache", "[T=0][TIMEx1]", "[D=18]", "Cached.");
  EXPECT_EQ(finish(cache, 3, 3), "C 3.  Cached.  The terrain has been changed.");
  EXPECT_EQ(g->dirt[1][3][2], -1) << "a cache reveals nothing";

  int reveal = addjob("Scout", "[T=0][TIMEx1]", "[REVEAL]", "Scouted.");
  // The whole area is hidden again so that cells opened by the mine do not enter the count. REVEAL
  // opens a block of nine and four cells two steps out, 13 in all, and reports no terrain change.
  for (int a = 1; a <= 10; ++a)
    for (int b = 1; b <= 10; ++b) g->dirt[1][a][b] = -1;
  EXPECT_EQ(finish(reveal, 5, 5), "E 5.  Scouted.");
  int exposed = 0;
  for (int a = 1; a <= 10; ++a)
    for (int b = 1; b <= 10; ++b) exposed += g->dirt[1][a][b] == 1;
  EXPECT_EQ(exposed, 13);
  EXPECT_EQ(g->dirt[1][7][5], 1);
  EXPECT_EQ(g->dirt[1][7][6], -1);
}

TEST_F(FinishJob, GrowRaisesACropToItsLastStage) {
  int grow = addjob("Water", "[T=19.1/19.2/19.3][TIMEx1]", "[GROW]", "Watered.");
  struct Case {
    double before, after;
  } cases[] = {{19.1, 19.2}, {19.2, 19.3}, {19.3, 19.3}, {10.2, 10.3}};
  // At 19.3 the crop stays as it is, yet the terrain sentence is still spoken. The last case
  // starts on a cell the requirement does not list: takejob accepts it, and the same growth rule
  // applies.
  for (const Case& c : cases) {
    g->tile[1][3][4] = c.before;
    EXPECT_EQ(finish(grow), "C 4.  Watered.  The terrain has been changed.");
    EXPECT_EQ(g->tile[1][3][4], c.after) << c.before;
  }
}

TEST_F(FinishJob, HelpTakesOverHalfOfTheLongestTaskOnTheShownLand) {
  int assist = addjob("Assist someone in need", "[T=0][TIMEx1]", "[HELP]", "Off to help.");
  // finishjob looks this row up by its exact name, so the spelling matters here.
  int assisting =
      addjob("Assisting someone in need", "[STAGE=99]", "", "A worker finished helping someone");
  int other = addjob("Long job", "[TIMEx10]");
  struct Case {
    // Half is rounded down and the helper gets one more: 601 gives 301 and 300, 3 gives 2 and 1.
    // For 1 the half is 0, and the helped task is held at 1.
    int left, helper, helped;
  } cases[] = {{601, 301, 300}, {600, 301, 300}, {3, 2, 1}, {1, 1, 1}};
  for (const Case& c : cases) {
    g->tasks = 0;
    running(2, other, 1, c.left);
    running(3, other, 1, c.left);  // equal time: the lower slot is helped
    running(4, other, 2, 5000);    // another land
    running(1, assist, 1, 0, 2, 6, 1);
    int total = g->totalfinished.whole_value();
    EXPECT_EQ(g->finishjob(1), "B 6.  Off to help.");
    EXPECT_EQ(g->task[1], assisting);
    EXPECT_EQ(g->tasktime[1], c.helper) << c.left;
    EXPECT_EQ(g->tasktime[2], c.helped) << "a helped task never drops to 0";
    EXPECT_EQ(g->tasktime[3], c.left);
    EXPECT_EQ(g->tasktime[4], 5000);
    EXPECT_EQ(g->totalfinished, total) << "the helper's task is not finished yet";
  }
  // The assisting job has no results of its own, but the slot still holds cell 2, 6, so its report
  // opens with the same coordinates.
  g->task[1] = assisting;
  EXPECT_EQ(g->finishjob(1), "B 6.  A worker finished helping someone");

  g->tasks = 0;
  running(1, assist, 1, 0, 2, 6, 1);
  running(2, other, 2, 100);
  EXPECT_EQ(g->finishjob(1), "B 6.  Off to help.");
  EXPECT_EQ(g->tasktime[1], 0) << "nobody to help on the shown land";
  EXPECT_EQ(g->tasktime[2], 100);
}

TEST_F(FinishJob, SpeedShortensTheOtherTasksOfTheShownLand) {
  int speed = addjob("Rally", "[TIMEx1]", "[SPEEDx60]", "Rallied.");
  int other = addjob("Long job", "[TIMEx10]");
  running(1, speed, 1, 0);
  running(2, other, 1, 30);
  running(3, other, 1, 100);
  running(4, other, 2, 100);
  // SPEED is spoken like an item although no row is stored. Of the tasks on the shown land, 30 -
  // 60 is held at 1 and 100 - 60 leaves 40; the rallying task itself is left out.
  EXPECT_EQ(g->finishjob(1), "Rallied.  You have gained 60 " + words("SPEED", 60) + ".");
  EXPECT_EQ(g->tasktime[1], 0);
  EXPECT_EQ(g->tasktime[2], 1);
  EXPECT_EQ(g->tasktime[3], 40);
  EXPECT_EQ(g->tasktime[4], 100);
  EXPECT_EQ(g->items, 0);
}

TEST_F(FinishJob, The500thFinishedTaskEndsThePlayersProtection) {
  int chop = addjob("Chop", "[TIMEx1]");
  g->protected_[1] = 1;
  g->protected_[2] = 1;
  // The three calls bring the total to 499, 500 and 501. Only the second clears the flag, so
  // protection given again before the third survives. The same slot can be finished repeatedly
  // because finishing does not empty it.
  g->totalfinished = 498;
  running(1, chop, 1, 0);
  g->finishjob(1);
  EXPECT_EQ(g->protected_[1], 1);
  g->finishjob(1);
  EXPECT_EQ(g->protected_[1], 0);
  EXPECT_EQ(g->protected_[2], 1) << "a rival's land keeps its protection";
  g->protected_[1] = 1;
  g->finishjob(1);
  EXPECT_EQ(g->protected_[1], 1);
}

TEST_F(FinishJob, RaidsAndCartsEndThroughLandAffairs) {
  int raid = addjob("Send a knight to rob your rivals", "[TIMEx1]", "[*KNIGHT]", "Raided.");
  int cart = addjob("Send supplies to another land", "[TIMEx1]", "", "Cart done.");
  running(1, raid, 1, 0);
  g->popfree[1] = 3;
  // The kept knight is not mentioned: a raid's report comes from attack_complete, which is not
  // given the sentence.
  EXPECT_EQ(g->finishjob(1), "Raided.");
  EXPECT_EQ(g->totalfinished, 1);
  EXPECT_EQ(g->popfree[1], 3) << "no worker comes back with a raid";
  running(2, cart, 1, 0);  // a cart without goods: only the worker comes back
  // The worker returns through cart_complete, since finishjob leaves before its own increase; 3
  // becoming 4 shows that he is counted once.
  EXPECT_EQ(g->finishjob(2), "Cart done.");
  EXPECT_EQ(g->popfree[1], 4);
  EXPECT_EQ(g->totalfinished, 2);
}

TEST_F(FinishJob, PerksAndFaultsChangeTheYield) {
  struct Case {
    const char* name;
    const char* gives;
    int perk, fault;
    const char* code;
    int want;
  } cases[] = {
      {"Chop firewood", "[FIREWOODx6]", 0, 3, "FIREWOOD", 5},
      {"Split firewood", "[FIREWOODx6]", 0, 3, "FIREWOOD", 6},
      {"Cut logs", "[LOGx4]", 11, 0, "LOG", 5},
      {"Milk the dairy cow", "[HIDE][MILK]", 7, 0, "HIDE", 0},
      {"Quarry", "[*ROCK]", 6, 0, "ROCK", 1},  // a kept tool is no yield
  };
  // The rules go by the job's exact name as well as the code: fault 3 takes one from "Chop
  // firewood" but leaves "Split firewood" at 6.
  for (const Case& c : cases) {
    g->items = 0;  // a clean store for every case
    g->perk1[1] = c.perk;
    g->fault[1] = c.fault;
    finish(addjob(c.name, "[TIMEx1]", c.gives));
    EXPECT_EQ(g->hasitem(1, c.code), c.want) << c.name;
  }
}

TEST_F(FinishJob, RollingRulesDrawInTheWalksOrder) {
  // Perk 8 doubles the chance of gold dust: a roll of 4 succeeds against 2%.
  int dust = addjob("Pan", "[TIMEx1]", "[2%G.DUST][2%G.DUSTx1]");
  g->perk1[1] = 8;
  // Both groups roll 4. The first now has a chance of 4 and succeeds; the second, spelled with a
  // count, stays at 2 and fails, so one unit is stored.
  seed_where([](retrokit::KoRandom& r) { return roll(r, 100) == 4 && roll(r, 100) == 4; });
  finish(dust);
  EXPECT_EQ(g->hasitem(1, "G.DUST"), 1) << "only the bare code is doubled";

  // Fault 1: one collection in twenty leaves grass behind.
  int sticks = addjob("Collect sticks", "[T=2][TIMEx1]", "[STICKx2]");
  g->fault[1] = 1;
  g->tile[1][3][4] = 2;
  seed_where([](retrokit::KoRandom& r) { return roll(r, 100) <= 5 && roll(r, 100) > 5; });
  // The job has no T= group, yet the cell ends at 0 and the lost tree is counted.
  finish(sticks);
  EXPECT_EQ(g->tile[1][3][4], 0);
  EXPECT_EQ(g->plottrees[1], 1);

  // Fault 8 turns a cell going to grass into wasteland one time in a hundred.
  g->fault[1] = 8;
  int clear = addjob("Clear", "[T=2][TIMEx1]", "[75%T=0]");
  // The first roll is the group's own 75% chance; the second belongs to the surface rule, where
  // only a 1 gives 13 in place of 0.
  seed_where([](retrokit::KoRandom& r) { return roll(r, 100) <= 75 && roll(r, 100) == 1; });
  finish(clear);
  EXPECT_EQ(g->tile[1][3][4], 13);

  // Fault 7 and perk 12: the second roll decides even after the first took the child.
  g->fault[1] = 7;
  g->perk1[1] = 12;
  int child = addjob("Impregnate one of the human slaves", "[TIMEx1]", "[SLAVE]");
  g->pop[1] = 4;
  g->popfree[1] = 4;
  g->maxpop[1] = 10;
  // The first roll would leave no child, the second still yields two, so the population goes from
  // 4 to 6.
  seed_where([](retrokit::KoRandom& r) { return roll(r, 100) <= 5 && roll(r, 100) <= 10; });
  finish(child);
  EXPECT_EQ(g->pop[1], 6);

  // Random lists are drawn after the perk rules: perk 2 never turns the drawn barley.
  g->fault[1] = 0;
  g->perk1[1] = 2;
  int cash = addjob("Forage", "[TIMEx1]", "[RANDOMCASH]");
  // BARLEY is the fourth entry of the cash list. The fault is cleared above so that no earlier
  // rule takes this draw.
  seed_where([](retrokit::KoRandom& r) { return roll(r, 8) == 4; });
  finish(cash);
  EXPECT_EQ(g->hasitem(1, "BARLEY"), 1);
  EXPECT_EQ(g->hasitem(1, "BARREL"), 0);
}

TEST_F(FinishJob, FishBonusTagsAddToTheCatch) {
  int fish = addjob("Fish", "[TIMEx1]", "[R.FISHx2]");
  // The FISH tag is found although another tag stands before it. A roll up to 30 adds one fish to
  // the two caught; the second trip adds only its two, which makes 5.
  g->plotbonus[1] = "[SECx5][FISHx30]";
  seed_where([](retrokit::KoRandom& r) { return roll(r, 100) <= 30; });
  finish(fish);
  EXPECT_EQ(g->hasitem(1, "R.FISH"), 3);
  seed_where([](retrokit::KoRandom& r) { return roll(r, 100) > 30; });
  finish(fish);
  EXPECT_EQ(g->hasitem(1, "R.FISH"), 5);
}

}  // namespace

// Starting a job: energy, the slot it takes, the cell it records, the running time and what
// it consumes.
#include <gtest/gtest.h>

#include "fieldwork/testing/job_fixture.h"

namespace {

// takejob does not call jobqualify, so a test can start a row without first meeting its stage,
// ground or items.
class TakeJob : public JobFixture {};

TEST_F(TakeJob, RecordsTheCellSetsTheTimeAndConsumes) {
  int rocks = addjob("Collect rocks", "[T=3][TIMEx1.5]");
  int knife = addjob("Build a stone knife", "[ROCKx2][TIMEx3]");
  // This row mixes conditions that are skipped, costs that are taken and a negative cost that adds
  // to the store.
  int tower = addjob("Construct a guard tower",
                     "[STAGE=4][T=0][WORKER][COINx100][ENERGYx5][OFFLINE][ROCKxn2][TIMEx0.25]");
  g->additem(1, "ROCK", 5);
  g->gold[1] = 300;

  ASSERT_EQ(g->takejob(1, rocks, 4, 7, 1), 1);
  EXPECT_EQ(g->task[1], rocks);
  EXPECT_EQ(g->taskplot[1], 1);
  EXPECT_EQ(g->taska[1], 4);
  EXPECT_EQ(g->taskb[1], 7);
  EXPECT_EQ(g->taskc[1], 1);
  // TIMEx counts minutes and tasktime seconds: 1.5 * 60 = 90.
  EXPECT_EQ(g->tasktime[1], 90);
  EXPECT_EQ(g->energy[1], 49);

  // Slot 1 still has time left, so the search moves on to slot 2.
  ASSERT_EQ(g->takejob(1, knife, 4, 7, 1), 2);
  EXPECT_EQ(g->taska[2], 0) << "a job without a cell records none";
  EXPECT_EQ(g->tasktime[2], 180);
  EXPECT_EQ(g->hasitem(1, "ROCK"), 3);

  ASSERT_EQ(g->takejob(1, tower, 2, 2, 1), 3);
  EXPECT_EQ(g->popfree[1], 3);
  EXPECT_EQ(g->gold[1], 200);
  // The knife and the tower each took one unit for starting, 49 to 47, and ENERGYx5 comes on top.
  EXPECT_EQ(g->energy[1], 47 - 5);
  EXPECT_EQ(g->hasitem(1, "ROCK"), 5) << "a count after n gives instead of taking";
  EXPECT_EQ(g->items, 1) << "conditions take nothing from the store";
  EXPECT_EQ(g->tasktime[3], 15);
  EXPECT_EQ(g->tasks, 3);
}

TEST_F(TakeJob, ConsumesFromTheLandItIsGiven) {
  int knife = addjob("Build a stone knife", "[ROCKx2][TIMEx3]");
  g->additem(1, "ROCK", 5);
  g->additem(2, "ROCK", 5);
  g->selected = 1;
  // The land argument decides whose store and energy pay, not the selected land.
  ASSERT_NE(g->takejob(2, knife), 0);
  EXPECT_EQ(g->hasitem(2, "ROCK"), 3);
  EXPECT_EQ(g->hasitem(1, "ROCK"), 5);
  EXPECT_EQ(g->energy[2], 49);
}

TEST_F(TakeJob, TakesTheFirstFreeSlotAndClearsItsOldCell) {
  int row = addjob("Chop", "[TIMEx1]");
  for (int s = 1; s <= 5; ++s) running(s, row, 1, 30, 3, 3, 1);
  g->taskvar1[2] = 7;
  g->taskvar3[2] = "old";
  EXPECT_EQ(g->takejob(1, row), 6);
  EXPECT_EQ(g->tasks, 6);
  // A time of 0 is what frees a slot; its other fields may still hold old values, which takejob
  // clears before writing.
  g->tasktime[2] = 0;
  EXPECT_EQ(g->takejob(1, row), 2);
  // The count of tasks is only ever raised to the slot taken, so reusing slot 2 leaves it at 6.
  EXPECT_EQ(g->tasks, 6);
  EXPECT_EQ(g->taska[2], 0);
  EXPECT_EQ(g->taskvar1[2], 0);
  EXPECT_EQ(g->taskvar3[2], "");
}

TEST_F(TakeJob, RefusesWithoutEnergyOrAFreeSlotAndSpendsNothing) {
  int knife = addjob("Build a stone knife", "[ROCKx2][TIMEx3]");
  g->additem(1, "ROCK", 5);
  g->energy[1] = 0;
  // Above 1 the refusal plays no sound, so the spoken line is the last entry in the transcript.
  g->menusettings = 2;
  EXPECT_EQ(g->takejob(1, knife), 0);
  EXPECT_EQ(g.transcript().back(), "SAY 0 Not enough food energy.");
  EXPECT_EQ(g->tasks, 0);
  EXPECT_EQ(g->hasitem(1, "ROCK"), 5);

  g->energy[1] = 1;
  // Each slot the search covers is now busy, and the one unit of energy gets the call past the
  // food check to the slot search.
  for (int s = 1; s <= 9999; ++s) g->tasktime[s] = 10;
  g->tasks = 9999;
  EXPECT_EQ(g->takejob(1, knife), 0);
  EXPECT_EQ(g->energy[1], 1);
  EXPECT_EQ(g->hasitem(1, "ROCK"), 5);

  // The search includes its upper bound, so the last slot can be taken.
  g->tasktime[9999] = 0;
  EXPECT_EQ(g->takejob(1, knife), 9999);
  EXPECT_EQ(g->energy[1], 0);
}

TEST_F(TakeJob, LunchBreakAndToughLoveLengthenTasks) {
  int chickens = addjob("Feed the chickens", "[T=9][CORN][TIMEx5]");
  int sticks = addjob("Collect sticks", "[T=2/4.1/14.3][TIMEx1]");
  g->fault[1] = 6;
  g->takejob(1, chickens, 1, 1, 1);
  g->takejob(1, sticks, 1, 2, 1);
  // 5 * 60 = 300, tripled by fault 6 because the name is on its list. Collecting sticks is not and
  // stays at 60.
  EXPECT_EQ(g->tasktime[1], 900);
  EXPECT_EQ(g->tasktime[2], 60);

  g->fault[1] = 5;
  int extra = 0;
  // The seed is chosen so that the draw adds more than 250 seconds. With a draw of 0 the time
  // would be 60 whether or not fault 5 was applied.
  seed_where([&](retrokit::KoRandom& r) {
    extra = roll(r, 301) - 1;
    return extra > 250;
  });
  g->takejob(1, sticks, 1, 3, 1);
  EXPECT_EQ(g->tasktime[3], 60 + extra);
}

}  // namespace

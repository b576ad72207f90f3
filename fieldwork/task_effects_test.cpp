// HELP and SPEED on every running task of every land at once.
#include <gtest/gtest.h>

#include "fieldwork/testing/job_fixture.h"

namespace {

class Perform : public JobFixture {
 protected:
  Perform() {
    // HELP finds this row by its exact name and does nothing without it; the STAGE group is not
    // tested there.
    addjob("Assisting someone in need", "[STAGE=99]");
    row = addjob("Long job", "[TIMEx10]");
  }
  int row;
};

TEST_F(Perform, HelpHalvesTheLongestTaskOfAnyLand) {
  g->perform("HELP", 0);  // nothing running: nothing to do
  EXPECT_EQ(g->tasks, 0);
  // Slots 2 and 5 tie at 100; only a strictly longer time replaces the pick, so slot 2 is halved.
  running(2, row, 1, 100);
  running(5, row, 2, 100);
  running(6, row, 1, 0);
  g->perform("help", 0);
  EXPECT_EQ(g->tasktime[2], 50);
  EXPECT_EQ(g->tasktime[5], 100);
  EXPECT_EQ(g->tasktime[6], 0);
  EXPECT_EQ(g->task[0], 0) << "no task is started outside the slots";
  // A count of 0 drops the earlier slots from the scan, leaving the one-second task longest.
  g->tasks = 0;
  running(1, row, 1, 1);
  g->perform("HELP", 0);
  EXPECT_EQ(g->tasktime[1], 1) << "a helped task never drops to 0";
}

TEST_F(Perform, SpeedShortensEveryRunningTaskToAtLeastASecond) {
  running(1, row, 1, 30);
  running(2, row, 2, 100);
  running(3, row, 1, 0);
  g->perform("Speed", 60);
  EXPECT_EQ(g->tasktime[1], 1);
  EXPECT_EQ(g->tasktime[2], 40);
  EXPECT_EQ(g->tasktime[3], 0);
  g->perform("FASTER", 60);
  EXPECT_EQ(g->tasktime[2], 40);
}

}  // namespace

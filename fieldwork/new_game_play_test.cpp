// A whole road by ear: a new game, a job started on the storehouse cell, and the clock run
// until the job's report is heard.
#include <gtest/gtest.h>

#include <string>

#include "game/testing/headless_game.h"
#include "retrokit/numbers.h"

TEST(NewGamePlay, AJobStartedOnTheFirstLandFinishesAndIsHeard) {
  HeadlessGame g;
  g->jobslist();
  g->rng.set_state(654321);
  g->startusout();
  ASSERT_GT(g->list2.listcount(), 0) << "no job can start on the storehouse cell";
  const auto row = retrokit::val(g->list2.list(0));
  ASSERT_GT(g->popfree[1], 0);
  g->popfree[1] -= 1;  // the menu takes a free worker before it starts the job
  const int slot = g->takejob(1, row, 5, 5, 1);
  ASSERT_GT(slot, 0);
  const auto seconds = g->tasktime[slot].whole_value();
  ASSERT_GT(seconds, 0);
  g.transcript().clear();
  for (std::int64_t s = 1; s < seconds; ++s) g->timer1_timer();
  EXPECT_EQ(g->tasktime[slot], 1);
  g->timer1_timer();
  EXPECT_EQ(g->tasktime[slot], 0);
  bool heard = false;
  for (const std::string& line : g.transcript())
    heard = heard ||
            (line.rfind("SAY 0 ", 0) == 0 && line.find(g->completed[row]) != std::string::npos);
  EXPECT_TRUE(heard) << g->job[row];
  EXPECT_EQ(g->playseconds, seconds);
}

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/testing/headless_game.h"

using retrokit::Num;

namespace {

const char* const kHousing =
    "SAY 0 Your land can not support more humans without more housing.  The kingdom is taking "
    "your extras, but is at least willing to reimburse you with some coins.";

// A running game on land 1 with the catalogue loaded and nothing said yet.
struct RunningGame {
  HeadlessGame g;
  RunningGame() {
    g->jobslist();
    g->startusout();
    g.transcript().clear();
  }
  // Puts a task of job row `row` into slot i of land t with `left` seconds to run.
  void task(int i, int row, int left, int t = 1, int a = 0, int b = 0, int c = 0) {
    g->task[i] = row;
    g->tasktime[i] = left;
    g->taskplot[i] = t;
    g->taska[i] = a;
    g->taskb[i] = b;
    g->taskc[i] = c;
    g->tasks = std::max<Num>(g->tasks, i);
  }
  std::string report(int row) { return "SAY 0 " + g->completed[row]; }
  // What was heard, each report cut to its completion message (what was gained follows it).
  // The spoken lines (the job sounds that come with them left out).
  std::vector<std::string> said() {
    std::vector<std::string> lines;
    for (const std::string& line : g.transcript())
      if (line.rfind("SOUND ", 0) != 0) lines.push_back(line);
    for (std::string& line : lines) {
      for (int row = 1; row <= g->jobs.whole_value(); ++row) {
        const std::string head = report(row);
        if (!g->completed[row].empty() && line.rfind(head, 0) == 0) line = head;
      }
    }
    return lines;
  }
};

}  // namespace

TEST(Tick, WaitsOutTheIntroAndNothingElse) {
  RunningGame r;
  r.task(1, 3, 5);
  r.g->introsound = 1;
  r.g->timer1_timer();
  EXPECT_EQ(r.g->introsound, 0);
  EXPECT_EQ(r.g->playseconds, 0);
  EXPECT_EQ(r.g->tasktime[1], 5);
  r.g->timer1_timer();
  EXPECT_EQ(r.g->playseconds, 1);
  EXPECT_EQ(r.g->tasktime[1], 4);
}

TEST(Tick, WithoutAGameOnlyTheMusicGoesOn) {
  RunningGame r;
  r.task(1, 3, 5);
  r.g->plots = 0;
  r.g->timer1_timer();  // no music player at all
  r.g->music = std::make_unique<MusicPlayer>();
  r.g->music->musicloaded[0] = "menu.mp3";
  r.g->timer1_timer();
  EXPECT_EQ(r.g->tasktime[1], 5);
  EXPECT_EQ(r.g->playseconds, 0);
  EXPECT_EQ(r.g->growthtick, 0);
}

TEST(Tick, CountsTasksDownAndSpeaksTheirReportsInSlotOrder) {
  RunningGame r;
  r.task(1, 5, 2);
  r.task(3, 7, 1);
  r.task(4, 9, 2, /*land*/ 2);
  r.g->timer1_timer();
  EXPECT_EQ(r.said(), std::vector<std::string>{r.report(7)});
  EXPECT_EQ(r.g->tasktime[1], 1);
  EXPECT_EQ(r.g->tasktime[3], 0);
  r.g.transcript().clear();
  r.g->timer1_timer();
  EXPECT_EQ(r.said(), (std::vector<std::string>{r.report(5), r.report(9)}));
  EXPECT_EQ(r.g->playseconds, 2);
  EXPECT_EQ(r.g->growthtick, 2);
}

TEST(Tick, ReadsTheSlotCountOnce) {
  RunningGame r;
  r.task(1, 5, 1);
  r.task(2, 5, 1);
  r.g->tasks = 1;  // slot 2 lies past the count this tick
  r.g->timer1_timer();
  EXPECT_EQ(r.g->tasktime[2], 1);
  EXPECT_EQ(r.said(), std::vector<std::string>{r.report(5)});
}

TEST(Tick, SendsAwayWorkersTheShownLandCannotHouse) {
  RunningGame r;
  r.g->pop[1] = 5;
  r.g->popfree[1] = 2;
  r.task(1, 5, 5);
  r.task(2, 5, 1);
  r.g->timer1_timer();
  // The recount saw both tasks busy; the finish gave one worker back before the check.
  EXPECT_EQ(r.g->pop[1], 2);
  EXPECT_EQ(r.g->popfree[1], 4 - 3);
  EXPECT_EQ(r.g->gold[1], 500 + 90);
  EXPECT_EQ(r.said(), (std::vector<std::string>{r.report(5), kHousing}));
  r.g->timer1_timer();  // the next recount sets idle workers from the tasks
  EXPECT_EQ(r.g->popfree[1], 1);
}

TEST(Tick, HousingIsCheckedOnTheShownLandOnly) {
  RunningGame r;
  r.g->plots = 2;
  r.g->plotowner[2] = 1;
  r.g->pop[2] = 6;
  r.g->maxpop[2] = 2;
  r.task(1, 5, 1, /*land*/ 2);
  r.g->timer1_timer();
  EXPECT_EQ(r.g->pop[2], 6);
  EXPECT_EQ(r.said(), std::vector<std::string>{r.report(5)});
}

TEST(Tick, SavesEverySixHundredTicks) {
  RunningGame r;
  for (int i = 0; i < 599; ++i) r.g->timer1_timer();
  EXPECT_EQ(r.g->autosavetick, 599);
  r.g->timer1_timer();
  EXPECT_EQ(r.g->autosavetick, 0);
  r.g->autosavetick = 700;  // a count found past the mark saves at the next tick
  r.g->timer1_timer();
  EXPECT_EQ(r.g->autosavetick, 0);
}

TEST(Tick, PlayTimeRaisesTheStage) {
  RunningGame r;
  r.g->playseconds = 27000 - 1;
  r.g->timer1_timer();
  EXPECT_EQ(r.g->stage, 2);
  EXPECT_EQ(r.g->laststage, 1);
}

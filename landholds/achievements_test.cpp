// Achievements: what is counted, when a level is reached and how it is announced, heard as the
// player hears it, and levels a saved game may hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "landholds/testing/affairs_game.h"

using retrokit::Num;

namespace {

using Lines = std::vector<std::string>;

// The largest count a table holds, used to show that neither a count nor a threshold runs past it.
const std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

// One call of achievements and what must hold right after it.
struct Step {
  const char* code;
  Num amount;
  Num level_after;
  Num total_after;
  const char* said;  // nullptr: nothing
};

// A run of calls on one game. Its steps must all name the same item, because the item's number is
// taken from the first step alone.
struct Road {
  const char* what;
  Num level;  // the achievement's level and total before the first step
  Num total;
  std::vector<Step> steps;
};

// The threshold is 25 doubled once per level, so level 2 waits for 100. Amounts are floored: 30 +
// 2.7 gives 32, and -1.5 counts as -2, back to 30. Level 58 waits for 25 * 2^58 =
// 7205759403792793600; one more doubling would not fit, so from level 59 on nothing is reached
// even at the largest count.
const std::vector<Road> kRoads = {
    {"the first level at 25, announced once",
     0,
     0,
     {{"APPLE", 10, 0, 10, nullptr},
      {"APPLE", 10, 0, 20, nullptr},
      {"APPLE", 5, 1, 25,
       "New Achievement: Achievement: Apple core level 1.  (Earned by collecting apples)  25 "
       "apples reached."},
      {"APPLE", 5, 1, 30, nullptr}}},
    {"one level a call, even a call that adds nothing",
     0,
     0,
     {{"ROCK", 60, 1, 60,
       "New Achievement: Achievement: Stone collection level 1.  (Earned by collecting rocks)  "
       "25 rocks reached."},
      {"ROCK", 0, 2, 60,
       "New Achievement: Achievement: Stone collection level 2.  (Earned by collecting rocks)  "
       "50 rocks reached."},
      {"ROCK", 0, 2, 60, nullptr}}},
    {"the threshold doubles with each level",
     2,
     99,
     {{"STICK", 1, 3, 100,
       "New Achievement: Achievement: Baby logs level 3.  (Earned by collecting sticks)  100 "
       "sticks reached."}}},
    {"amounts are floored, and a loss lowers the total, never the level",
     1,
     30,
     {{"STICK", 2.7, 1, 32, nullptr}, {"STICK", -1.5, 1, 30, nullptr}}},
    {"a level below 0 from a saved game needs 25",
     -3,
     0,
     {{"STICK", 25, -2, 25,
       "New Achievement: Achievement: Baby logs level -2.  (Earned by collecting sticks)  25 "
       "sticks reached."}}},
    {"the highest level a count can reach",
     58,
     7205759403792793599,
     {{"STICK", 1, 59, 7205759403792793600,
       "New Achievement: Achievement: Baby logs level 59.  (Earned by collecting sticks)  "
       "7205759403792793600 sticks reached."},
      {"STICK", kLargest - 7205759403792793600, 59, kLargest, nullptr}}},
    {"a level from a saved game beyond any count never overflows",
     1000000,
     kLargest - 1,
     {{"STICK", 1, 1000000, kLargest, nullptr}}},
};

}  // namespace

// Places count from 1, and 0 means the item is not counted. The two last places catch an item
// dropped or added anywhere in the list, and the match is by exact case.
TEST(Achievements, NumbersAreTheItemsPlacesExactly) {
  const struct {
    const char* code;
    int number;
  } cases[] = {{"APPLE", 1},      {"WOOL", 136}, {"FUR", 137}, {"COIN", 39},
               {"RANDOMFOOD", 0}, {"apple", 0},  {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(PlotsMixin::_achievement_index(c.code), c.number) << c.code;
}

TEST(Achievements, LevelsAreReachedAndAnnounced) {
  for (const Road& road : kRoads) {
    // A fresh game for each road, so that no count carries over; the steps within a road build on
    // each other.
    AffairsGame a;
    Game& g = *a.g;
    const int k = PlotsMixin::_achievement_index(road.steps.front().code);
    g.achievement[k] = road.level;
    g.achievement2[k] = road.total;
    for (const Step& s : road.steps) {
      g.achievements(1, s.code, s.amount);
      EXPECT_EQ(g.achievement[k], s.level_after) << road.what;
      EXPECT_EQ(g.achievement2[k], s.total_after) << road.what;
      // The lines heard are handed over once, so each step is checked against its own announcement
      // only.
      EXPECT_EQ(a.heard(), s.said ? Lines{std::string("SAY 0 ") + s.said} : Lines{}) << road.what;
    }
  }
}

// Finished tasks count what they yield, on any land; a random pick counts for nothing, nor
// does what it turns into.
TEST(Achievements, EarnedByFinishedTasks) {
  AffairsGame a;
  Game& g = *a.g;
  auto row_of = [&](const std::string& name) {
    for (int r = 1; r <= g.jobs.whole_value(); ++r)
      if (g.job[r] == name) return r;
    return 0;
  };
  // Puts the named job in task slot 1 with one unit of time left, so that a single timer call ends
  // it, and returns only the spoken lines, leaving out sounds.
  auto finish = [&](const std::string& name) {
    g.tasks = 1;
    g.task[1] = row_of(name);
    g.taskplot[1] = 1;
    g.tasktime[1] = 1;
    g.timer1_timer();
    Lines said;
    for (const std::string& line : a.heard())
      if (line.rfind("SAY ", 0) == 0) said.push_back(line);
    return said;
  };
  const int sticks = PlotsMixin::_achievement_index("STICK");
  g.achievement2[sticks] = 23;  // and two or three more from the task
  // 23 and two or three more make 25 or 26: enough for level 1 and far from the 50 of level 2. The
  // line names the threshold, 25, whichever it was.
  Lines said = finish("Collect sticks");
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said[0],
            "SAY 0 New Achievement: Achievement: Baby logs level 1.  (Earned by collecting "
            "sticks)  25 sticks reached.");
  EXPECT_EQ(said[1].rfind("SAY 0 Sticks have been collected.", 0), 0u) << said[1];
  EXPECT_EQ(g.achievement[sticks], 1);

  // One short of the first threshold: if the seeds were counted as any of these, an announcement
  // would join the single line expected below.
  for (const char* code : {"APPLE", "POTATO", "CORN"})
    g.achievement2[PlotsMixin::_achievement_index(code)] = 24;
  // Taken before the task runs, so that the loop below can show that no item's count moved, not
  // just these three.
  const retrokit::NumTable totals = g.achievement2;
  said = finish("Buy random food seeds");
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].rfind("SAY 0 Food seed has been sent", 0), 0u) << said[0];
  for (int k = 1; k <= 137; ++k) EXPECT_EQ(g.achievement2[k], totals[k]) << k;
}

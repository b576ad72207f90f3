// Stages as the one-second tick moves play time on: the exact second each stage begins, the
// story a stage brings and the wait for it, and the stage a saved game's play time gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "landholds/testing/affairs_game.h"

using retrokit::Num;

namespace {

using Lines = std::vector<std::string>;

constexpr int S = 27000;  // seconds of play a stage

struct Rise {
  const char* what;
  Num stage;    // before the tick
  Num seconds;  // play time before the tick, which adds one
  int layer;    // of the board cursor
  Num stage_after;
  Lines heard;
  std::uint64_t waited_s;  // the game stands still this many whole seconds for the story
};

const Lines kNothing = {};
const Lines kStory2 = {"SONG /../menu/story2.mp3 ONCE", "SONG STOP", "SONG surface.mp3"};
const Lines kStory3 = {"SONG /../menu/story3.mp3 ONCE", "SONG STOP", "SONG surface.mp3"};
const Lines kStory4 = {"SONG /../menu/story4.mp3 ONCE", "SONG STOP", "SONG surface.mp3"};

const Rise kRises[] = {
    {"a second short of stage 2", 1, S - 2, 1, 1, kNothing, 0},
    {"stage 2 brings no story", 1, S - 1, 1, 2, kNothing, 0},
    {"stage 3 brings no story", 2, 2 * S - 1, 1, 3, kNothing, 0},
    {"stage 4 plays story 2", 3, 3 * S - 1, 1, 4, kStory2, 2 + 56},
    {"underground the board music follows the layer",
     3,
     3 * S - 1,
     2,
     4,
     {"SONG /../menu/story2.mp3 ONCE", "SONG STOP", "SONG underground.mp3"},
     2 + 56},
    {"stage 5 brings no story", 4, 4 * S - 1, 1, 5, kNothing, 0},
    {"stage 6 plays story 3", 5, 5 * S - 1, 1, 6, kStory3, 2 + 99},
    {"stage 7 plays story 4", 6, 6 * S - 1, 1, 7, kStory4, 2 + 135},
    {"stage 7 is the last", 7, 10000000, 1, 7, kNothing, 0},
    {"a stage beyond the last from a saved game stays", 9, 6 * S, 1, 9, kNothing, 0},
    {"a rise over several story stages plays the highest story alone", 3, 6 * S - 1, 1, 7, kStory4,
     2 + 135},
};

}  // namespace

TEST(Stages, EachRiseOnTheTickWithItsStory) {
  for (const Rise& r : kRises) {
    AffairsGame a;
    a.g->stage = r.stage;
    a.g->laststage = r.stage;
    a.g->playseconds = r.seconds;
    a.g->selectedc = r.layer;
    const std::uint64_t start = a.now_ms();
    a.g->timer1_timer();
    EXPECT_EQ(a.g->stage, r.stage_after) << r.what;
    EXPECT_EQ(a.g->laststage, r.stage) << r.what;
    EXPECT_EQ(a.heard(), r.heard) << r.what;
    EXPECT_EQ((a.now_ms() - start) / 1000, r.waited_s) << r.what;
    EXPECT_EQ(a.g->introsound, 0) << r.what;
  }
}

// The story plays inside the tick: the tasks wait for it and finish after it, and a key that
// skips it, pressed during the pause before it, ends the wait as soon as it begins.
TEST(Stages, TheTickGoesOnAfterTheStoryAKeySkips) {
  AffairsGame a;
  Game& g = *a.g;
  g.stage = 3;
  g.laststage = 3;
  g.playseconds = 3 * S - 1;
  const int row = 3;  // Collect tall grass
  ASSERT_EQ(g.job[row], "Collect tall grass");
  g.tasks = 1;
  g.task[1] = row;
  g.taskplot[1] = 1;
  g.tasktime[1] = 1;
  a.g.host.key_at(SDLK_ESCAPE, a.now_ms() + 500);
  const std::uint64_t start = a.now_ms();
  g.timer1_timer();
  EXPECT_LT(a.now_ms() - start, 2100u);
  const Lines heard = a.heard();
  ASSERT_GE(heard.size(), 3u);
  EXPECT_EQ(Lines(heard.begin(), heard.begin() + 3), kStory2);
  const std::string report = "SAY 0 " + g.completed[row];
  EXPECT_TRUE(std::any_of(heard.begin() + 3, heard.end(), [&](const std::string& line) {
    return line.rfind(report, 0) == 0;
  })) << "the task's report follows the story";
  // The key was the story's, and the board never hears it.
  EXPECT_TRUE(a.g.host.queue.empty());
}

TEST(Stages, StoriesOpenAtTheirStages) {
  const struct {
    Num stage;
    int stories;
  } cases[] = {{0, 1}, {1, 1}, {3, 1}, {4, 2}, {4.9, 2}, {5, 2}, {6, 3}, {7, 4}, {9, 4}};
  AffairsGame a;
  for (const auto& c : cases) {
    a.g->stage = c.stage;
    EXPECT_EQ(a.g->stories_unlocked(), c.stories) << c.stage.dbl();
  }
}

// A saved game that holds its stage but no play time starts the stage over; the next tick
// finds the same stage and plays nothing.
TEST(Stages, PlayTimeSeededFromAStage) {
  const struct {
    Num stage;
    Num seconds;
  } odd[] = {{-2, 0}, {0, 0}, {12, 6 * S}, {3.7, 2 * S}};
  for (const auto& c : odd) EXPECT_EQ(PlotsMixin::stage_seed_seconds(c.stage), c.seconds);
  for (int n = 1; n <= 7; ++n) {
    AffairsGame a;
    a.g->playseconds = PlotsMixin::stage_seed_seconds(n);
    EXPECT_EQ(a.g->playseconds, (n - 1) * S);
    a.g->stage = n;
    a.g->laststage = n;
    a.g->timer1_timer();
    EXPECT_EQ(a.g->stage, n);
    EXPECT_EQ(a.heard(), kNothing) << n;
  }
}

// The stages of play time: one every 27,000 seconds, and the story a new stage brings.
#include <algorithm>
#include <array>

#include "game/game.h"
#include "retrokit/numbers.h"
#include "retrokit/text.h"

namespace {

using retrokit::Num;

constexpr int LAST_STAGE = 7;

// The stages that bring a story, highest first: a rise that crosses several of them plays the
// highest one's story alone. The wait is the track's length in seconds.
struct StageStory {
  int stage;
  int story;
  int wait_seconds;
};
constexpr std::array<StageStory, 3> STAGE_STORIES = {{
    {7, 4, 135},
    {6, 3, 99},
    {4, 2, 56},
}};

}  // namespace

void PlotsMixin::update_stage() {
  Game& g = self();
  g.laststage = g.stage;
  const Num reached =
      std::min(Num(1) + retrokit::vint(playseconds / Num(STAGE_SECONDS)), Num(LAST_STAGE));
  // A stage beyond the last, as a loaded game may hold, stays: the stage never falls.
  if (reached > g.stage) g.stage = reached;
  if (g.stage > g.laststage) stage_show();
}

// Runs inside the tick, and neither the pause nor the story's wait lets the tick fire: play
// time, tasks and the rivals stand still until the story has been heard or skipped.
void PlotsMixin::stage_show() {
  Game& g = self();
  for (const StageStory& s : STAGE_STORIES) {
    if (!(g.stage >= s.stage && g.laststage < s.stage)) continue;
    g.hold(2);
    g.newsong(retrokit::cat("/../menu/story", s.story, ".mp3"), 100);
    g.introsound = s.wait_seconds;
    g._wait_intro();
    g.newsong(g.selectedc == 2 ? "underground.mp3" : "surface.mp3");
    return;
  }
}

Num PlotsMixin::stage_seed_seconds(const Num& stage) {
  const Num s = std::clamp(retrokit::vint(stage), Num(1), Num(LAST_STAGE));
  return (s - 1) * Num(STAGE_SECONDS);
}

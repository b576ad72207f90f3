#include <exception>

#include "game/game.h"
#include "retrokit/numbers.h"
#include "retrokit/text.h"

namespace {

using retrokit::Num;

constexpr int kAutosaveTicks = 600;
constexpr int kCoinsPerWorkerSentAway = 30;

}  // namespace

void SimMixin::timer1_timer() {
  Game& g = self();
  // While the title or a story plays, the clock only waits it out.
  if (g.introsound > 0) {
    g.introsound -= 1;
    return;
  }
  // Music is a comfort, not a rule of the game: a missing player or track never stops a tick.
  if (g.music && !g.music->musicloaded.empty() && !g.music->musicloaded[0].empty()) {
    try {
      g.mp3loop(0);
    } catch (const std::exception&) {
    }
  }
  if (g.plots == 0) return;

  g.recompute_popfree(g.selected);
  g.playseconds += 1;
  g.update_stage();
  g.ai_tick();
  g.autosavetick += 1;
  if (g.autosavetick >= kAutosaveTicks) {
    g.autosavetick = 0;
    g.autosave();
  }

  const std::int64_t last = g.tasks.whole_value();
  for (std::int64_t i = 1; i <= last; ++i) {
    if (!(g.tasktime[i] > 0)) continue;
    g.tasktime[i] = g.tasktime[i] - 1;
    const Num t = g.tasktime[i];
    // A cue every four seconds for the task under the cursor, whatever land it is on.
    const Num quarter = (t + Num(2)) / Num(4);
    if (quarter == retrokit::vint(quarter) && g.taska[i] == g.selecteda &&
        g.taskb[i] == g.selectedb && g.taskc[i] == g.selectedc) {
      try {
        g.makesound(retrokit::cat(g.app, "/sounds/terrain/active.wav"));
      } catch (const std::exception&) {
      }
    }
    if (t != 0) continue;
    const std::string report = g.finishjob(i);
    g.sayit(report);
    // The shown land cannot keep more workers than it houses; the kingdom pays for the rest.
    const Num shown = g.selected;
    if (g.pop[shown] > g.maxpop[shown]) {
      const Num excess = g.pop[shown] - g.maxpop[shown];
      g.pop[shown] = g.maxpop[shown];
      g.popfree[shown] -= excess;
      g.additem(shown, "COIN", Num(kCoinsPerWorkerSentAway) * excess);
      g.sayit(
          "Your land can not support more humans without more housing.  The kingdom is taking "
          "your extras, but is at least willing to reimburse you with some coins.");
    }
  }
  g.drawtasks();
  g.tick_growth();
}

// HELP and SPEED applied at once to the running tasks of every land.
#include "game/game.h"
#include "retrokit/text.h"

using retrokit::Num;

void SimMixin::perform(const std::string& tempm2, const Num& temp) {
  Game& g = self();
  std::string effect = retrokit::ucase(tempm2);
  std::int64_t tasks = g.tasks.whole_value();
  if (effect == "HELP") {
    std::int64_t most = 0;
    Num maxtime = 0;
    for (std::int64_t i = 1; i <= tasks; ++i) {
      if (g.tasktime[i] > 0 && g.tasktime[i] > maxtime) {
        most = i;
        maxtime = g.tasktime[i];
      }
    }
    if (most == 0) return;
    std::int64_t jobs = g.jobs.whole_value();
    for (std::int64_t j = 1; j <= jobs; ++j) {
      if (g.job[j] == "Assisting someone in need") {
        // The helper has no slot of its own here. The helped task keeps at least a second:
        // a task cut to 0 would count as free and never finish.
        Num half = retrokit::vint(maxtime / 2);
        g.tasktime[most] = half < 1 ? Num(1) : half;
        return;
      }
    }
    return;
  }
  if (effect == "SPEED") {
    for (std::int64_t i = 1; i <= tasks; ++i) {
      if (g.tasktime[i] > 0) {
        g.tasktime[i] -= temp;
        if (g.tasktime[i] < 1) g.tasktime[i] = 1;
      }
    }
  }
}

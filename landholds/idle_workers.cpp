#include "game/game.h"

void PlotsMixin::recompute_popfree(const Num& t) {
  Game& g = self();
  std::int64_t busy = 0;
  const std::int64_t last = g.tasks.whole_value();
  for (std::int64_t i = 1; i <= last; ++i) {
    if (g.taskplot[i] != t || !(g.tasktime[i] > 0)) continue;
    const std::string& name = g.job[g.task[i]];
    // Pikemen and knights go out on their own; every other task holds one worker.
    if (name != "Send a pikeman to rob your rivals" && name != "Send a knight to rob your rivals")
      ++busy;
  }
  Num idle_count = g.pop[t] - Num(busy);
  if (idle_count < 0) idle_count = 0;
  if (g.popfree[t] != idle_count) g.popfree[t] = idle_count;
}

// The ends of the special tasks that land affairs start: raids, carts and settling. Raids and
// new lands are not built yet: a raid only gives its completion text, a settling task
// founds nothing, and a cart brings its worker home.
#include "game/game.h"

std::string PlotsMixin::attack_complete(const retrokit::Num& t) {
  Game& g = self();
  return g.completed[g.task[t]];
}

std::string PlotsMixin::cart_complete(const retrokit::Num& t) {
  Game& g = self();
  g.popfree[g.taskplot[t]] += 1;
  return g.completed[g.task[t]];
}

void PlotsMixin::settle_complete(const retrokit::Num&) {}

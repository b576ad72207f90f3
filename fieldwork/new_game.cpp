#include "game/game.h"

retrokit::Num SimMixin::newplot(const retrokit::Num& tempa, const retrokit::Num& tempprotected,
                                const retrokit::Num& tempplayer) {
  PlotsMixin::LandRecipe recipe;
  recipe.first_land = true;
  recipe.pa = tempa;
  recipe.protected_ = tempprotected;
  recipe.owner = tempplayer;
  return self()._generate_land(recipe);
}

void SimMixin::startusout() {
  Game& g = self();
  g.plots = 0;
  g.playseconds = 0;
  g.autosavetick = 0;
  g.stage = 1;
  g.laststage = 1;
  g.items = 0;
  // Nothing of a closed game may reach the new one: its running tasks would finish on the new
  // game's lands, and land 1 would keep the old bonus tags, since the first land leaves them.
  const std::int64_t last = g.tasks.whole_value();
  for (std::int64_t i = 1; i <= last; ++i) {
    g.task[i] = 0;
    g.tasktime[i] = 0;
    g.taskplot[i] = 0;
    _clear_task_extras(i);
  }
  g.tasks = 0;
  g.plotbonus[1] = "";
  // A rival's listing names its land by number, which the new game gives to someone else.
  g.clear_rival_sales();

  g.selected = g.newplot(1, 1);
  g.selecteda = 5;
  g.selectedb = 5;
  g.selectedc = 1;
  const retrokit::Num land = g.selected;
  g.pop[land] = 2;
  g.maxpop[land] = 2;
  g.popfree[land] = g.pop[land];
  g.plotowner[land] = 1;
  g.energy[land] = 150;
  g.lands = 0;
  g.players = 1;
  g.gold[g.players] = 500;
  g.ensure_plot_names();
  g.showitems(g.selected);
  g.listjobs();
  g.assign_new_quests();
}

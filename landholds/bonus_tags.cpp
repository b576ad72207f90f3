// The bonus tags of a land ("[FISHx30][SECx60]"): quest rewards add them or raise them, and
// finishing tasks read them for extra fish and ore and for coins back on new workers.
#include <algorithm>

#include "game/game.h"
#include "landholds/bonus_grid.h"
#include "retrokit/text.h"

void PlotsMixin::_bump(const Num& t, const std::string& tag, int step, int first) {
  std::string& tags = plotbonus[t];
  const std::string opening = "[" + tag + "x";
  if (retrokit::instr(tags, opening) == 0) {
    tags += retrokit::cat(opening, first, "]");
    return;
  }
  bonusgrid::each_value(tags, opening, step, [&](int v) {
    tags = retrokit::replace(tags, retrokit::cat(opening, v, "]"),
                             retrokit::cat(opening, v + first, "]"));
    return false;  // only the lowest value found grows
  });
}

retrokit::Num PlotsMixin::bonus_extra_yield(const retrokit::Num& t, const std::string& tag,
                                            const retrokit::Num& temp) {
  Game& g = self();
  const std::string tags = plotbonus[g.taskplot[t]];
  retrokit::Num count = temp;
  bonusgrid::each_value(tags, tag, 5, [&](int v) {
    if (retrokit::vint(g.rnd() * 100) + 1 <= v) count += 1;
    return true;
  });
  return count;
}

void PlotsMixin::bonus_camp_gold(const retrokit::Num& t) {
  Game& g = self();
  const std::string& name = g.job[g.task[t]];
  const retrokit::Num land = g.taskplot[t];
  const std::string tags = plotbonus[land];
  bonusgrid::each_value(tags, "[CAMPx", 5, [&](int v) {
    int coins = v;
    if (name == "Buy a new human worker") coins = std::min(coins, 300);
    if (name == "Impregnate one of the human slaves") coins = std::min(coins, 30);
    g.gold[g.plotowner[land]] += coins;
    return true;
  });
}

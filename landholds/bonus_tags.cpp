// The bonus tags of a land ("[FISHx30]", "[CAMPx20]", ...) as finished tasks use them, and
// the quest rewards that would add them.
#include <algorithm>

#include "game/game.h"
#include "retrokit/text.h"

namespace {

// Every multiple v of 5 from 5 to 5000 whose tag + v + "]" stands among the tags.
template <typename F>
void each_tag_value(const std::string& tags, const std::string& tag, F f) {
  if (tags.find(tag) == std::string::npos) return;
  for (int v = 5; v <= 5000; v += 5) {
    if (tags.find(tag + std::to_string(v) + "]") != std::string::npos) f(v);
  }
}

}  // namespace

retrokit::Num PlotsMixin::bonus_extra_yield(const retrokit::Num& t, const std::string& tag,
                                            const retrokit::Num& temp) {
  Game& g = self();
  retrokit::Num count = temp;
  each_tag_value(g.plotbonus[g.taskplot[t]], tag, [&](int v) {
    if (retrokit::vint(g.rnd() * 100) + 1 <= v) count += 1;
  });
  return count;
}

void PlotsMixin::bonus_camp_gold(const retrokit::Num& t) {
  Game& g = self();
  const std::string& name = g.job[g.task[t]];
  const retrokit::Num land = g.taskplot[t];
  each_tag_value(g.plotbonus[land], "[CAMPx", [&](int v) {
    int coins = v;
    if (name == "Buy a new human worker") coins = std::min(coins, 300);
    if (name == "Impregnate one of the human slaves") coins = std::min(coins, 30);
    g.gold[g.plotowner[land]] += coins;
  });
}

void PlotsMixin::quest_additem(const retrokit::Num&, const std::string&, const retrokit::Num&) {}

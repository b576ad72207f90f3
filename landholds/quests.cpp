#include "game/game.h"
#include "retrokit/numbers.h"
#include "retrokit/text.h"

std::string PlotsMixin::newquest(const Num& z) {
  Game& g = self();
  std::vector<std::int64_t> candidates;
  for (std::int64_t i = 1; i <= g.jobs.whole_value(); ++i)
    if (retrokit::left(g.job[i], 6) == "Quest:") candidates.push_back(i);
  if (candidates.empty()) return "";
  for (int tries = 1; tries <= 9999; ++tries) {
    const Num pick =
        retrokit::vint(Num(g.rnd()) * Num(static_cast<std::int64_t>(candidates.size())));
    const std::int64_t row = candidates[pick.whole_value()];
    const std::string& name = g.job[row];
    if (name == quest[z][1] || name == quest[z][2] || name == quest[z][3]) continue;
    if (g.stagecheck(row) == 0) continue;
    return name;
  }
  return g.job[candidates.front()];
}

void PlotsMixin::assign_new_quests(const Num& player) {
  _ensure_plot_arrays();
  for (int k = 1; k <= 3; ++k) quest[player][k] = newquest(player);
}

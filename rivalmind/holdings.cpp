// What a rival holds: its lands, the buildings on them, its workers and those no task binds.
// Every call reads the land tables afresh.
#include "game/game.h"
#include "retrokit/numbers.h"
#include "rivalmind/rival_tables.h"

std::vector<retrokit::Num> AIMixin::_ai_plots(const Rival& r) const {
  const Game& g = self();
  std::vector<Num> lands;
  for (Num p = 1; p <= g.plots; p += 1) {
    if (g.plotowner[p] == r.pid) lands.push_back(p);
  }
  return lands;
}

retrokit::Num AIMixin::_ai_buildings(const Rival& r) const {
  const Game& g = self();
  Num count = 0;
  for (const Num& p : _ai_plots(r)) {
    for (int a = 1; a <= 10; ++a) {
      for (int b = 1; b <= 10; ++b) {
        if (rivaltables::is_building_tile(retrokit::vint(g.tile[p][a][b]))) count += 1;
      }
    }
  }
  return count;
}

retrokit::Num AIMixin::_ai_workers(const Rival& r) const {
  const Game& g = self();
  Num workers = 0;
  for (const Num& p : _ai_plots(r)) workers += g.pop[p];
  return workers;
}

retrokit::Num AIMixin::_ai_popfree(const Rival& r) const {
  return _ai_workers(r) - Num(static_cast<std::int64_t>(r.tasks.size()));
}

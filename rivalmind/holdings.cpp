// What a rival holds: its lands, the buildings on them, its workers and those no task binds.
// Every call reads the land tables afresh.
#include "game/game.h"
#include "retrokit/numbers.h"
#include "rivalmind/land_measures.h"
#include "rivalmind/rival_tables.h"

namespace {

using retrokit::Num;

// Owner numbers are whole but for a damaged saved game; the turn asks this many times a land.
bool same_number(const Num& x, const Num& y) {
  if (x.is_whole() && y.is_whole()) return x.raw_int() == y.raw_int();
  return x == y;
}

}  // namespace

std::vector<retrokit::Num> AIMixin::_ai_plots(const Rival& r) const {
  const Game& g = self();
  std::vector<Num> lands;
  const std::int64_t last = retrokit::vint(g.plots).whole_value();
  if (last < 1) return lands;
  (void)g.plotowner[last];  // lands past the table are an error, as a land by land read
  auto owner = g.plotowner.begin();
  for (std::int64_t p = 1; p <= last; ++p) {
    if (same_number(owner[p], r.pid)) lands.push_back(p);
  }
  return lands;
}

retrokit::Num AIMixin::_ai_buildings(const Rival& r) const {
  const Game& g = self();
  Num count = 0;
  for (const Num& p : _ai_plots(r)) {
    for (int a = 1; a <= 10; ++a) {
      for (int b = 1; b <= 10; ++b) {
        if (rivaltables::is_building_tile(rivalland::tile_kind(g.tile[p][a][b]))) count += 1;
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

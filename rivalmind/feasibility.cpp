// Whether a rival can start a job on one of its lands now, and on which cell: the land's food
// energy, the goods the job consumes, and the first free cell that meets its tile conditions.
//
// Least form: every job counts as one that yields no food (the stricter energy gate), and no
// goods are held back for a building project; the raid step, its one caller here, asks only
// for the raid jobs, which yield no food.
#include <algorithm>
#include <set>
#include <tuple>

#include "fieldwork/bracket_walk.h"
#include "game/game.h"
#include "retrokit/numbers.h"
#include "retrokit/text.h"

namespace {

using fieldwork::starts_with;
using retrokit::Num;

// Energy a land keeps after a start, and after an "ENERGYx" group.
constexpr int kEnergyKept = 3;

// A code rounded to one decimal place, as cell codes are compared.
Num tenths(double v) {
  return retrokit::vround(Num(v + 0.0001), 1);
}

}  // namespace

bool AIMixin::_ai_spec_match(const Num& value, const std::string& spec) {
  const Num code = tenths(value.dbl());
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = spec.find('/', start);
    const std::string part = spec.substr(start, slash - start);
    if (retrokit::isnumeric(part) && retrokit::vround(retrokit::val(part), 1) == code) {
      return true;
    }
    if (slash == std::string::npos) return false;
    start = slash + 1;
  }
}

bool AIMixin::_ai_has_tile(const Num& plot, const Num& tv) const {
  const Game& g = self();
  for (int a = 1; a <= 10; ++a) {
    for (int b = 1; b <= 10; ++b) {
      if (retrokit::vint(g.tile[plot][a][b]) == tv) return true;
    }
  }
  return false;
}

std::optional<std::pair<int, int>> AIMixin::_ai_can_do(Rival& r, const Num& plot, const Num& j) {
  Game& g = self();
  if (g.energy[plot] - 1 < kEnergyKept) return std::nullopt;
  std::optional<std::string> surface;
  std::optional<std::string> underground;
  std::string rest = g.requires[j];
  while (!rest.empty()) {
    const std::string group = fieldwork::take_group(rest);
    if (starts_with(group, "T=")) {
      surface = group.substr(2);
    } else if (starts_with(group, "D=")) {
      underground = group.substr(2);
    } else if (group == "ONLINE") {
      return std::nullopt;
    } else if (starts_with(group, "ENERGYx")) {
      if (g.energy[plot] - retrokit::vint(retrokit::val(group.substr(7))) < kEnergyKept) {
        return std::nullopt;
      }
    } else if (starts_with(group, "TIMEx") || starts_with(group, "ENERGY") ||
               starts_with(group, "STAGE=")) {
      // Not a requirement of the land.
    } else if (group == "OFFLINE" || group == "POPROOM" || group == "WORKER") {
      if (g.hasitem(plot, group) < 1) return std::nullopt;
    } else {
      std::string code = group;
      Num count = 1;
      const std::size_t x = group.find('x');
      if (x != std::string::npos && group.find('-', x) == std::string::npos) {
        code = group.substr(0, x);
        count = std::max(Num(1), retrokit::vint(retrokit::val(group.substr(x + 1))));
      }
      if (g.hasitem(plot, code) < count) return std::nullopt;
    }
  }
  if (!surface && !underground) return std::pair{0, 0};

  std::set<std::tuple<double, double, double>> busy;
  for (const RivalTask& t : r.tasks) busy.emplace(t.plot.dbl(), t.a.dbl(), t.b.dbl());
  for (int a = 1; a <= 10; ++a) {
    for (int b = 1; b <= 10; ++b) {
      if (busy.count({plot.dbl(), a, b}) != 0) continue;
      if (surface && !_ai_spec_match(g.tile[plot][a][b], *surface)) continue;
      if (underground && !_ai_spec_match(g.dirt[plot][a][b], *underground)) continue;
      return std::pair{a, b};
    }
  }
  return std::nullopt;
}

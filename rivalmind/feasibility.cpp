// Whether a rival can start a job on one of its lands now, and on which cell: the land's food
// energy, the job's tests and goods (less what the building project holds back, unless the
// job brings food), then the first free cell, column by column, that meets its cell
// conditions. Cell codes are compared to one decimal place.
#include <array>

#include "game/game.h"
#include "retrokit/numbers.h"
#include "rivalmind/task_checks.h"

namespace {

using retrokit::Num;
using rivaljobs::CellCondition;

// A food job may use a land's last unit of energy, as the player's jobs may, so a land too
// poor to buy food can still work for it; any other job keeps 3.
constexpr int kEnergyKeptByFood = 0;
constexpr int kEnergyKept = 3;

bool matches(const Num& code, const CellCondition& condition) {
  const double rounded = rivaljobs::rounded_tenth(code.dbl());
  for (double part : condition.rounded) {
    if (part == rounded) return true;
  }
  return false;
}

Num held_back(const ReservedItems& reserved, const std::string& code) {
  for (const auto& [reserved_code, count] : reserved) {
    if (reserved_code == code) return count;
  }
  return 0;
}

}  // namespace

retrokit::Num AIMixin::_ai_held(const Num& plot, const std::string& code) {
  if (!_ai_land_goods_until_rival_buys) return self().hasitem(plot, code);
  rivaljobs::ItemNeed item;
  item.code = code;
  item.good = _ai_job_readings_until_texts_change.good(code);
  return _ai_held(plot, item);
}

retrokit::Num AIMixin::_ai_held(const Num& plot, const rivaljobs::ItemNeed& item) {
  if (!_ai_land_goods_until_rival_buys) return self().hasitem(plot, item.code);
  const std::int64_t land = plot.whole_value();
  if (const Num* held = _ai_land_goods_until_rival_buys->find(land, item.good)) return *held;
  const Num held = self().hasitem(plot, item.code);
  _ai_land_goods_until_rival_buys->keep(land, item.good, held);
  return held;
}

bool AIMixin::_ai_cell_match(const Num& value, const std::string& codes) {
  return matches(value, rivaljobs::read_cell_condition(codes));
}

std::optional<RivalCell> AIMixin::_ai_can_do(Rival& r, const Num& plot, const Num& j) {
  Game& g = self();
  const double yield = _ai_food_yield(j);
  const bool food_job = yield > 0;
  const Num energy = g.energy[plot];
  if (energy - Num(1) < Num(food_job ? kEnergyKeptByFood : kEnergyKept)) return std::nullopt;

  const rivaljobs::Requirements& needs =
      _ai_job_readings_until_texts_change.requirements(g, j.whole_value());
  if (needs.online) return std::nullopt;
  for (const Num& n : needs.energy_needs) {
    if (energy - n < Num(kEnergyKept)) return std::nullopt;
  }
  for (const rivaljobs::ItemNeed& word : needs.test_words) {
    if (_ai_held(plot, word) < 1) return std::nullopt;
  }
  for (const rivaljobs::ItemNeed& item : needs.items) {
    Num held = _ai_held(plot, item);
    if (!food_job) held -= held_back(_ai_reserved, item.code);
    if (held < item.count) return std::nullopt;
  }
  if (!needs.surface && !needs.underground) return RivalCell{0, 0};

  // The rival's own tasks on this land hold their cells, whatever layer they work.
  std::array<std::array<bool, 11>, 11> busy{};
  for (const RivalTask& t : r.tasks) {
    if (t.plot == plot && rivalchecks::on_board(t.a, t.b)) {
      busy[t.a.whole_value()][t.b.whole_value()] = true;
    }
  }
  const auto& surface = g.tile[plot];
  const auto& underground = g.dirt[plot];
  for (int a = 1; a <= 10; ++a) {
    for (int b = 1; b <= 10; ++b) {
      if (busy[a][b]) continue;
      if (needs.surface && !matches(surface[a][b], *needs.surface)) continue;
      if (needs.underground && !matches(underground[a][b], *needs.underground)) continue;
      return RivalCell{a, b};
    }
  }
  return std::nullopt;
}

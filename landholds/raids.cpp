// A raid reaching its target: the unit visits random surface cells of the raided land, robbing
// goods or laying cells waste, until the land's defences kill, capture or turn it back, and
// both owners learn the outcome. The raider's message always comes before the defender's.
#include <algorithm>
#include <iterator>
#include <vector>

#include "game/game.h"
#include "landholds/draws.h"
#include "landholds/raid_units.h"
#include "retrokit/numbers.h"
#include "retrokit/text.h"

using retrokit::cat;
using retrokit::Num;

namespace {

constexpr int GUARD_TOWER = 43;
constexpr int WALLS = 44;
constexpr int CASTLE = 46;
constexpr int PIKEMAN_CAMP = 49;
constexpr int KNIGHT_CAMP = 50;
constexpr int WASTELAND = 13;
constexpr int STORAGE_CACHE = 18;  // underground; each one keeps a unit of every type from robbers
constexpr int TAKE = 5;

// The kinds of cell a saboteur lays waste: open ground, trees, orchards, mines, hives, cotton,
// hemp, olives and the field crops; and farmland (code 6), though none of its later stages.
constexpr std::int64_t WASTED_KINDS[] = {0, 2, 4, 5, 7, 10, 11, 14, 16, 17, 18, 19, 20, 21};

bool lays_waste(const Num& code) {
  if (code == 6) return true;
  const std::int64_t kind = landdraw::kind(code);
  return std::find(std::begin(WASTED_KINDS), std::end(WASTED_KINDS), kind) !=
         std::end(WASTED_KINDS);
}

int storage_caches(const Game& g, const Num& t) {
  int n = 0;
  for (int x = 1; x <= 10; ++x) {
    for (int y = 1; y <= 10; ++y) n += g.dirt[t][x][y] == STORAGE_CACHE;
  }
  return n;
}

// "a." / "a, and b." / "a, b, and c."
std::string stolen_list(const std::vector<std::string>& pieces) {
  std::string text;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += i + 1 == pieces.size() ? ", and " : ", ";
    text += pieces[i];
  }
  return text + ".";
}

std::string summary(bool saboteur, int count, const std::vector<std::string>& pieces) {
  if (saboteur) {
    if (count == 0) return "No tile was destroyed.";
    if (count == 1) return "A tile was destroyed.";
    return cat(count, " tiles were destroyed.");
  }
  if (count == 0) return "No items were stolen.";
  if (count == 1) return cat("Only 1 item type was stolen.  ", stolen_list(pieces));
  return cat(count, " item types were stolen.  ", stolen_list(pieces));
}

}  // namespace

void PlotsMixin::_atk_say(const Num& owner, const std::string& msg) {
  Game& g = self();
  if (owner == 1) g.sayit(msg);
  g.intoreview(msg);
}

void PlotsMixin::attackland(const Num& t, const Num& t2, const Num& temptype) {
  _ensure_plot_arrays();
  Game& g = self();
  const raidunits::Unit* unit = raidunits::unit_of(retrokit::vint(temptype).whole_value());
  if (unit == nullptr) return;
  if (t < 1 || t > g.plots || t2 < 1 || t2 > g.plots) return;

  const Num raider = g.plotowner[t2];
  const Num defender = g.plotowner[t];
  const std::string sender = g.player[raider];
  const std::string name = unit->name;
  const bool saboteur = unit->type == 4;
  int count = 0;
  std::vector<std::string> pieces;
  // The goods worth taking, gathered once in store order: a type can be robbed again, its
  // amount read anew. They are kept by code, not by row: a theft that gives the raider a type
  // it did not hold inserts a row into the sorted store and moves every row after it.
  std::vector<std::string> goods;
  for (std::int64_t j = 1; j <= g.items.whole_value(); ++j) {
    if (g.itemat[j] == t && g.amount[j] > 0 && g.item[j] != "PIKEMAN" && g.item[j] != "KNIGHT")
      goods.push_back(g.item[j]);
  }

  auto tell = [&](const std::string& to_raider, const std::string& to_defender) {
    _atk_say(raider, to_raider);
    _atk_say(defender, to_defender);
  };
  auto unit_dies = [&] {
    for (const char* lost : unit->lost) {
      if (lost != nullptr) g.additem(t2, lost, -1);
    }
  };
  auto rob = [&] {
    const Num pick = landdraw::below(g, static_cast<std::int64_t>(goods.size()));
    const std::string code = goods.at(static_cast<std::size_t>(pick.whole_value()));
    Num take = TAKE;
    if (g.fault[defender] == 9) take = 6 + landdraw::below(g, 2);
    const Num held = g.hasitem(t, code);
    if (held < take) take = held;
    const int kept = storage_caches(g, t);
    if (held - take < kept) take = held - kept;
    if (!(take > 0)) return;
    ++count;
    pieces.push_back(cat(take, " ", g.itemname(code, take)));
    g.additem(t, code, -take);
    g.additem(t2, code, take);
  };

  for (int probe = 1; probe <= unit->probes; ++probe) {
    const int x = landdraw::coordinate(g);
    const int y = landdraw::coordinate(g);
    Num& cell = g.tile[t][x][y];
    const Num code = cell;
    const std::int64_t kind = landdraw::kind(code);
    if (saboteur && lays_waste(code)) {
      ++count;
      cell = WASTELAND;
    }
    if (!saboteur && kind >= 0 && kind <= 3) continue;
    if (code == GUARD_TOWER) {
      unit_dies();
      tell(cat("Your ", name, " was killed by an enemy guard tower."),
           cat("Your guard tower has killed an enemy ", name, ", sent by ", sender, "."));
      return;
    }
    if (code == WALLS) {
      tell(cat("Your ", name, " was repelled by stone walls."),
           cat("Your walls have repelled an enemy ", name, ", sent by ", sender, "."));
      break;
    }
    if (code == CASTLE) {
      unit_dies();
      for (const char* gained : unit->captured) g.additem(t, gained, 1);
      tell(cat("Your ", name, " was captured and killed by an enemy castle."),
           cat("Your castle has captured and killed an enemy ", name, ", sent by ", sender, "."));
      return;
    }
    if (saboteur) continue;
    if (code == PIKEMAN_CAMP || code == KNIGHT_CAMP) {
      const char* camp = code == PIKEMAN_CAMP ? "pikeman camp" : "knight camp";
      unit_dies();
      tell(cat("Your ", name, " was killed by an enemy ", camp, "."),
           cat("Your ", camp, " has killed an enemy ", name, ", sent by ", sender, "."));
      return;
    }
    if (!goods.empty()) rob();
  }

  const std::string outcome = summary(saboteur, count, pieces);
  tell(outcome, cat("Rival vassal ", sender, " sent a ", name, " to ", unit->verb, ".  ", outcome));
  if (defender == 1) g.redraw_soon();
}

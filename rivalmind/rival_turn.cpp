// The rivals' share of the one-second tick. Each rival counts its tasks down and finishes
// those that run out; every few ticks of its preset it then has a thinking turn, in which it
// may lose the turn, or else eats, buys food for starving lands, starts tasks role by role up
// to its quotas, and may donate, raid, list goods at the market, shop in the player's store
// and sell to travellers. A rival whose share fails is written to the debug log, and the
// others still take theirs.
#include <array>
#include <exception>
#include <type_traits>

#include "game/game.h"
#include "game/program_exit.h"
#include "retrokit/errors.h"
#include "retrokit/text.h"

namespace {

using retrokit::Num;

// Roles are filled in this order.
const std::array<const char*, 3> kRoles = {"steward", "builder", "laborer"};
// At most this many tasks of one role start in one turn.
constexpr int kPicksPerRole = 4;
// Below this energy a land gets food bought while the rival holds more than kSpareCoins.
constexpr int kLowEnergy = 30;
constexpr int kSpareCoins = 600;

// A rival whose preset is unknown cannot think. It is no failure of one tick but of the
// record, so it is told once and the rival goes on only counting its tasks down.
class UnknownPreset : public retrokit::ValueError {
 public:
  using retrokit::ValueError::ValueError;
};

}  // namespace

// The guard below catches errors only: a request to end the program passes through it.
static_assert(!std::is_base_of_v<std::exception, ProgramExit>);

void AIMixin::ai_tick() {
  Game& g = self();
  for (std::size_t i = 0; i < g.rivals.size(); ++i) {
    Rival& r = g.rivals[i];
    try {
      _ai_tick_one(r);
    } catch (const std::exception& e) {
      g.debugprint(retrokit::cat("rival ", r.name, " error: ", e.what()));
    }
  }
}

void AIMixin::_ai_tick_one(Rival& r) {
  Game& g = self();
  std::size_t ran_out = 0;
  for (RivalTask& t : r.tasks) {
    t.time -= 1;
    if (t.time <= 0) ++ran_out;
  }
  // Each task leaves the list before it is finished, so a finish that fails is not repeated.
  for (; ran_out > 0; --ran_out) {
    auto it = r.tasks.begin();
    while (it != r.tasks.end() && !(it->time <= 0)) ++it;
    if (it == r.tasks.end()) break;
    const RivalTask t = *it;
    r.tasks.erase(it);
    _ai_finish(r, t);
  }

  r.think -= 1;
  if (r.think > 0) return;
  const RivalPreset* found = rivaltables::find_preset(r.preset);
  if (!found) {
    if (r.unknown_preset_told) return;
    r.unknown_preset_told = true;
    throw UnknownPreset(retrokit::cat("no preset named ", r.preset));
  }
  const RivalPreset& p = *found;
  r.think = p.think_interval;
  RivalRandom rng = _rival_rng(r);
  if (rng.real() < p.waste) return;  // a lost turn

  _ai_eat_if_hungry(r, rng);
  const std::vector<Num> lands = _ai_plots(r);
  for (const Num& land : lands) {
    if (g.energy[land] < kLowEnergy && g.gold[r.pid] > kSpareCoins) {
      _ai_buy_food_emergency(r, land);
    }
  }
  // A land left without the energy for any job, food jobs included, is fed whatever the
  // rival's spare coins; a starving land with no food at least gets a unit for what the
  // rival has left.
  for (const Num& land : lands) {
    if (g.energy[land] <= 0) _ai_buy_food_emergency(r, land);
    _ai_buy_last_food(r, land);
  }

  const Num busy = lands.empty() ? Num(0) : _ai_busy_target(r, lands.front(), p);
  const RoleQuotas quotas = _ai_role_caps(r, busy);
  RoleQuotas counts;
  for (const RivalTask& t : r.tasks) ++counts[t.role];
  Num workers = 0;
  for (const Num& land : lands) workers += g.pop[land];
  const Num limit = busy < workers ? busy : workers;
  {
    // The lands' goods are remembered while the roles choose, whichever way choosing ends.
    struct ChoosingGoods {
      std::optional<LandGoodsMemo>& goods;
      ~ChoosingGoods() { goods.reset(); }
    } choosing{_ai_land_goods_until_rival_buys};
    _ai_land_goods_until_rival_buys.emplace();
    for (const char* role : kRoles) {
      const auto quota = quotas.find(role);
      const int wanted = quota == quotas.end() ? 0 : quota->second;
      for (int k = 0; k < kPicksPerRole; ++k) {
        if (counts[role] >= wanted) break;
        if (!(Num(static_cast<std::int64_t>(r.tasks.size())) < limit)) break;
        const std::size_t before = r.tasks.size();
        _ai_pick_job(r, rng, role);
        if (r.tasks.size() == before) break;
        ++counts[role];
      }
    }
  }

  if (p.donate_every != 0) {
    if (r.donate_clock <= 0) {
      _ai_donate(r);
      r.donate_clock = p.donate_every;
    } else {
      r.donate_clock -= p.think_interval;
    }
  }
  _ai_maybe_raid(r, p, rng);
  if (rng.real() < p.list_chance) _ai_list_surplus(r, rng);
  if (rng.real() < p.shop_chance) _ai_shop_player_store(r, rng);
  _ai_traveler_sales(r, rng);
}

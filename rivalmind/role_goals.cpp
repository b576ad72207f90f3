// The goals of each role on one land, in the order they are tried. A starving land gets the
// steward's list whatever the role; the laborer's list turns one place with every list made,
// so its goals take turns at the front.
#include <algorithm>

#include "game/game.h"
#include "retrokit/numbers.h"
#include "rivalmind/land_measures.h"

namespace {

using retrokit::Num;

// Coins a rival must hold before it buys a worker as steward, as builder, or settles.
constexpr int kStewardWorkerCoins = 150;
constexpr int kBuilderWorkerCoins = 450;
constexpr int kSettleCoins = 650;
// A land holds too little food below this much energy per worker (at least 2 workers)...
constexpr int kFoodPerWorker = 40;
constexpr int kLeastWorkersFed = 2;
// ...or when its energy is below this.
constexpr int kWellFedEnergy = 80;
constexpr int kWorkersToSettle = 6;

}  // namespace

std::vector<RivalGoal> AIMixin::_ai_role_goals(Rival& r, const Num& plot, const RivalPreset& p,
                                               const std::string& role, bool starving) {
  Game& g = self();
  const Num workers = _ai_workers(r);
  const Num coins = g.gold[r.pid];
  std::vector<RivalGoal> goals;

  if (starving || role == "steward") {
    if (workers < p.pop_cap && g.hasitem(plot, "POPROOM") >= 1 && coins >= kStewardWorkerCoins) {
      goals.push_back(RivalGoal::job(rivaltables::BUY_WORKER_JOB));
    }
    const Num food = rivalland::food_stock(g, plot);
    const Num fed = workers > kLeastWorkersFed ? workers : Num(kLeastWorkersFed);
    if (food < Num(kFoodPerWorker) * fed || g.energy[plot] < kWellFedEnergy) {
      goals.push_back(RivalGoal::food());
    }
    goals.push_back(RivalGoal::farm(workers + Num(2)));
    goals.push_back(RivalGoal::stock());
    return goals;
  }

  if (role == "builder") {
    if (const auto project = _ai_pick_project(r, plot, p, workers)) {
      goals.push_back({project->first, project->second, 0});
    }
    if (workers < p.pop_cap && g.hasitem(plot, "POPROOM") >= 1 && coins >= kBuilderWorkerCoins) {
      goals.push_back(RivalGoal::job(rivaltables::BUY_WORKER_JOB));
    }
    if (Num(static_cast<std::int64_t>(_ai_plots(r).size())) < p.plots_cap &&
        workers >= kWorkersToSettle && coins >= kSettleCoins) {
      goals.push_back(RivalGoal::job(rivaltables::SETTLE_JOB));
    }
    return goals;
  }

  if (rivalland::wants_coins(workers, coins, g.energy[plot]))
    goals.push_back(RivalGoal::item("COIN"));
  goals.push_back(RivalGoal::farm(workers + Num(2)));
  goals.push_back(RivalGoal::stock());
  const std::size_t k = static_cast<std::size_t>(
      retrokit::mod(r.rot, Num(static_cast<std::int64_t>(goals.size()))).whole_value());
  r.rot += 1;
  std::rotate(goals.begin(), goals.begin() + static_cast<std::ptrdiff_t>(k), goals.end());
  return goals;
}

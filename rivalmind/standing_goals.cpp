// A standing list of goals for one land, weighing its food stock, its fields and energy and
// the rival's workers, coins and lands. Rivals choose by their roles' lists instead; this
// list is kept beside them as the rival's whole view of one land.
#include "game/game.h"
#include "retrokit/numbers.h"
#include "rivalmind/land_measures.h"

namespace {

using retrokit::Num;

// More fields are sought first while the land has fewer than this many...
constexpr int kFewFields = 2;
// ...and the land has this much energy to work them.
constexpr int kEnergyToFarm = 25;
constexpr int kFoodPerWorker = 30;
constexpr int kLeastWorkersFed = 2;
constexpr int kHungryEnergy = 50;
constexpr int kWorkerCoins = 450;
constexpr int kWorkersToSettle = 6;
constexpr int kSettleCoins = 300;

}  // namespace

std::vector<RivalGoal> AIMixin::_ai_goals(Rival& r, const Num& plot, const RivalPreset& p,
                                          const RivalRandom& /*rng*/) {
  Game& g = self();
  std::vector<RivalGoal> goals;
  const Num food = rivalland::food_stock(g, plot);
  const int fields = rivalland::count_fields(g, plot).fields;
  const Num workers = _ai_workers(r);
  const Num coins = g.gold[r.pid];

  if (fields < kFewFields && g.energy[plot] >= kEnergyToFarm) {
    goals.push_back(RivalGoal::farm(Num(2) + retrokit::floordiv(workers, 2)));
  }
  const Num fed = workers > kLeastWorkersFed ? workers : Num(kLeastWorkersFed);
  if (food < Num(kFoodPerWorker) * fed || g.energy[plot] < kHungryEnergy) {
    goals.push_back(RivalGoal::food());
  }
  if (workers < p.pop_cap && g.hasitem(plot, "POPROOM") >= 1 && coins >= kWorkerCoins) {
    goals.push_back(RivalGoal::job(rivaltables::BUY_WORKER_JOB));
  }
  goals.push_back(RivalGoal::farm(Num(2) + workers));
  if (const auto project = _ai_pick_project(r, plot, p, workers)) {
    goals.push_back({project->first, project->second, 0});
  }
  if (rivalland::wants_coins(workers, coins, g.energy[plot]))
    goals.push_back(RivalGoal::item("COIN"));
  const Num lands = static_cast<std::int64_t>(_ai_plots(r).size());
  if (lands < p.plots_cap && workers >= kWorkersToSettle && coins >= kSettleCoins) {
    goals.push_back(RivalGoal::job(rivaltables::SETTLE_JOB));
  }
  goals.push_back(RivalGoal::stock());
  return goals;
}

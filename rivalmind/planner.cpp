// The rival planner: one goal of a rival turned into one job it can start now on one of its
// lands. Each kind of goal has its own rule; all of them ask the requirement chase, which
// finds the job itself or a job that supplies what it lacks.
#include <array>

#include "game/game.h"
#include "retrokit/text.h"
#include "rivalmind/land_measures.h"

namespace {

using retrokit::Num;

// A food job must bring at least this much energy a run to be worth planning.
constexpr double kLeastFoodYield = 3.0;
// A seed is bought only while this many coins remain afterwards.
constexpr int kCoinsKeptAfterSeed = 350;
const std::array<const char*, 2> kSeedsBought = {"POTATO", "CORN"};
// Raw goods a land keeps at least kStockLevel of, sought in this order.
const std::array<const char*, 4> kBasicStock = {"STRAW", "STICK", "ROCK", "TWINE"};
constexpr int kStockLevel = 6;
const char* const kTilling = "Till the ground";
const char* const kPlanting = "Plant ";
const char* const kHarvesting = "Harvest ";
const char* const kMineEntrance = "T=5";

std::optional<RivalPlan> plan_of(const std::optional<ChaseAnswer>& answer) {
  if (!answer) return std::nullopt;
  return answer->plan;
}

}  // namespace

std::optional<RivalPlan> AIMixin::_ai_want_item(Rival& r, const Num& plot, const std::string& item,
                                                int depth, const JobChain& seen) {
  for (std::int64_t giver : _ai_givers_of(item)) {
    if (auto answer = _ai_job_or_deps(r, plot, giver, depth, seen)) return answer->plan;
  }
  return std::nullopt;
}

std::optional<RivalPlan> AIMixin::_ai_plan(Rival& r, const Num& plot, const RivalGoal& goal,
                                           int depth, const JobChain& seen) {
  Game& g = self();
  if (goal.kind == "food") {
    const bool has_tilled = rivalland::count_fields(g, plot).tilled > 0;
    std::optional<ChaseAnswer> best;
    double best_yield = 0.0;
    // Every giver of every food is weighed: a job that can start now beats one that needs a
    // supplier first, and a richer one beats a poorer one at the same depth.
    for (const auto& [food, value] : rivaltables::FOODS) {
      for (std::int64_t giver : _ai_givers_of(std::string(food))) {
        const double yield = _ai_food_yield(giver);
        if (yield < kLeastFoodYield) continue;
        if (has_tilled && _ai_eats_last_seed(plot, giver)) continue;
        const auto answer = _ai_job_or_deps(r, plot, giver, depth, seen);
        if (!answer) continue;
        if (!best || answer->depth > best->depth ||
            (answer->depth == best->depth && yield > best_yield)) {
          best = answer;
          best_yield = yield;
        }
      }
    }
    return plan_of(best);
  }

  if (goal.kind == "farm") {
    const rivalland::FieldCount count = rivalland::count_fields(g, plot);
    if (count.tilled >= 1) {
      bool seed_in_stock = false;
      for (const std::string& seed : rivaljobs::SEED_CODES) {
        if (_ai_held(plot, seed) < 1) continue;
        seed_in_stock = true;
        const std::string named = "[" + seed + "]";
        const std::int64_t jobs = g.jobs.whole_value();
        for (std::int64_t j = 1; j <= jobs; ++j) {
          if (g.job[j].rfind(kPlanting, 0) != 0) continue;
          if (g.requires[j].find(named) == std::string::npos) continue;
          if (auto answer = _ai_job_or_deps(r, plot, j, depth, seen)) return answer->plan;
        }
      }
      if (!seed_in_stock) {
        for (const char* seed : kSeedsBought) {
          const Num price = rivaltables::market_price(seed).value_or(0);
          if (g.gold[r.pid] >= price + Num(kCoinsKeptAfterSeed)) {
            g.gold[r.pid] -= price;
            g.additem(plot, seed, 1);
            _ai_forget_land_goods();
            break;
          }
        }
      }
    }
    if (Num(count.fields) < goal.number) {
      const std::int64_t till = _ai_first_row_named(kTilling);
      if (till == 0) return std::nullopt;
      if (auto plan = plan_of(_ai_job_or_deps(r, plot, till, depth, seen))) return plan;
    }
    // Fields enough, or none to be tilled: a ripe crop bears nothing more until it is
    // harvested, and the harvest gives the seed to sow again. Without it a land whose every
    // field is ripe, or whose hoe is worn out, has no farm work.
    const std::int64_t jobs = g.jobs.whole_value();
    for (std::int64_t j = 1; j <= jobs; ++j) {
      if (g.job[j].rfind(kHarvesting, 0) != 0) continue;
      if (auto answer = _ai_job_or_deps(r, plot, j, depth, seen)) return answer->plan;
    }
    return std::nullopt;
  }

  if (goal.kind == "stock") {
    for (const char* item : kBasicStock) {
      if (_ai_held(plot, item) >= kStockLevel) continue;
      if (auto plan = _ai_want_item(r, plot, item, depth, seen)) return plan;
    }
    return std::nullopt;
  }

  if (goal.kind == "item") return _ai_want_item(r, plot, goal.text, depth, seen);

  if (goal.kind == "tile") {
    const bool dig = goal.text == kMineEntrance;
    for (std::int64_t giver : _ai_givers_of(goal.text)) {
      if (auto answer = _ai_job_or_deps(r, plot, giver, depth, seen, dig)) return answer->plan;
    }
    return std::nullopt;
  }

  if (goal.kind == "job") {
    const std::int64_t j = _ai_first_row_named(goal.text);
    if (j == 0) return std::nullopt;
    return plan_of(_ai_job_or_deps(r, plot, j, depth, seen));
  }
  return std::nullopt;
}

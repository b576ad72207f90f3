// A rival's choice of one job for one role: land by land, first the opening book, then the
// role's goals, each turned into a startable job by the planner. The first job found starts;
// no two are compared. A hungry land that finds no food job buys some instead.
#include "game/game.h"
#include "retrokit/errors.h"
#include "retrokit/text.h"

namespace {

using retrokit::Num;

// A land below this energy is starving: it works for food alone and gives up the choice
// when it finds none.
constexpr int kStarvingEnergy = 12;
// Levels of requirements the planner may chase below a goal.
constexpr int kPlanDepth = 7;

}  // namespace

void AIMixin::_ai_pick_job(Rival& r, RivalRandom& /*rng*/, const std::string& role) {
  Game& g = self();
  const RivalPreset* p = rivaltables::find_preset(r.preset);
  if (!p) throw retrokit::ValueError(retrokit::cat("no preset named ", r.preset));
  _ai_fail_memo = FailMemo();
  for (const Num& plot : _ai_plots(r)) {
    if (g.energy[plot] <= 0) continue;

    for (std::size_t idx = 0; idx < r.opening.size(); ++idx) {
      const std::int64_t jid = _ai_first_row_named(r.opening[idx]);
      if (jid == 0) continue;
      const auto cell = _ai_can_do(r, plot, jid);
      if (!cell) continue;
      r.opening.erase(r.opening.begin() + static_cast<std::ptrdiff_t>(idx));
      g._ai_current_role = role;
      _ai_take(r, jid, plot, cell->first, cell->second);
      return;
    }

    const bool starving = g.energy[plot] < kStarvingEnergy;
    const ReservedItems reserved = role == "builder" ? ReservedItems() : _ai_project_needs(r, plot);
    for (const RivalGoal& goal : _ai_role_goals(r, plot, *p, role, starving)) {
      _ai_reserved = reserved;
      const std::optional<RivalPlan> plan = _ai_plan(r, plot, goal, kPlanDepth, JobChain());
      _ai_reserved.clear();
      if (plan) {
        g._ai_current_role = role;
        _ai_take(r, plan->job, plot, plan->a, plan->b);
        return;
      }
      if (goal.kind == "food") {
        _ai_buy_food_emergency(r, plot);
        if (starving) return;
      }
    }
  }
}

// A weight of one job for one rival on one of its lands, by what its results give: workers or
// housing, coins, a tool, mining, food, farming, a building, a new land, each weighed by the
// rival's preset. A job that would pass one of the preset's caps weighs nothing. Marks are
// found anywhere in the results text, inside longer codes too.
#include <array>

#include "game/game.h"

namespace {

using retrokit::Num;

// The first of these the results name decides the tool term.
const std::array<const char*, 8> kTools = {"AXE",   "HAMMER", "SHOVEL", "HOE",
                                           "KNIFE", "SAW",    "TWINE",  "BASKET"};
const std::array<const char*, 4> kMiningMarks = {"D=2", "D=3", "ORE", "COAL"};

bool names(const std::string& text, const char* mark) {
  return text.find(mark) != std::string::npos;
}

}  // namespace

double AIMixin::_ai_score_job(const Rival& r, const Num& plot, const Num& j, const RivalPreset& p) {
  Game& g = self();
  const std::string& gives = g.gives[j];
  const std::string& name = g.job[j];
  double score = 0.1;
  const Num workers = _ai_workers(r);

  if (names(gives, "SLAVE") || names(gives, "MAXPOP")) {
    if (workers >= p.pop_cap) return 0.0;
    score += p.w_pop * (g.energy[plot] > 60 ? 3.0 : 1.0);
  }
  if (names(gives, "COIN")) score += p.w_coin;
  for (const char* tool : kTools) {
    if (!names(gives, tool)) continue;
    score += p.w_tool * (g.hasitem(plot, tool) < 1 ? 2.0 : 0.2);
    break;
  }
  for (const char* mark : kMiningMarks) {
    if (!names(gives, mark)) continue;
    score += p.w_mine;
    break;
  }
  for (const auto& [food, value] : rivaltables::FOODS) {
    if (!names(gives, std::string(food).c_str())) continue;
    score += p.w_food * (g.energy[plot] < 80 ? 2.0 : 0.6);
    break;
  }
  if (names(gives, "T=6") || names(name, "Plant") || names(name, "Harvest")) score += p.w_farm;
  if (names(gives, "[T=3") || names(gives, "[T=4")) {
    if (_ai_buildings(r) >= p.bld_cap) return 0.0;
    score += p.w_build;
  }
  if (name == rivaltables::SETTLE_JOB) {
    if (Num(static_cast<std::int64_t>(_ai_plots(r).size())) >= p.plots_cap) return 0.0;
    score += p.w_build * 4.0;
  }
  return score;
}

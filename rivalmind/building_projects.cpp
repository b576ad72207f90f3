// A rival's building project: more housing while its workers fill the land's houses, else
// the next building of the ladder that the land lacks, kept until it stands.
#include "game/game.h"
#include "retrokit/numbers.h"
#include "retrokit/text.h"
#include "rivalmind/land_measures.h"

namespace {

using retrokit::Num;

const RivalProject kHousing = {"item", "MAXPOP"};
constexpr int kChickenCoop = 9;
constexpr int kMineEntrance = 5;
// A chicken coop is worth building once the land has eggs to hatch.
constexpr int kEggsForCoop = 4;
// Only a preset that weighs mining above this digs a mine.
constexpr double kMiningWeightToDig = 1.0;

}  // namespace

bool AIMixin::_ai_has_tile(const Num& plot, const Num& tv) const {
  const auto& board = self().tile[plot];
  for (int a = 1; a <= 10; ++a) {
    for (int b = 1; b <= 10; ++b) {
      if (rivalland::tile_kind(board[a][b]) == tv) return true;
    }
  }
  return false;
}

std::optional<RivalProject> AIMixin::_ai_pick_project(Rival& r, const Num& plot,
                                                      const RivalPreset& p, const Num& pop) {
  Game& g = self();
  std::optional<RivalProject> project = r.project;
  if (pop >= g.maxpop[plot] && pop < p.pop_cap && project != kHousing) {
    project = kHousing;
    r.project = project;
  }
  if (project) {
    const bool complete =
        project->second == "MAXPOP"
            ? pop < g.maxpop[plot]
            : _ai_has_tile(plot, retrokit::vint(retrokit::val(project->second.substr(
                                     std::min<std::size_t>(2, project->second.size())))));
    if (complete) project.reset();
  }
  if (!project && _ai_buildings(r) < p.bld_cap) {
    for (int kind : PROJECT_LADDER) {
      if (kind == kMineEntrance && p.w_mine <= kMiningWeightToDig) continue;
      if (kind == kChickenCoop && g.hasitem(plot, "EGG") < kEggsForCoop) continue;
      if (_ai_has_tile(plot, kind)) continue;
      project = RivalProject{"tile", retrokit::cat("T=", kind)};
      break;
    }
  }
  r.project = project;
  return project;
}

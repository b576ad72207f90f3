// Finishing a rival task: counted, then either the raid it carries or its job's results, each
// result group under its own chance drawn from the rival's generator; the settling job then
// founds a new land for the rival.
#include "fieldwork/bracket_walk.h"
#include "game/game.h"
#include "retrokit/numbers.h"
#include "retrokit/text.h"
#include "rivalmind/task_checks.h"

namespace {

using fieldwork::starts_with;
using retrokit::Num;

// The finish that brings a rival to this count lifts the protection of all its lands.
constexpr int kFinishedForExposure = 500;
constexpr int kSettledWorkers = 1;
constexpr int kSettledEnergy = 50;

// Whether a result group is given: a group written "P%..." passes when a roll from 1 to 100
// is P or less; one without a chance, or of 100 or more, always passes without a draw.
// group loses its chance prefix.
bool passes_chance(std::string& group, RivalRandom& rng) {
  Num chance = 100;
  const std::size_t percent = group.find('%');
  if (percent != std::string::npos) {
    chance = retrokit::vint(retrokit::val(group.substr(0, percent)));
    group = group.substr(percent + 1);
  }
  if (chance >= 100) return true;
  const Num roll = retrokit::vint(Num(100) * Num(rng.real())) + Num(1);
  return roll <= chance;
}

}  // namespace

void AIMixin::_ai_finish(Rival& r, const RivalTask& t) {
  Game& g = self();
  const Num j = t.job;
  const Num land = t.plot;
  rivalchecks::check_job_row(g, j);
  rivalchecks::check_land(g, land);
  RivalRandom rng = _rival_rng(r);
  r.finished += 1;
  if (r.finished == kFinishedForExposure) {
    for (const Num& p : _ai_plots(r)) g.protected_[p] = 0;
  }

  if (t.atk_type != 0) {
    // The raiding unit's tools come home; the raid itself is carried out at once.
    std::string rest = g.gives[j];
    while (!rest.empty()) {
      const std::string group = fieldwork::take_group(rest);
      if (starts_with(group, "*")) g.additem(land, group.substr(1), 1);
    }
    g.attackland(t.atk_target, land, t.atk_type);
    return;
  }

  std::string rest = g.gives[j];
  while (!rest.empty()) {
    std::string group = fieldwork::take_group(rest);
    if (!passes_chance(group, rng)) continue;
    for (const std::string& part : _ai_split_combo(group)) _ai_award(r, land, t, part, rng);
  }

  if (g.job[j] == rivaltables::SETTLE_JOB) {
    // The land generator draws from the game's own sequence. With the land tables full no
    // land is made, and nothing is said of one.
    const Num settled =
        g.newplot_server(r.pid, 0, retrokit::cat(r.name, "s reach"), kSettledWorkers);
    if (settled > 0) {
      g.energy[settled] = kSettledEnergy;
      g.intoreview(retrokit::cat(r.name, " has settled a new plot of land."));
    }
  }
}

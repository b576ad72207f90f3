// The player's raids: a target among the rival lands that are not protected is picked by its
// number, the raid job starts on the land shown with its unit and target in the task slot,
// and when the slot runs out the raid is resolved on the target.
#include <vector>

#include "game/game.h"
#include "landholds/raid_units.h"
#include "retrokit/numbers.h"
#include "retrokit/text.h"

using retrokit::cat;
using retrokit::Num;

namespace {

bool blank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

}  // namespace

void PlotsMixin::attack_request(const Num& tempjob) {
  _ensure_plot_arrays();
  Game& g = self();
  const auto found = ATTACK_JOBS.find(g.job[tempjob]);
  const int type = found == ATTACK_JOBS.end() ? 0 : found->second;

  bool rival_land = false;
  std::vector<Num> targets;
  for (Num t = 1; t <= g.plots; t += 1) {
    if (g.plotowner[t] == 1) continue;
    rival_land = true;
    if (g.protected_[t] != 1) targets.push_back(t);
  }
  if (!rival_land) {
    g.sayit("There are no rival lands to attack.");
    return;
  }
  if (targets.empty()) {
    g.sayit("Protected lands can not be attacked.");
    return;
  }

  std::string prompt = "Attack which land?  ";
  for (std::size_t n = 0; n < targets.size(); ++n) {
    const Num& t = targets[n];
    prompt += cat(static_cast<std::int64_t>(n + 1), " ", g.plot[t], ", owned by ",
                  g.player[g.plotowner[t]], ".  ");
  }
  prompt += "Enter the number, or leave blank to cancel.";
  if (g.sapi == 0) g.sayit(prompt, 1);
  const std::string answer = g.inputbox(prompt, "Choose your target");
  // The number is floored; compared before flooring, a number too large to floor is refused
  // like any other out of range.
  const Num typed = retrokit::val(answer);
  const std::int64_t listed = static_cast<std::int64_t>(targets.size());
  if (blank(answer) || !(typed >= 1) || !(typed < listed + 1)) {
    g.sayit("Canceled.", 1);
    return;
  }
  const Num target = targets.at(static_cast<std::size_t>(retrokit::vint(typed).whole_value() - 1));

  g.popfree[g.selected] -= 1;
  const int slot = g.takejob(g.selected, tempjob, g.selecteda, g.selectedb, g.selectedc);
  if (slot == 0 || !(g.tasktime[slot] > 0) || g.task[slot] != tempjob) {
    g.sayit("Your soldiers could not be dispatched.");
    return;
  }
  taskvar1[slot] = type;
  taskvar2[slot] = target;
  taskvar3[slot] = "";
  for (Num t = 1; t <= g.plots; t += 1) {
    if (g.plotowner[t] == 1) g.protected_[t] = 0;
  }
  const raidunits::Unit* unit = raidunits::unit_of(type);
  g.sayit(
      cat("Your ", retrokit::lcase(unit ? unit->name : ""), " sets out for ", g.plot[target], "."));
}

std::string PlotsMixin::attack_complete(const Num& t) {
  Game& g = self();
  attackland(taskvar2[t], g.taskplot[t], taskvar1[t]);
  return g.completed[g.task[t]];
}

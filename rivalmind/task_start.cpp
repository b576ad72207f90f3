// Starting a rival task: the job's requirements are paid on the land at once and in full,
// group by group from the left, then one unit of food energy, and the task joins the rival's
// list. Nothing is tested here: the caller found the job startable first, and the payment reads
// every group as that test reads it, so the two agree.
#include "fieldwork/bracket_walk.h"
#include "game/game.h"
#include "retrokit/numbers.h"
#include "rivalmind/task_checks.h"

namespace {

using fieldwork::starts_with;
using retrokit::Num;

constexpr int kTicksPerMinute = 60;

bool is_test_word(const std::string& group) {
  return group == "OFFLINE" || group == "ONLINE" || group == "POPROOM" || group == "WORKER";
}

}  // namespace

void AIMixin::_ai_take(Rival& r, const Num& j, const Num& plot, const Num& a, const Num& b) {
  Game& g = self();
  rivalchecks::check_job_row(g, j);
  rivalchecks::check_land(g, plot);
  _ai_forget_land_goods();
  Num time = kTicksPerMinute;
  std::string rest = g.requires[j];
  while (!rest.empty()) {
    const std::string group = fieldwork::take_group(rest);
    if (starts_with(group, "TIMEx")) {
      time = retrokit::vint(retrokit::val(group.substr(5)) * Num(kTicksPerMinute));
      if (time < 1) time = 1;
    } else if (starts_with(group, "ENERGYx")) {
      g.energy[plot] -= retrokit::vint(retrokit::val(group.substr(7)));
    } else if (starts_with(group, "T=") || starts_with(group, "D=") || is_test_word(group)) {
      // Conditions, not goods: the cell was chosen by the caller.
    } else if (starts_with(group, "STAGE=")) {
      // The stage is the caller's test; no land holds it as goods.
    } else {
      const rivaljobs::ItemGroup pay = rivaljobs::read_item_group(group);
      g.additem(plot, pay.code, -pay.count);
    }
  }
  g.energy[plot] -= 1;

  RivalTask t;
  t.job = j;
  t.plot = plot;
  t.a = a;
  t.b = b;
  t.time = time;
  t.role = g._ai_current_role.value_or("laborer");
  r.tasks.push_back(t);
}

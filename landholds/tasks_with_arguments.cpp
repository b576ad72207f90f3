// Starting the task of a special job (a cart, a settlement): like any task, but carrying the
// job's three arguments in its slot, refusing silently, and shortened by the land's SEC tags.
#include "fieldwork/bracket_walk.h"
#include "game/game.h"
#include "landholds/bonus_grid.h"
#include "retrokit/numbers.h"
#include "retrokit/text.h"

using fieldwork::starts_with;

namespace {

const std::int64_t kSlots = 9999;

}  // namespace

int PlotsMixin::_takejob_var(const Num& t, const Num& tempjob, const Num& tempa, const Num& tempb,
                             const Num& tempc, const Num& tempvar1, const Num& tempvar2,
                             const std::string& tempvar3) {
  _ensure_plot_arrays();
  Game& g = self();
  if (g.energy[t] < 0) g.energy[t] = 0;
  if (g.energy[t] < 1) return 0;
  g.energy[t] -= 1;
  const Num owner = g.plotowner[t];
  std::int64_t i = 0;
  for (std::int64_t s = 1; s <= kSlots && i == 0; ++s) {
    if (g.tasktime[s] == 0) i = s;
  }
  if (i == 0) return 0;
  if (g.tasks < i) g.tasks = i;
  g.taska[i] = 0;
  g.taskb[i] = 0;
  g.taskc[i] = 0;
  taskvar1[i] = tempvar1;
  taskvar2[i] = tempvar2;
  taskvar3[i] = tempvar3;

  std::string s = g.requires[tempjob];
  while (!s.empty()) {
    const std::string group = g.nextbracket(s);
    s = _advance_bracket(s);
    if (starts_with(group, "T=") || starts_with(group, "D=")) {
      g.taska[i] = tempa;
      g.taskb[i] = tempb;
      g.taskc[i] = tempc;
    } else if (starts_with(group, "TIMEx")) {
      Num& time = g.tasktime[i];
      time = retrokit::val(retrokit::mid(group, 6)) * 60;
      if (g.fault[owner] == 5) time += retrokit::vint(g.rnd() * 301);
      bonusgrid::each_value(plotbonus[t], "[SECx", 15, [&](int n) {
        time -= n;
        if (time < 1) time = 1;
        return true;
      });
    } else {
      const fieldwork::CountedCode item = fieldwork::split_count(group);
      g.additem(t, item.code, -fieldwork::needed_count(item));
    }
  }
  // The settle job costs "ENERGYx50" and is offered at exactly 50; the start's own unit comes
  // on top, and the land runs out of food rather than into debt.
  if (g.energy[t] < 0) g.energy[t] = 0;
  g.task[i] = tempjob;
  g.taskplot[i] = t;
  return static_cast<int>(i);
}

std::string PlotsMixin::_advance_bracket(const std::string& tempm) {
  const std::int64_t k = retrokit::instr(tempm, "]");
  if (k == 0) return "";
  return retrokit::right(tempm, retrokit::kolen(tempm) - k);
}

retrokit::Num PlotsMixin::_find_job(const std::string& name) {
  const Game& g = self();
  for (Num r = 1; r <= g.jobs; r += 1) {
    if (g.job[r] == name) return r;
  }
  return 0;
}

// Starting a job: a task slot is taken, food energy used, the requirements consumed and the
// running time set.
#include <set>

#include "fieldwork/bracket_walk.h"
#include "fieldwork/finish_rules.h"
#include "game/game.h"
#include "retrokit/text.h"

using fieldwork::number_in;
using fieldwork::starts_with;
using retrokit::Num;

namespace {

const std::int64_t kSlots = 9999;

// The feeding and breeding jobs that "Tough love." makes three times as long.
bool is_tough_love_job(const std::string& name) {
  static const std::set<std::string> kNames = {
      "Impregnate one of the human slaves",
      "Feed the chickens",
      "Feed the dairy cow",
      "Feed the sheep",
      "Feed your horses",
      "Feed the piglet",
      "Feed the pig",
      "Fortify the dairy cow with calcium",
      "Fortify the chickens with calcium",
      "Fortify the sheep with calcium",
      "Fortify your horses with calcium",
      "Fortify the piglet with calcium",
      "Fortify the pig with calcium",
  };
  return kNames.count(name) > 0;
}

}  // namespace

int SimMixin::takejob(const Num& t, const Num& tempjob, const Num& tempa, const Num& tempb,
                      const Num& tempc) {
  Game& g = self();
  if (g.energy[t] < 1) {
    if (g.menusettings <= 1) g.makesound(g.app + "/sounds/Menu/PNoFood.wav", 0, 0);
    g.sayit("Not enough food energy.", 2);
    return 0;
  }
  // The slot is found before anything is spent, so a refused start costs nothing.
  std::int64_t i = 0;
  for (std::int64_t s = 1; s <= kSlots; ++s) {
    if (g.tasktime[s] == 0) {
      i = s;
      break;
    }
  }
  if (i == 0) return 0;

  g.makesound(g.app + "\\sounds\\take\\" + g.takesound[tempjob] + ".wav", 0, 0, 0);
  g.energy[t] -= 1;
  if (g.tasks < i) g.tasks = i;
  _clear_task_extras(i);

  std::string rest = g.requires[tempjob];
  while (!rest.empty()) {
    std::string w = fieldwork::take_group(rest);
    if (starts_with(w, "T=") || starts_with(w, "D=")) {
      g.taska[i] = tempa;
      g.taskb[i] = tempb;
      g.taskc[i] = tempc;
    } else if (starts_with(w, "TIMEx")) {
      g.tasktime[i] = number_in(w.substr(5)) * 60;
      if (fieldwork::fault_holds(g, 5)) g.tasktime[i] += retrokit::vint(g.rnd() * 301);
      if (fieldwork::fault_holds(g, 6) && is_tough_love_job(g.job[tempjob])) g.tasktime[i] *= 3;
    } else if (starts_with(w, "STAGE=") || w == "ONLINE" || w == "OFFLINE") {
      // conditions only, tested before the start
    } else {
      const fieldwork::CountedCode cc = fieldwork::split_count(w);
      additem(t, cc.code, -fieldwork::needed_count(cc));
    }
  }
  // A row costing "ENERGYxN" is offered at exactly N, and the start's own unit comes on top:
  // the land runs out of food, it does not go into debt.
  if (g.energy[t] < 0) g.energy[t] = 0;
  g.task[i] = tempjob;
  g.taskplot[i] = t;
  return static_cast<int>(i);
}

void SimMixin::_clear_task_extras(std::int64_t slot) {
  Game& g = self();
  g.taska[slot] = 0;
  g.taskb[slot] = 0;
  g.taskc[slot] = 0;
  g.taskvar1[slot] = 0;
  g.taskvar2[slot] = 0;
  g.taskvar3[slot] = "";
}

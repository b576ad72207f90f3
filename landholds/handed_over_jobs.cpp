// The jobs the job lists hand over instead of starting: supply carts, settling and raids.
//
// Settling and raids are not in place yet: settle_menu asks nothing, and a raid only refuses
// where there is nothing it could attack.
#include "game/game.h"
#include "retrokit/text.h"

using retrokit::cat;

int PlotsMixin::special_job_entry(const Num& r) {
  Game& g = self();
  const std::string name = g.job[r];
  if (name == SPECIAL_JOB_ENTRIES[0]) {
    cart_land_menu();
    return 1;
  }
  if (name == SPECIAL_JOB_ENTRIES[1]) {
    settle_menu();
    return 1;
  }
  return 0;
}

void PlotsMixin::settle_menu() {}

void PlotsMixin::cart_land_menu() {
  Game& g = self();
  g.selectedattack = 3;
  g.lands = 0;
  for (Num t = 1; t <= g.plots; t += 1) {
    if (g.plotowner[t] != 1 || t == g.selected) continue;
    g.lands += 1;
    g.land[g.lands] = cat("!", g.plot[t]);
  }
  if (g.lands == 0) {
    g.sayit("You have no other plots of land to send supplies to.");
    return;
  }
  g.list2.clear();
  g.list7.clear();
  for (Num r = 1; r <= g.lands; r += 1) {
    g.list2.additem(r);
    g.list7.additem(r);
  }
  g.cycletype = 18;
  g.cyclechoice = 0;
  g.cyclelast = 0;
  g.cyclesearch = "";
  g.sayit("Choose a destination.", 2);
}

void PlotsMixin::cart_send(const std::string& dest, const std::string& code, const Num& units) {
  Game& g = self();
  const Num n = retrokit::vint(units);
  const std::string name = retrokit::left(dest, 1) == "!" ? retrokit::mid(dest, 2) : dest;
  Num row = 0;
  for (Num r = 1; r <= g.jobs; r += 1) {
    if (g.job[r] == SPECIAL_JOB_ENTRIES[0]) {
      row = r;
      break;
    }
  }
  if (row == 0) return;
  if (g.jobqualify(row, g.selected, g.selecteda, g.selectedb, g.selectedc) == 0) {
    g.sayit("Missing requirements.");
    return;
  }
  if (g.hasitem(g.selected, code) < n) {
    g.sayit("You do not have that many to send.");
    return;
  }
  for (Num t = 1; t <= g.plots; t += 1) {
    if (g.plot[t] != name) continue;
    if (t == g.selected) {
      g.sayit("You can not send items to the same plot you are already on.");
      return;
    }
    _ensure_plot_arrays();
    const int slot = g.takejob(g.selected, row, g.selecteda, g.selectedb, g.selectedc);
    if (slot == 0) return;
    g.additem(g.selected, code, -n);
    taskvar1[slot] = n;
    taskvar2[slot] = t;
    taskvar3[slot] = code;
    g.sayit("The cart is on its way.");
    return;
  }
  g.sayit("You do not own a plot by that name.");
}

void PlotsMixin::attack_request(const Num&) {
  Game& g = self();
  bool rival_land = false;
  bool open_land = false;
  for (Num t = 1; t <= g.plots; t += 1) {
    if (g.plotowner[t] == 1) continue;
    rival_land = true;
    if (g.protected_[t] != 1) open_land = true;
  }
  if (!rival_land) {
    g.sayit("There are no rival lands to attack.");
    return;
  }
  if (!open_land) g.sayit("Protected lands can not be attacked.");
}

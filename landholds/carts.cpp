// Supply carts between the player's own lands: the destination list, the dispatch that takes
// the goods off the land shown, and the arrival that puts them on the destination.
#include "game/game.h"
#include "retrokit/numbers.h"
#include "retrokit/text.h"

using retrokit::cat;
using retrokit::Num;

namespace {

const char* const CART_JOB = "Send supplies to another land";

}  // namespace

void PlotsMixin::cart_land_menu() {
  _ensure_plot_arrays();
  Game& g = self();
  g.selectedattack = 3;
  g.lands = 0;
  for (Num t = 1; t <= g.plots; t += 1) {
    if (g.plotowner[t] != 1 || t == g.selected) continue;
    g.lands += 1;
    g.land[g.lands] = cat("!", g.plot[t]);  // "!" marks a land of the player's
    g.landsafe[g.lands] = g.protected_[t];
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
  // No recording of this line was ever made, so it is read out whatever the menu voice.
  g.sayit("Choose a destination.");
}

bool PlotsMixin::cart_send(const std::string& targetname, const std::string& itemtype,
                           const Num& amount) {
  _ensure_plot_arrays();
  Game& g = self();
  std::string name = targetname;
  if (retrokit::left(name, 1) == "!") name = retrokit::right(name, retrokit::kolen(name) - 1);
  const Num units = retrokit::vint(amount);
  const Num j = _find_job(CART_JOB);
  if (j == 0) return false;
  if (g.jobqualify(j, g.selected, 0, 0, 0) == 0) {
    g.sayit("Missing requirements.");
    return false;
  }
  if (g.hasitem(g.selected, itemtype) < units) {
    g.sayit("You do not have that many to send.");
    return false;
  }
  // Only a land of the player's own receives the goods, whatever a rival calls its land.
  Num dest = 0;
  for (Num t = 1; t <= g.plots && dest == 0; t += 1) {
    if (g.plotowner[t] == 1 && g.plot[t] == name) dest = t;
  }
  if (dest == 0) {
    g.sayit("You do not own a plot by that name.");
    return false;
  }
  if (dest == g.selected) {
    g.sayit("You can not send items to the same plot you are already on.");
    return false;
  }
  if (_takejob_var(g.selected, j, 0, 0, 0, units, dest, itemtype) == 0) {
    g.sayit("Not enough food energy.");
    return false;
  }
  g.additem(g.selected, itemtype, -units);
  g.makesound(cat(g.app, "\\sounds\\take\\", g.takesound[j], ".wav"), 0, 0, 0);
  g.sayit("The cart is on its way.");
  return true;
}

std::string PlotsMixin::cart_complete(const Num& t) {
  _ensure_plot_arrays();
  Game& g = self();
  const Num from = g.taskplot[t];
  const Num dest = retrokit::vint(taskvar2[t]);
  const Num units = taskvar1[t];
  const std::string code = taskvar3[t];
  if (dest < 1 || dest > g.plots || code.empty() || retrokit::vint(units) < 1) {
    g.popfree[from] += 1;
    return g.completed[g.task[t]];
  }
  g.additem(dest, code, units);
  // Between lands of one owner the cart stays where it arrived; the horse goes home.
  if (g.plotowner[dest] == g.plotowner[from]) {
    g.additem(dest, "CART", 1);
    g.additem(from, "CART", -1);
  }
  g.popfree[from] += 1;
  return cat(units, " ", g.itemname(code, units), " have arrived by cart from ", g.plot[from], ".");
}

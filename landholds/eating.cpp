// Eating on the land shown: food becomes energy, each unit worth less the more of that food
// its owner has eaten lately.
#include "game/game.h"
#include "retrokit/text.h"

void PlotsMixin::eat_local(const std::string& code, const Num& units, const Num& value) {
  _ensure_plot_arrays();
  Game& g = self();
  const Num n = retrokit::vint(units);
  const Num v = retrokit::vint(value);
  const Num land = g.selected;
  const Num owner = g.plotowner[land];
  if (g.hasitem(land, code) < n) {
    g.sayit("You do not seem to have this many to eat.");
    return;
  }
  // The meal goes into the first slot that is empty or holds this food; with all 30 slots
  // taken by other foods nothing is noted and the last slot's count is used.
  int slot = 30;
  for (int s = 1; s <= 30; ++s) {
    const std::string& held = lastfood[owner][s];
    if (held.empty()) {
      lastfood[owner][s] = code;
      lastfood2[owner][s] = n;
      slot = s;
      break;
    }
    if (held == code) {
      lastfood2[owner][s] += n;
      slot = s;
      break;
    }
  }
  Num worth = 0;
  for (Num t = n; t >= 1; t -= 1) {
    worth = v - retrokit::vint((lastfood2[owner][slot] - t) / 10);
    if (worth < 1) worth = 1;
    g.energy[land] += worth;
    if (g.energy[land] < 0) g.energy[land] = 0;
  }
  g.additem(land, code, -n);
  if (code == "MILK") g.additem(land, "BUCKET", n);
  g.showfood(g.selected);
  g.sayit(retrokit::cat("Energy raised to ", g.energy[land], ".  This food type is now worth ",
                        worth, " energy each."));
}

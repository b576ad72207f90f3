// Eating on the land shown: food becomes the land's energy, each unit worth less the more of
// that food the land's owner has eaten before it.
#include "game/game.h"
#include "retrokit/numbers.h"
#include "retrokit/text.h"

namespace {

// With the owner's memory full of other foods, the count of this last slot stands in.
constexpr int FULL_MEMORY_SLOT = 30;

}  // namespace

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
  int slot = _remember_food(owner, code, n);
  if (slot == 0) slot = FULL_MEMORY_SLOT;
  // The count already holds this meal: unit j is the one that finds count - j eaten before
  // it, so eating in several meals gives what eating at once does.
  const Num count = lastfood2[owner][slot];
  Num worth = v;
  for (Num j = n; j >= 1; j -= 1) {
    worth = _food_worth(v, count - j);
    g.energy[land] += worth;
    if (g.energy[land] < 0) g.energy[land] = 0;
  }
  g.additem(land, code, -n);
  if (code == "MILK") g.additem(land, "BUCKET", n);
  g.showfood(land);
  g.sayit(retrokit::cat("Energy raised to ", g.energy[land], ".  This food type is now worth ",
                        worth, " energy each."));
}

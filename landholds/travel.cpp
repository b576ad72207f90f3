// Travelling to one of the player's lands: it becomes the land shown, cursor in the middle.
#include "game/game.h"
#include "retrokit/text.h"

void PlotsMixin::travel_to(const std::string& name) {
  Game& g = self();
  for (Num t = 1; t <= g.plots; t += 1) {
    if (g.plotowner[t] != 1 || g.plot[t] != name) continue;
    g.selected = t;
    g.selecteda = 5;
    g.selectedb = 5;
    g.selectedc = 1;
    g.drawscreen();
    g.drawitems();
    g.drawtasks();
    g.showfood(t);
    g.sayit(retrokit::cat("Arrived at ", name, "."));
    return;
  }
  g.sayit("You do not own a plot by that name.");
}

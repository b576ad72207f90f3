// The list of the player's lands to travel between.
#include "game/game.h"
#include "retrokit/text.h"

void PlotsMixin::travel_menu() {
  Game& g = self();
  if (g.plots == 1) {
    g.sayit("You only have 1 plot of land.");
    return;
  }
  g.cycletype = 9;
  g.cyclechoice = 0;
  g.cyclelast = 0;
  g.cyclesearch = "";
  if (g.menusettings <= 1) g.makesound(retrokit::cat(g.app, "/sounds/Menu/POversee.wav"), 0, 0);
  g.sayit("My plots", 2);
}

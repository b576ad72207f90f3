// Opening the market: the view is built afresh from the live listings, and the market menu
// opens on its title.
#include "game/game.h"

void PlotsMixin::mall_open() {
  _ensure_plot_arrays();
  seed_market();
  Game& g = self();
  g.sayit("Marketplace");
  g.malls = 0;
  sortmarket();
  g.sortmall();
  g.cycletype = 17;
  g.cyclechoice = 0;
  g.cyclelast = 0;
  g.cyclesearch = "";
}

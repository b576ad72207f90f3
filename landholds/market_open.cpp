// Opening the market. Its view is built from the listings once the market's trading is in
// place; until then it shows no rows.
#include "game/game.h"

void PlotsMixin::mall_open() {
  _ensure_plot_arrays();
  seed_market();
  Game& g = self();
  g.sayit("Marketplace");
  g.malls = 0;
  g.sortmall();
  g.cycletype = 17;
  g.cyclechoice = 0;
  g.cyclelast = 0;
  g.cyclesearch = "";
}

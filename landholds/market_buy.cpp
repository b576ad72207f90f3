// Buying one unit at the market for the land shown. Every listing is checked again, since the
// view may be old: the last one in table order that passes decides, and a rival whose land
// has sold out is marked so.
#include "game/game.h"
#include "retrokit/numbers.h"

void PlotsMixin::buy_local(const std::string& item, const Num& price) {
  _ensure_plot_arrays();
  Game& g = self();
  const Num asked = retrokit::vint(price);
  bool holds = false;
  Num from = 0;
  for (Num r = 1; r <= g.sales; r += 1) {
    if (saleplot[r] == 0) g.stock[r] = 1;  // the market's own rows never run out
    // The player's own lands never sell here.
    if (g.sale[r] != item || g.plotowner[saleplot[r]] == 1 || !(g.stock[r] > 0) ||
        g.saleprice[r] > asked || !(g.saleprice[r] > 1))
      continue;
    holds = saleplot[r] == 0 || g.hasitem(saleplot[r], item) > 0;
    if (holds) {
      from = r;
    } else {
      g.stock[r] = 0;
    }
  }
  if (!holds) {
    g.sayit("Someone else bought this item.");
    return;
  }
  g.additem(g.selected, item, 1);
  g.additem(g.selected, "COIN", -asked);
  const Num seller = saleplot[from];
  if (seller != 0) {
    g.additem(seller, item, -1);
    Num fee = retrokit::fix(asked / 20);
    if (fee < 1) fee = 1;
    g.additem(seller, "COIN", asked - fee);
    g.stock[from] -= 1;
  }
  g.sayit("Item purchased.");
}

// Buying one unit at the market: the last listing in table order that passes decides.
#include "game/game.h"
#include "retrokit/text.h"

void PlotsMixin::buy_local(const std::string& code, const Num& price) {
  _ensure_plot_arrays();
  Game& g = self();
  const Num most = retrokit::vint(price);
  bool buy = false;
  Num from = 0;
  for (Num r = 1; r <= g.sales; r += 1) {
    if (saleplot[r] == 0) g.stock[r] = 1;  // the market's own rows never run out
    if (g.sale[r] != code || g.plotowner[saleplot[r]] == 1 || g.stock[r] <= 0 ||
        g.saleprice[r] <= 1 || g.saleprice[r] > most)
      continue;
    if (saleplot[r] != 0 && g.hasitem(saleplot[r], code) < 1) {
      g.stock[r] = 0;
      buy = false;
      continue;
    }
    buy = true;
    from = r;
  }
  if (!buy) {
    g.sayit("Someone else bought this item.");
    return;
  }
  g.additem(g.selected, code, 1);
  g.gold[g.plotowner[g.selected]] -= most;
  const Num seller = saleplot[from];
  if (seller != 0) {
    Num fee = retrokit::fix(most / 20);
    if (fee < 1) fee = 1;
    g.additem(seller, code, -1);
    g.gold[g.plotowner[seller]] += most - fee;
    g.stock[from] -= 1;
  }
  g.sayit("Item purchased.");
}

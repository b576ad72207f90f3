// The market: every item on offer once, at its lowest asking price; Shift+Enter buys one.
#include "choicepanel/menu_blocks.h"
#include "game/game.h"
#include "retrokit/text.h"

using retrokit::cat;
using retrokit::Num;

namespace menublocks {

void market_menu(Game& g, int key, int mask) {
  key = title_rewrite(g, key);
  if (key == KEY_ESCAPE) return back_to_board(g);
  if (!step_list(g, key, mask)) return;
  const Num t = retrokit::val(g.list7.list(g.cyclechoice - 1));
  if (key != KEY_ENTER) {
    g.sayit(cat(g.itemname(g.mall[t], 1), " for ", g.mallprice[t],
                " coins.  Press Enter to buy this item before someone else does."));
    return;
  }
  if (mask == 0) {
    g.sayit("Hold shift and press Enter to confirm purchase.");
    return;
  }
  if (g.gold[1] < g.mallprice[t]) {
    g.sayit(cat("You only have ", g.gold[1], " coins"));
    return;
  }
  g.buy_local(g.mall[t], g.mallprice[t]);
}

}  // namespace menublocks

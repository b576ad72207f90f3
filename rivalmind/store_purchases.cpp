// A rival's purchases from the player's store: one unit from the first of the player's sale
// rows that asks no more than the market's own price and that the rival can pay. The player
// is paid less the market fee and hears of the sale.
#include "game/game.h"
#include "retrokit/errors.h"
#include "retrokit/numbers.h"
#include "retrokit/text.h"
#include "rivalmind/rival_tables.h"
#include "rivalmind/sale_rows.h"

namespace {

using retrokit::Num;

constexpr int kPlayer = 1;

}  // namespace

void AIMixin::_ai_shop_player_store(Rival& r, RivalRandom& /*rng*/) {
  Game& g = self();
  const Num last = g.sales;
  for (Num i = 1; i <= last; i += 1) {
    const Num seller = g.saleplot[i];
    if (seller == 0 || g.plotowner[seller] != kPlayer) continue;
    const Num price = retrokit::vint(g.saleprice[i]);
    if (!(price > 1) || !(g.stock[i] > 0)) continue;
    const std::string code = g.sale[i];
    const auto reference = rivaltables::market_price(code);
    if (!reference || price > *reference) continue;
    if (g.gold[r.pid] < price || g.hasitem(seller, code) < 1) continue;

    const std::vector<Num> lands = _ai_plots(r);
    if (lands.empty()) {
      throw retrokit::IndexError(retrokit::cat(r.name, " owns no land to take goods home to"));
    }
    salerows::deliver_unit(g, i, price);
    g.gold[r.pid] -= price;
    g.additem(lands.front(), code, 1);
    g.stock[i] -= 1;
    const std::string said = retrokit::cat(r.name, " bought ", g.itemname(code, 1),
                                           " from your store for ", price, " coins.");
    g.sayit(said, 1);
    g.intoreview(said);
    return;
  }
}

// Sales to travellers: now and then a traveller buys one unit of a rival's first listing that
// can deliver. The coins come into the game and the unit leaves it; only the review log tells.
// Listings whose land no longer holds the goods are emptied on the way.
#include "game/game.h"
#include "retrokit/numbers.h"
#include "retrokit/text.h"
#include "rivalmind/sale_rows.h"

namespace {

using retrokit::Num;

// The chance of a sale in a turn, whatever the number of listings.
constexpr double kSaleChance = 0.004;

}  // namespace

void AIMixin::_ai_traveler_sales(Rival& r, RivalRandom& rng) {
  Game& g = self();
  if (rng.real() > kSaleChance) return;
  const Num last = g.sales;
  for (Num i = 1; i <= last; i += 1) {
    const Num land = g.saleplot[i];
    if (land == 0 || g.plotowner[land] != r.pid) continue;
    if (g.stock[i] <= 0 || g.saleprice[i] <= 1) continue;
    if (g.hasitem(land, g.sale[i]) < 1) {
      g.stock[i] = 0;
      continue;
    }
    const Num price = retrokit::vint(g.saleprice[i]);
    salerows::deliver_unit(g, i, price);
    g.stock[i] -= 1;
    g.intoreview(retrokit::cat(r.name, " sold ", g.itemname(g.sale[i], 1), " at the market for ",
                               price, " coins."));
    return;
  }
}

// A rival's market listings: the first surplus of its lands, by land and then by the order of
// the market's price list, is offered below the market's own price. Listing moves no goods;
// the units leave the land only as they are sold. A land and code listed before has its stock
// set again at its old price.
#include <algorithm>

#include "game/game.h"
#include "retrokit/numbers.h"
#include "rivalmind/rival_tables.h"

namespace {

using retrokit::Num;

// A land holds a surplus of a code from this many units; it keeps two of them back.
constexpr int kSurplus = 4;
constexpr int kKeptBack = 2;
constexpr int kMostOffered = 5;
// A new listing asks the market's price less this and a draw of up to 99 more, at least 2.
constexpr int kBelowMarket = 50;
constexpr int kLowestPrice = 2;

}  // namespace

void AIMixin::_ai_list_surplus(Rival& r, RivalRandom& rng) {
  Game& g = self();
  for (const Num& land : _ai_plots(r)) {
    for (const auto& [code, reference] : rivaltables::MARKET_PRICES) {
      const Num held = g.hasitem(land, std::string(code));
      if (held < kSurplus) continue;
      const Num offered = std::min(held - kKeptBack, Num(kMostOffered));
      for (Num i = 1; i <= g.sales; i += 1) {
        if (g.saleplot[i] == land && g.sale[i] == code) {
          g.stock[i] = offered;
          return;
        }
      }
      // With the sale tables full nothing is listed, and nothing is drawn.
      const Num row = g._append_sale(std::string(code), kLowestPrice, offered, land);
      if (row == 0) return;
      const Num price = Num(reference - kBelowMarket) - retrokit::vint(Num(100.0 * rng.real()));
      g.saleprice[row] = std::max(price, Num(kLowestPrice));
      return;
    }
  }
}

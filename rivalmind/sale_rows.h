#pragma once
// What the rivals' dealings at the market share: the fee nobody receives, and one unit sold
// from a sale row with its seller paid.
#include "game/game.h"
#include "retrokit/numbers.h"

namespace salerows {

// The part of a price that nobody receives: a twentieth, at least 1 coin.
inline retrokit::Num market_fee(const retrokit::Num& price) {
  const retrokit::Num fee = retrokit::fix(price / retrokit::Num(20));
  return fee < 1 ? retrokit::Num(1) : fee;
}

// One unit of row i leaves its seller land, whose owner receives the price less the fee.
inline void deliver_unit(Game& g, const retrokit::Num& i, const retrokit::Num& price) {
  const retrokit::Num seller = g.saleplot[i];
  g.additem(seller, g.sale[i], -1);
  g.additem(seller, "COIN", price - market_fee(price));
}

}  // namespace salerows

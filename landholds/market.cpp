#include <utility>

#include "game/game.h"

namespace {

// The market's own listings, sold without end at fixed prices; they are sale rows 1 to 17.
const std::pair<const char*, int> kMarketRows[] = {
    {"APPLE", 500},   {"POTATO", 300},   {"CORN", 300},   {"WHEAT", 500},  {"C.SEED", 1000},
    {"H.SEED", 1000}, {"OLIVES", 500},   {"BARLEY", 500}, {"GRAPES", 500}, {"BEET", 500},
    {"FLOWERS", 500}, {"EGG", 500},      {"CALF", 2000},  {"HORSE", 2000}, {"LAMB", 2000},
    {"PIGLET", 2000}, {"MUSHROOM", 300},
};

}  // namespace

void PlotsMixin::seed_market() {
  _ensure_plot_arrays();
  if (_market_seeded != 0) return;
  Game& g = self();
  for (const auto& [code, price] : kMarketRows) {
    g.sales += 1;
    const Num n = g.sales;
    g.sale[n] = code;
    g.saleprice[n] = price;
    g.stock[n] = 1;
    saleplot[n] = 0;
    g.salea[n] = 5;
    g.saleb[n] = 5;
  }
  _market_seeded = 1;
}

// The market's sale rows: its own 17 listings, sold without end at fixed prices, and the rivals'
// surplus; and the market view that shows each code once at its lowest live price.
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "game/game.h"

namespace {

// The market's own listings, in this order as sale rows 1 to 17.
const std::pair<const char*, int> kMarketRows[] = {
    {"APPLE", 500},   {"POTATO", 300},   {"CORN", 300},   {"WHEAT", 500},  {"C.SEED", 1000},
    {"H.SEED", 1000}, {"OLIVES", 500},   {"BARLEY", 500}, {"GRAPES", 500}, {"BEET", 500},
    {"FLOWERS", 500}, {"EGG", 500},      {"CALF", 2000},  {"HORSE", 2000}, {"LAMB", 2000},
    {"PIGLET", 2000}, {"MUSHROOM", 300},
};

}  // namespace

retrokit::Num PlotsMixin::_append_sale(const std::string& code, const Num& price, const Num& units,
                                       const Num& land) {
  Game& g = self();
  const std::size_t room = std::min({g.sale.size(), g.saleprice.size(), g.stock.size(),
                                     g.salea.size(), g.saleb.size(), saleplot.size()});
  if (g.sales >= static_cast<std::int64_t>(room) - 1) return 0;
  g.sales += 1;
  const Num n = g.sales;
  g.sale[n] = code;
  g.saleprice[n] = price;
  g.stock[n] = units;
  saleplot[n] = land;
  g.salea[n] = 5;
  g.saleb[n] = 5;
  return n;
}

void PlotsMixin::seed_market() {
  _ensure_plot_arrays();
  if (_market_seeded != 0) return;
  for (const auto& [code, price] : kMarketRows) _append_sale(code, price, 1, 0);
  _market_seeded = 1;
}

void PlotsMixin::sortmarket() {
  _ensure_plot_arrays();
  Game& g = self();
  std::vector<std::string> codes;  // in the order they first appear
  std::map<std::string, Num> lowest;
  for (Num i = 1; i <= g.sales; i += 1) {
    if (saleplot[i] != 0 && g.stock[i] < 1) continue;
    if (g.saleprice[i] < 2) continue;
    if (saleplot[i] != 0 && !(g.hasitem(saleplot[i], g.sale[i]) > 0)) {
      g.stock[i] = 0;  // sold out until its seller lists the code again
      continue;
    }
    const auto found = lowest.find(g.sale[i]);
    if (found == lowest.end()) {
      codes.push_back(g.sale[i]);
      lowest[g.sale[i]] = g.saleprice[i];
    } else if (g.saleprice[i] < found->second) {
      found->second = g.saleprice[i];
    }
  }
  g.malls = 0;
  for (const std::string& code : codes) {
    g.malls += 1;
    g.mall[g.malls] = code;
    g.mallprice[g.malls] = lowest[code];
  }
}

void PlotsMixin::clear_rival_sales() {
  _ensure_plot_arrays();
  Game& g = self();
  Num kept = 0;
  for (Num i = 1; i <= g.sales; i += 1) {
    if (saleplot[i] != 0) continue;
    kept += 1;
    g.sale[kept] = g.sale[i];
    g.saleprice[kept] = g.saleprice[i];
    g.stock[kept] = g.stock[i];
    saleplot[kept] = 0;
    g.salea[kept] = g.salea[i];
    g.saleb[kept] = g.saleb[i];
  }
  for (Num i = kept + 1; i <= g.sales; i += 1) {
    g.sale[i] = "";
    g.saleprice[i] = 0;
    g.stock[i] = 0;
    saleplot[i] = 0;
    g.salea[i] = 0;
    g.saleb[i] = 0;
  }
  g.sales = kept;
}

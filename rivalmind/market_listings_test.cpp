// A rival's market listings: the first surplus by land and by the market's price list, its
// stock and its drawn price, refreshed rather than listed twice, and never past the end of
// the sale tables.
#include <gtest/gtest.h>

#include "rivalmind/rival_tables.h"
#include "rivalmind/testing/rival_at_home.h"

namespace {

class RivalListings : public RivalAtHome {
 protected:
  RivalListings() {
    for (const auto& [code, price] : rivaltables::MARKET_PRICES) hold(std::string(code), 3);
    rival().seed = 12345;  // the listing's draw is 0.7327
    rng = g->_rival_rng(rival());
    untouched = rng;
  }

  // A second land of the rival, holding none of the codes the market sells.
  Num outpost() {
    const Num land = g->newplot_server(2, 1, "Outpost");
    for (const auto& [code, price] : rivaltables::MARKET_PRICES) {
      g->additem(land, std::string(code), -g->hasitem(land, std::string(code)));
    }
    return land;
  }

  // Lists once; true when the listing took the generator's next draw.
  bool list() {
    g->_ai_list_surplus(rival(), rng);
    RivalRandom probe = untouched;
    const double first = probe.real();
    const double next = rng.real();
    rng = untouched;  // later calls start from the same draws
    if (next == first) return false;
    EXPECT_EQ(next, probe.real());
    return true;
  }

  // The rows of the rival's lands, as (land, code, price, stock).
  std::vector<std::tuple<Num, std::string, Num, Num>> listings() {
    std::vector<std::tuple<Num, std::string, Num, Num>> rows;
    for (Num i = 1; i <= g->sales; i += 1) {
      if (g->saleplot[i] != 0 && g->plotowner[g->saleplot[i]] == 2) {
        rows.emplace_back(g->saleplot[i], g->sale[i], g->saleprice[i], g->stock[i]);
      }
    }
    return rows;
  }

  RivalRandom rng{1};
  RivalRandom untouched{1};
};

using Listing = std::tuple<retrokit::Num, std::string, retrokit::Num, retrokit::Num>;

}  // namespace

TEST_F(RivalListings, ThreeOfEveryCodeListNothingAndDrawNothing) {
  const Num sales = g->sales;
  EXPECT_FALSE(list());
  EXPECT_EQ(g->sales, sales);
}

TEST_F(RivalListings, TheStockOfANewListingLeavesTwoUnitsAndOffersAtMostFive) {
  const std::pair<int, int> stock_by_units[] = {{4, 2}, {5, 3}, {6, 4}, {7, 5}, {20, 5}};
  for (auto [units, stock] : stock_by_units) {
    SCOPED_TRACE(units);
    g->sales = 17;  // the market's own rows alone
    hold("POTATO", units);
    EXPECT_TRUE(list());
    // 300 less 50 less vint(73.27).
    EXPECT_EQ(listings(), (std::vector<Listing>{{home, "POTATO", 177, stock}}));
    EXPECT_EQ(g->salea[18], 5);
    EXPECT_EQ(g->saleb[18], 5);
    EXPECT_EQ(held("POTATO"), units);  // listing moves no goods
  }
}

TEST_F(RivalListings, ThePriceListsOrderDecidesNotTheAmount) {
  hold("MUSHROOM", 10);
  hold("APPLE", 4);
  EXPECT_TRUE(list());
  EXPECT_EQ(listings(), (std::vector<Listing>{{home, "APPLE", 377, 2}}));
}

TEST_F(RivalListings, AListedLandAndCodeIsRefreshedAtItsOldPriceWithoutADraw) {
  hold("APPLE", 4);
  list();
  const Num outpost = this->outpost();
  g->additem(outpost, "CALF", 20);
  g->stock[18] = 0;  // sold out meanwhile
  hold("APPLE", 9);

  // The home land's apples decide again: the outpost's calves wait.
  EXPECT_FALSE(list());
  EXPECT_EQ(listings(), (std::vector<Listing>{{home, "APPLE", 377, 5}}));

  hold("APPLE", 3);
  EXPECT_TRUE(list());
  EXPECT_EQ(listings(),
            (std::vector<Listing>{{home, "APPLE", 377, 5}, {outpost, "CALF", 1877, 5}}));

  // The same code on two lands is two listings.
  g->additem(outpost, "CALF", -20);
  g->additem(outpost, "APPLE", 6);
  hold("APPLE", 4);
  list();
  hold("APPLE", 0);
  EXPECT_TRUE(list());
  EXPECT_EQ(listings(),
            (std::vector<Listing>{
                {home, "APPLE", 377, 2}, {outpost, "CALF", 1877, 5}, {outpost, "APPLE", 377, 4}}));
}

TEST_F(RivalListings, ANewListingAsksFromFiftyToAHundredFortyNineBelowTheMarket) {
  hold("APPLE", 4);
  const std::pair<std::int64_t, int> price_by_seed[] = {
      {12345, 377},  // a draw of 0.7327
      {71, 400},     // 0.5085
      {335, 450},    // 0.00097
  };
  for (auto [seed, price] : price_by_seed) {
    SCOPED_TRACE(seed);
    g->sales = 17;
    rival().seed = seed;
    rng = g->_rival_rng(rival());
    g->_ai_list_surplus(rival(), rng);
    EXPECT_EQ(listings(), (std::vector<Listing>{{home, "APPLE", price, 2}}));
  }
}

TEST_F(RivalListings, FullSaleTablesTakeNoListingAndNoDraw) {
  while (g->_append_sale("WOOL", 50, 1, 0) != 0) {
  }
  const Num full = g->sales;
  hold("APPLE", 8);
  EXPECT_FALSE(list());
  EXPECT_EQ(g->sales, full);
  EXPECT_TRUE(listings().empty());
}

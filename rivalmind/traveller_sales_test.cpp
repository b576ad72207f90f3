// Sales of a rival's listings to travellers: one chance a turn, one unit of the first listing
// that can deliver, emptied listings on the way, and the review line.
#include <gtest/gtest.h>

#include "rivalmind/testing/rival_at_home.h"

namespace {

class TravellerSales : public RivalAtHome {
 protected:
  TravellerSales() {
    g->gold[2] = 0;
    hold("APPLE", 5);
    hold("CALF", 5);
  }

  // Sells with the generator of a rival seed: 335 draws 0.00097, 5298 draws 0.00408.
  void sell(std::int64_t seed = 335) {
    rival().seed = seed;
    RivalRandom rng = g->_rival_rng(rival());
    RivalRandom after_one_draw = rng;
    after_one_draw.real();
    g->_ai_traveler_sales(rival(), rng);
    EXPECT_EQ(rng.real(), after_one_draw.real());
  }
};

}  // namespace

TEST_F(TravellerSales, TheFirstListingThatCanDeliverSellsOneUnitAndTheReviewTellsIt) {
  const Num market_apple = 1;  // the market's own row comes first and is never sold here
  const Num other = g->newplot_server(3, 0, "Elsewhere");
  g->additem(other, "APPLE", 5);
  const Num others = g->_append_sale("APPLE", 300, 3, other);
  const Num emptied = g->_append_sale("WOOL", 300, 3, home);  // the land holds no wool
  const Num cheap = g->_append_sale("APPLE", 1, 3, home);
  const Num sold = g->_append_sale("APPLE", 450.7, 3, home);
  const Num later = g->_append_sale("CALF", 1877, 3, home);

  sell(5298);  // just over the chance: nothing happens
  EXPECT_EQ(g->stock[emptied], 3);
  EXPECT_EQ(g->gold[2], 0);

  sell();
  EXPECT_EQ(g->stock[market_apple], 1);
  EXPECT_EQ(g->stock[others], 3);
  EXPECT_EQ(g->hasitem(other, "APPLE"), 5);
  EXPECT_EQ(g->stock[emptied], 0);
  EXPECT_EQ(g->stock[cheap], 3);
  EXPECT_EQ(g->stock[sold], 2);
  EXPECT_EQ(g->stock[later], 3);
  EXPECT_EQ(held("APPLE"), 4);
  EXPECT_EQ(g->gold[2], 428);  // 450 less a fee of 22
  // Named in the singular, at the asking price floored.
  EXPECT_EQ(g->review[1], rival().name + " sold apple at the market for 450 coins.");
}

TEST_F(TravellerSales, TheFeeIsATwentiethOfThePriceAndAtLeastOneCoin) {
  const std::pair<int, int> coins_by_price[] = {{2, 1},   {19, 18},   {20, 19},  {39, 38},
                                                {40, 38}, {450, 428}, {500, 475}};
  for (auto [price, coins] : coins_by_price) {
    SCOPED_TRACE(price);
    g->gold[2] = 0;
    hold("APPLE", 5);
    g->_append_sale("APPLE", price, 1, home);
    sell();
    EXPECT_EQ(g->gold[2], coins);
  }
}

TEST_F(TravellerSales, ALastUnitLeavesTheListingEmptyAndAfterItNothingSells) {
  const Num last = g->_append_sale("APPLE", 400, 1, home);
  sell();
  EXPECT_EQ(g->stock[last], 0);
  EXPECT_EQ(g->sales, last);
  sell();
  EXPECT_EQ(held("APPLE"), 4);
}

// The market: its own 17 listings and the rivals' surplus, the view that shows each item once
// at its lowest live price, and purchases paid to the seller less a fee.
#include "landholds/testing/affairs.h"

namespace {

constexpr int kMarketRows = 17;

class Market : public AffairsTest {
 protected:
  Market() {
    rival = land_of(2, "Rivalton", "Orm");
    g->gold[1] = 5000;
  }
  // A rival's listing of code at price on land t; returns its row.
  Num listing(const Num& t, const std::string& code, int price, int units = 3) {
    const Num r = g->_append_sale(code, price, units, t);
    EXPECT_NE(r, 0);
    return r;
  }
  // The market opened, and the view row of code highlighted: what it says of the row.
  std::string highlight(const std::string& code) {
    g->mall_open();
    for (Num k = 1; k <= g->malls; k += 1) {
      if (g->mall[k] != code) continue;
      g->cyclechoice = k - 1;
      said();
      return said_after(40, 0);
    }
    return "(not on offer)";
  }
  std::string said_after(int key, int mask) {
    g->menus(key, mask);
    const Lines lines = said();
    return lines.empty() ? "" : lines.back();
  }
  std::string buy(const std::string& code) {
    highlight(code);
    return said_after(13, 1);
  }
  Num rival;
};

}  // namespace

TEST_F(Market, ItsOwnRowsAreSeededOnceAndAlwaysOnOffer) {
  ASSERT_EQ(g->sales, kMarketRows);
  for (int r = 1; r <= kMarketRows; ++r) {
    EXPECT_EQ(g->stock[r], 1);
    EXPECT_EQ(g->saleplot[r], 0);
    EXPECT_EQ(g->salea[r], 5);
    EXPECT_EQ(g->saleb[r], 5);
  }
  g->seed_market();
  EXPECT_EQ(g->sales, kMarketRows);

  g->mall_open();
  EXPECT_EQ(said(), Lines{"Marketplace"});
  EXPECT_EQ(g->cycletype, 17);
  ASSERT_EQ(g->malls, kMarketRows);
  EXPECT_EQ(g->mall[1], "APPLE");
  EXPECT_EQ(g->mallprice[5], 1000);
  EXPECT_EQ(g->mall[17], "MUSHROOM");
  EXPECT_EQ(g->list7.listcount(), kMarketRows);
  EXPECT_EQ(g->list7.list(16), "17");

  EXPECT_EQ(highlight("HORSE"),
            "horse for 2000 coins.  Press Enter to buy this item before someone else does.");
  EXPECT_EQ(said_after(13, 0), "Hold shift and press Enter to confirm purchase.");
  for (int n = 1; n <= 2; ++n) EXPECT_EQ(said_after(13, 1), "Item purchased.");
  EXPECT_EQ(g->hasitem(g->selected, "HORSE"), 2);
  EXPECT_EQ(g->gold[1], 1000);
  EXPECT_EQ(said_after(13, 1), "You only have 1000 coins") << "no full stop";
  EXPECT_EQ(g->hasitem(g->selected, "HORSE"), 2);
}

TEST_F(Market, ARivalsCheaperListingIsBoughtAndPaidLessTheFee) {
  g->additem(rival, "APPLE", 1);
  const Num r = listing(rival, "APPLE", 400);
  EXPECT_EQ(highlight("APPLE"),
            "apple for 400 coins.  Press Enter to buy this item before someone else does.");
  EXPECT_EQ(said_after(13, 1), "Item purchased.");
  EXPECT_EQ(g->hasitem(g->selected, "APPLE"), 1);
  EXPECT_EQ(g->gold[1], 4600);
  EXPECT_EQ(g->hasitem(rival, "APPLE"), 0);
  EXPECT_EQ(g->gold[2], 380);
  EXPECT_EQ(g->stock[r], 2);
  // The open view still asks 400; the rival has sold out since.
  EXPECT_EQ(said_after(13, 1), "Someone else bought this item.");
  EXPECT_EQ(g->gold[1], 4600);
  EXPECT_EQ(g->stock[r], 0);
  EXPECT_EQ(highlight("APPLE"),
            "apple for 500 coins.  Press Enter to buy this item before someone else does.");
}

TEST_F(Market, TheFeeIsAFifthOfATenthAndAtLeastOne) {
  struct Case {
    int price, seller_gets;
  } cases[] = {{2, 1}, {39, 38}, {40, 38}, {59, 57}, {60, 57}, {500, 475}, {2000, 1900}};
  for (const Case& c : cases) {
    g->gold[2] = 0;
    g->additem(rival, "EGG", 1);
    listing(rival, "EGG", c.price);
    g->buy_local("EGG", c.price);
    EXPECT_EQ(g->gold[2], c.seller_gets) << c.price;
  }
}

TEST_F(Market, ListingsThatNeverSell) {
  g->additem(rival, "CORN", 5);
  for (int price : {0, 1}) listing(rival, "CORN", price);
  const Num mine = land_of(1, "Eastmarch");
  g->additem(mine, "CORN", 5);
  listing(mine, "CORN", 100);  // a rival's row of an earlier game naming a land now the player's
  g->mall_open();
  EXPECT_EQ(g->mallprice[3], 100) << "shown while that land holds the goods";
  said();
  g->buy_local("CORN", 100);
  EXPECT_EQ(said(), Lines{"Someone else bought this item."});
  g->buy_local("CORN", 1);
  EXPECT_EQ(said(), Lines{"Someone else bought this item."});
  EXPECT_EQ(g->hasitem(mine, "CORN"), 5);
  EXPECT_EQ(g->gold[1], 5000);
}

TEST_F(Market, OfTwoEqualListingsTheLaterDecides) {
  const Num other = land_of(3, "Farhill", "Ida");
  g->additem(rival, "WHEAT", 2);
  const Num first = listing(rival, "WHEAT", 300);
  const Num later = listing(other, "WHEAT", 300);
  g->mall_open();
  EXPECT_EQ(g->mall[4], "WHEAT");
  EXPECT_EQ(g->mallprice[4], 300);
  EXPECT_EQ(g->malls, kMarketRows) << "each code once";
  EXPECT_EQ(g->stock[later], 0) << "the view's rebuild marks the sold-out seller";
  g->stock[later] = 3;  // relisted after the view was built, but the land holds none
  g->buy_local("WHEAT", 300);
  EXPECT_EQ(said().back(), "Someone else bought this item.");
  EXPECT_EQ(g->stock[later], 0);
  g->buy_local("WHEAT", 300);
  EXPECT_EQ(said().back(), "Item purchased.");
  EXPECT_EQ(g->stock[first], 2);
  EXPECT_EQ(g->hasitem(rival, "WHEAT"), 1);
}

TEST_F(Market, TheSaleTablesEndAndRivalListingsEndWithTheGame) {
  g->additem(rival, "EGG", 5);
  Num last = 0;
  for (Num r = g->sales + 1; r < static_cast<std::int64_t>(g->sale.size()); r += 1)
    last = listing(rival, "EGG", 100, 1);
  EXPECT_EQ(last, static_cast<std::int64_t>(g->sale.size()) - 1);
  EXPECT_EQ(g->_append_sale("EGG", 100, 1, rival), 0) << "no row past the table's end";
  EXPECT_EQ(g->sales, last);
  g->mall_open();  // the view of a full table is whole
  EXPECT_EQ(g->mallprice[12], 100);

  // A new game: the lands are made anew, and the rivals' rows named the old ones.
  g->startusout();
  EXPECT_EQ(g->sales, kMarketRows);
  EXPECT_EQ(g->sale[18], "");
  EXPECT_EQ(g->saleplot[18], 0);
  EXPECT_EQ(g->sale[17], "MUSHROOM");
  g->mall_open();
  EXPECT_EQ(g->mallprice[12], 500);
}

// A rival's purchases from the player's store: which of the player's sale rows it buys from,
// what each side pays and receives, and what the player hears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "retrokit/errors.h"
#include "rivalmind/testing/rival_at_home.h"

namespace {

class StorePurchases : public RivalAtHome {
 protected:
  StorePurchases() {
    g->gold[1] = 0;
    g->gold[2] = 5000;
    g->additem(1, "APPLE", 10);
    g->additem(1, "CALF", 10);
    g->additem(1, "WOOL", 10);
    hold("APPLE", 0);
    hold("CALF", 0);
  }

  // A row of the player's store on land 1.
  Num offer(const std::string& code, const Num& price, const Num& stock = 3, const Num& land = 1) {
    return g->_append_sale(code, price, stock, land);
  }

  // Shops once; the generator must come out as it went in.
  void shop() {
    RivalRandom rng(99);
    RivalRandom untouched = rng;
    g.transcript().clear();
    g->_ai_shop_player_store(rival(), rng);
    EXPECT_EQ(rng.real(), untouched.real());
  }

  std::vector<std::string> spoken() {
    std::vector<std::string> lines;
    for (const std::string& line : g.transcript()) {
      if (line.rfind("SAY ", 0) == 0) lines.push_back(line);
    }
    return lines;
  }
};

}  // namespace

TEST_F(StorePurchases, OneUnitChangesHandsThePlayerIsPaidLessTheFeeAndHearsOfIt) {
  struct Case {
    const char* code;
    const char* name;
    double asked;
    int paid;      // by the rival
    int received;  // by the player
  };
  const Case cases[] = {
      {"APPLE", "apple", 2, 2, 1},        {"APPLE", "apple", 2.9, 2, 1},
      {"APPLE", "apple", 19, 19, 18},     {"APPLE", "apple", 20, 20, 19},
      {"APPLE", "apple", 39, 39, 38},     {"APPLE", "apple", 40, 40, 38},
      {"APPLE", "apple", 100, 100, 95},   {"APPLE", "apple", 500, 500, 475},
      {"CALF", "calf", 2000, 2000, 1900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    g->gold[1] = 0;
    g->gold[2] = 5000;
    const Num r = offer(c.code, c.asked);
    const Num player_has = g->hasitem(1, c.code);
    const Num rival_has = held(c.code);
    shop();
    const std::string said = rival().name + " bought " + c.name + " from your store for " +
                             std::to_string(c.paid) + " coins.";
    EXPECT_EQ(spoken(), std::vector<std::string>{"SAY 0 " + said});
    EXPECT_EQ(g->review[1], said);
    EXPECT_EQ(g->gold[2], 5000 - c.paid);
    EXPECT_EQ(g->gold[1], c.received);
    EXPECT_EQ(g->hasitem(1, c.code), player_has - 1);
    EXPECT_EQ(held(c.code), rival_has + 1);
    EXPECT_EQ(g->stock[r], 2);
    g->stock[r] = 0;
  }
}

TEST_F(StorePurchases, OnlyTheFirstOfThePlayersRowsThatSuitsTheRivalIsBoughtFrom) {
  const Num other_land = g->newplot_server(1, 0, "Barren");  // holds no apple
  const Num outpost = g->newplot_server(2, 1, "Outpost");
  const Num outpost_apples = g->hasitem(outpost, "APPLE");
  const Num rivals_own = g->_append_sale("APPLE", 100, 3, home);
  const Num skipped[] = {
      rivals_own,
      offer("APPLE", 1),
      offer("APPLE", 1.9),
      offer("APPLE", 0),
      offer("APPLE", 501),  // one coin over the market's own price
      offer("apple", 100),
      offer("WOOL", 100),  // not sold at the market
      offer("APPLE", 100, 0),
      offer("APPLE", 100, 3, other_land),
      offer("CALF", 2000),  // more than the rival holds
  };
  const Num bought = offer("APPLE", 500, 1);
  const Num later = offer("APPLE", 50);
  g->gold[2] = 1999;

  shop();

  for (std::size_t k = 0; k < std::size(skipped); ++k) {
    EXPECT_EQ(g->stock[skipped[k]], k == 7 ? 0 : 3) << "row " << k;
  }
  EXPECT_EQ(g->stock[bought], 0);
  EXPECT_EQ(g->stock[later], 3);
  EXPECT_EQ(g->gold[2], 1499);
  EXPECT_EQ(g->gold[1], 475);
  EXPECT_EQ(held("APPLE"), 1);  // the home land: the lowest-numbered
  EXPECT_EQ(g->hasitem(outpost, "APPLE"), outpost_apples);
  EXPECT_EQ(spoken().size(), 1u);

  // The sold-out row is skipped from now on; the next suitable row is the later one.
  shop();
  EXPECT_EQ(g->stock[bought], 0);
  EXPECT_EQ(g->stock[later], 2);
}

TEST_F(StorePurchases, ARivalBuysWithExactlyThePriceAndNotWithACoinLess) {
  const Num r = offer("APPLE", 500);
  g->gold[2] = 499;
  const std::string review = g->review[1];
  shop();
  EXPECT_TRUE(spoken().empty());
  EXPECT_EQ(g->review[1], review);
  EXPECT_EQ(g->stock[r], 3);

  g->gold[2] = 500;
  shop();
  EXPECT_EQ(g->gold[2], 0);
  EXPECT_EQ(g->stock[r], 2);
}

TEST_F(StorePurchases, ARivalWithoutLandFailsBeforeAnythingChanges) {
  const Num r = offer("APPLE", 500);
  g->plotowner[home] = 0;
  RivalRandom rng(99);
  EXPECT_THROW(g->_ai_shop_player_store(rival(), rng), retrokit::Error);
  EXPECT_EQ(g->stock[r], 3);
  EXPECT_EQ(g->gold[2], 5000);
  EXPECT_EQ(g->hasitem(1, "APPLE"), 10);
}

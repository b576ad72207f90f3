// Eating on the land shown: energy from each unit by what its owner has eaten of that food
// before, the food memory the rivals share, milk's buckets and the refusal of a short store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "landholds/testing/affairs_game.h"
#include "retrokit/text.h"

using retrokit::Num;

namespace {

using Lines = std::vector<std::string>;

struct Eating : AffairsGame {
  Game& g_ = *g;
  Eating() {
    g_.energy[1] = 100;
    g_.showfood(1);
  }
  // Stocks the land shown with units of a food and eats some of it.
  Lines eat(const std::string& code, int held, int units, int value) {
    g_.additem(1, code, held - g_.hasitem(1, code));
    heard();
    g_.eat_local(code, units, value);
    return heard();
  }
};

Lines said(Num energy, Num worth) {
  return {retrokit::cat("SAY 0 Energy raised to ", energy, ".  This food type is now worth ", worth,
                        " energy each.")};
}

}  // namespace

// The first 10 units of a food give its full value, the next 10 one less, and so on; the
// worth told is that of the last unit eaten.
TEST(Eating, EachUnitWorthLessForEveryTenEatenBefore) {
  Eating e;
  EXPECT_EQ(e.eat("APPLE", 12, 12, 9), said(206, 8));
  EXPECT_EQ(e.g_.lastfood[1][1], "APPLE");
  EXPECT_EQ(e.g_.lastfood2[1][1], 12);
  EXPECT_EQ(e.g_.hasitem(1, "APPLE"), 0);
  EXPECT_TRUE(e.g_.list7.items.empty()) << "an eaten-up food leaves the food menu";

  Eating ten;
  EXPECT_EQ(ten.eat("BREAD", 10, 10, 30), said(400, 30));

  Eating meals;
  EXPECT_EQ(meals.eat("APPLE", 12, 6, 9), said(154, 9));
  EXPECT_EQ(meals.eat("APPLE", 6, 6, 9), said(206, 8));
  EXPECT_EQ(meals.g_.lastfood2[1][1], 12);
}

TEST(Eating, NeverWorthLessThanOne) {
  Eating e;
  e.g_.lastfood[1][1] = "WINE";
  e.g_.lastfood2[1][1] = 439;
  // The 440th wine still gives 2, the 441st and every later one 1.
  EXPECT_EQ(e.eat("WINE", 3, 3, 45), said(104, 1));
  e.g_.lastfood2[1][1] = 5000;
  EXPECT_EQ(e.eat("WINE", 1, 1, 45), said(105, 1));
}

TEST(Eating, AShortStoreIsRefusedAndNothingChanges) {
  Eating e;
  e.g_.additem(1, "APPLE", 5);
  e.g_.showfood(1);
  const Lines rows = e.g_.list7.items;
  EXPECT_EQ(e.eat("APPLE", 5, 6, 9), Lines{"SAY 0 You do not seem to have this many to eat."});
  EXPECT_EQ(e.g_.energy[1], 100);
  EXPECT_EQ(e.g_.hasitem(1, "APPLE"), 5);
  EXPECT_EQ(e.g_.lastfood[1][1], "");
  EXPECT_EQ(e.g_.list7.items, rows);
  EXPECT_EQ(e.eat("APPLE", 5, 5, 9), said(145, 9));
}

TEST(Eating, MilkGivesItsBucketsBack) {
  Eating e;
  ASSERT_EQ(e.g_.hasitem(1, "BUCKET"), 0);
  // With the milk-and-honey perk the food menu values milk at 20.
  EXPECT_EQ(e.eat("MILK", 3, 3, 20), said(160, 20));
  EXPECT_EQ(e.g_.hasitem(1, "BUCKET"), 3);
}

TEST(Eating, EnergyBelowZeroIsLiftedByTheFirstUnit) {
  Eating e;
  e.g_.energy[1] = -50;
  EXPECT_EQ(e.eat("APPLE", 2, 2, 9), said(9, 9));
}

// One memory for each player over all its lands, written by the rivals' eating too: the
// land's owner is the one whose memory counts.
TEST(Eating, TheOwnersMemoryIsShared) {
  Eating e;
  e.g_.plotowner[1] = 3;
  EXPECT_EQ(e.g_._remember_food(3, "OLIVES", 4), 1);
  EXPECT_EQ(e.g_._remember_food(3, "APPLE", 15), 2);  // eaten on another of its lands
  EXPECT_EQ(e.eat("APPLE", 5, 5, 9), said(140, 8));
  EXPECT_EQ(e.g_.lastfood2[3][2], 20);
  EXPECT_EQ(e.g_.lastfood2[3][1], 4);
  EXPECT_EQ(e.g_.lastfood[1][1], "") << "player 1's memory untouched";
}

// With all 30 slots holding other foods nothing is noted, and the last slot's count values
// the meal.
TEST(Eating, AFullMemoryLendsItsLastSlot) {
  Eating e;
  for (int s = 1; s <= 30; ++s) {
    e.g_.lastfood[1][s] = "FOOD" + std::to_string(s);
    e.g_.lastfood2[1][s] = s;
  }
  EXPECT_EQ(e.g_._remember_food(1, "APPLE", 1), 0);
  EXPECT_EQ(e.eat("APPLE", 1, 1, 9), said(107, 7));
  EXPECT_EQ(e.g_.lastfood2[1][30], 30);
  for (int s = 1; s <= 30; ++s) EXPECT_NE(e.g_.lastfood[1][s], "APPLE");
}

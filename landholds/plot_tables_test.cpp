/*
 * Checks what a new game object holds in its land tables, that making the tables again loses
 * nothing, and that the constant lists keep their order and contents.
 */
#include <gtest/gtest.h>

#include "game/testing/headless_game.h"

TEST(LandTables, NewGameObjectHoldsEveryTableAndTheMarket) {
  HeadlessGame g;
  EXPECT_EQ(g->taskvar1.size(), 10000u);
  EXPECT_EQ(g->taskvar3.size(), 10000u);
  EXPECT_EQ(g->saleplot.size(), 1000u);
  EXPECT_EQ(g->plotbonus.size(), 1000u);
  // ASSERT stops the test here if the row count is wrong, before row 999 is indexed below.
  ASSERT_EQ(g->quest.size(), 1000u);
  EXPECT_EQ(g->quest[999].size(), 4u);
  EXPECT_EQ(g->lastfood[5].size(), 31u);
  EXPECT_EQ(g->lastfood2[5].size(), 31u);
  EXPECT_EQ(g->achievement2.size(), 201u);
  EXPECT_EQ(g->exchange, 744);
  EXPECT_EQ(g->_market_seeded, 1);
  EXPECT_EQ(g->playseconds, 0);
  EXPECT_EQ(g->autosavetick, 0);
  ASSERT_EQ(g->sales, 17);
  EXPECT_EQ(g->sale[1], "APPLE");
  EXPECT_EQ(g->saleprice[13], 2000);
  EXPECT_EQ(g->sale[17], "MUSHROOM");
  for (int i = 1; i <= 17; ++i) {
    EXPECT_EQ(g->stock[i], 1);
    EXPECT_EQ(g->saleplot[i], 0);
    EXPECT_EQ(g->salea[i], 5);
    EXPECT_EQ(g->saleb[i], 5);
  }
}

// Marks are left in several groups, then both entry points run again. A group made twice would
// lose its mark, and a market seeded twice would hold more than 17 rows.
TEST(LandTables, MakingThemAgainKeepsWhatTheyHold) {
  HeadlessGame g;
  g->playseconds = 5400;
  g->plotbonus[3] = "[FISH5]";
  g->quest[1][2] = "Quest: Fish food";
  g->achievement2[7] = 12;
  g->init_plots_state();
  g->_ensure_plot_arrays();
  EXPECT_EQ(g->sales, 17);
  EXPECT_EQ(g->playseconds, 5400);
  EXPECT_EQ(g->plotbonus[3], "[FISH5]");
  EXPECT_EQ(g->quest[1][2], "Quest: Fish food");
  EXPECT_EQ(g->achievement2[7], 12);
}

TEST(LandTables, GuardRestoresOnlyAZeroExchangeRate) {
  HeadlessGame g;
  g->exchange = 0;
  g->_ensure_plot_arrays();
  EXPECT_EQ(g->exchange, 744);
  g->exchange = 500;
  g->_ensure_plot_arrays();
  EXPECT_EQ(g->exchange, 500);
}

// The rows of a nested table start as copies of one blank row; a write for player 2 must not show
// up for player 3.
TEST(LandTables, RowsOfPlayersAreSeparate) {
  HeadlessGame g;
  g->quest[2][1] = "Quest: Suits";
  g->lastfood[2][1] = "APPLE";
  g->lastfood2[2][1] = 3;
  EXPECT_EQ(g->quest[3][1], "");
  EXPECT_EQ(g->quest[2][2], "");
  EXPECT_EQ(g->lastfood[3][1], "");
  EXPECT_EQ(g->lastfood2[3][1], 0);
}

TEST(LandConstants, AchievementItemsAndRaids) {
  const auto& items = PlotsMixin::_ACH_ITEMS;
  // Positions matter because an item's achievement number is its index plus 1: "APPLE" is 1 and
  // "FUR" is 137. "FUR" stands after "WOOL", out of order, which is why the order check below
  // stops short of it.
  ASSERT_EQ(items.size(), 137u);
  EXPECT_EQ(items[0], "APPLE");
  EXPECT_EQ(items[118], "ST.SAW");
  EXPECT_EQ(items[119], "ST.SHOVEL");
  EXPECT_EQ(items[135], "WOOL");
  EXPECT_EQ(items[136], "FUR");
  // The first 136 stand in character-code order with no code twice.
  for (std::size_t i = 1; i < 136; ++i) EXPECT_LT(items[i - 1], items[i]) << i;
  EXPECT_EQ(PlotsMixin::ATTACK_JOBS.at("Send a saboteur to attack one of your rivals"), 4);
  // Settling is a special job but no raid, so it has no unit type here.
  EXPECT_EQ(PlotsMixin::ATTACK_JOBS.count("Settle a new plot of land"), 0u);
}

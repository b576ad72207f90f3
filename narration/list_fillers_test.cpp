// The list menus' fillers on a small store and a few running tasks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/testing/headless_game.h"

using retrokit::Num;

namespace {

std::vector<std::string> entries(const KoListBox& list) {
  std::vector<std::string> out;
  for (std::int64_t n = 0; n < list.listcount(); ++n) out.push_back(list.list(n));
  return out;
}

using Rows = std::vector<std::string>;

// Land 1 is shown. Store rows, in code order, with their land and amount.
struct Store {
  HeadlessGame g;
  Store() {
    g->selected = 1;
    row("APPLE", 1, 3);     // 1: food
    row("AXE", 1, 0);       // 2: empty
    row("B.POTATO", 1, 2);  // 3: food
    row("BREAD", 2, 5);     // 4: food, other land
    row("C.FISH", 1, 0);    // 5: empty food
    row("CLAY", 1, 0);      // 6: empty
    row("CORN", 1, 4);      // 7: not cooked, not food
    row("PIKE", 1, 0);      // 8: empty
    row("R.FISH", 1, 1);    // 9: not food
    row("ROCK", 1, -2);     // 10: below 0
    row("S.AXE", 1, 0);     // 11: empty
    row("WINE", 1, 1);      // 12: food
  }
  void row(const char* code, int land, int amount) {
    g->items += 1;
    g->item[g->items] = code;
    g->itemat[g->items] = land;
    g->amount[g->items] = amount;
  }
  // A task on a land running the job whose results are gives.
  void task(int land, int seconds, const char* gives) {
    g->jobs += 1;
    g->gives[g->jobs] = gives;
    g->tasks += 1;
    g->task[g->tasks] = g->jobs;
    g->taskplot[g->tasks] = land;
    g->tasktime[g->tasks] = seconds;
  }
};

}  // namespace

TEST(InventoryList, GoodsInStockAndToolsOutWithRunningTasks) {
  Store s;
  s.g->showitems(1);
  EXPECT_EQ(entries(s.g->list7), (Rows{"APPLE", "B.POTATO", "CORN", "R.FISH", "WINE"}));
  EXPECT_EQ(entries(s.g->list2), entries(s.g->list7));

  s.task(1, 30, "[*S.AXE][LOG]");
  s.task(1, 20, "[*S.AXE][*CLAYPOT]");  // the same tool twice still lists it once
  s.task(1, 0, "[*AXE]");               // ended: hands nothing back
  s.task(2, 40, "[*PIKEMAN]");          // runs on another land
  s.g->showitems(1);
  // "*S.AXE" does not hold "*AXE"; "*CLAYPOT" holds "*CLAY" (a plain text search).
  EXPECT_EQ(entries(s.g->list7),
            (Rows{"APPLE", "B.POTATO", "CLAY", "CORN", "R.FISH", "S.AXE", "WINE"}));

  s.task(1, 10, "[*PIKEMAN]");
  s.g->showitems(1);
  EXPECT_EQ(entries(s.g->list7),
            (Rows{"APPLE", "B.POTATO", "CLAY", "CORN", "PIKE", "R.FISH", "S.AXE", "WINE"}));
}

TEST(InventoryList, LandWithoutGoodsGivesEmptyLists) {
  Store s;
  s.g->list2.additem("stale");
  s.g->list7.additem("stale");
  s.g->showitems(3);
  EXPECT_TRUE(entries(s.g->list2).empty());
  EXPECT_TRUE(entries(s.g->list7).empty());
}

TEST(FoodList, FoodInStockInStoreOrder) {
  Store s;
  s.task(1, 30, "[*C.FISH]");  // a tool held by a task does not make empty food listed
  s.g->showfood(1);
  EXPECT_EQ(entries(s.g->list7), (Rows{"APPLE", "B.POTATO", "WINE"}));
  EXPECT_EQ(entries(s.g->list2), entries(s.g->list7));
  s.g->showfood(2);
  EXPECT_EQ(entries(s.g->list7), (Rows{"BREAD"}));
}

TEST(TaskList, RunningTasksOfTheShownLandOnly) {
  Store s;
  s.task(1, 30, "");
  s.task(2, 30, "");
  s.task(1, 0, "");
  s.task(1, 5, "");
  s.g->list2.additem("kept");
  s.g->showtasks();
  EXPECT_EQ(entries(s.g->list7), (Rows{"1", "4"}));
  EXPECT_EQ(entries(s.g->list2), (Rows{"kept"}));
}

TEST(MarketList, OneEntryPerMarketRow) {
  HeadlessGame g;
  g->malls = 3;
  g->sortmall();
  EXPECT_EQ(entries(g->list7), (Rows{"1", "2", "3"}));
  EXPECT_EQ(entries(g->list2), entries(g->list7));
  g->malls = 0;
  g->sortmall();
  EXPECT_TRUE(entries(g->list2).empty());
  EXPECT_TRUE(entries(g->list7).empty());
}

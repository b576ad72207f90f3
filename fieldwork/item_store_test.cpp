// The item store: rows in code order, one row per land and code whatever the letter case,
// the pseudo-items, and an index that never disagrees with a plain scan of the tables.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "fieldwork/testing/job_fixture.h"
#include "retrokit/text.h"

namespace {

using Row = std::tuple<std::string, double, double>;  // code, amount, land

class ItemStore : public JobFixture {
 protected:
  std::vector<Row> rows() {
    std::vector<Row> out;
    for (int r = 1; r <= g->items.whole_value(); ++r)
      out.emplace_back(g->item[r], g->amount[r].dbl(), g->itemat[r].dbl());
    return out;
  }
  // What a scan from row 1 finds, as the store's contract defines it.
  double scanned(int land, const std::string& code) {
    for (int r = 1; r <= g->items.whole_value(); ++r)
      if (g->itemat[r] == land && retrokit::ucase(g->item[r]) == retrokit::ucase(code))
        return g->amount[r] < 0 ? 0 : g->amount[r].dbl();
    return 0;
  }
};

TEST_F(ItemStore, KeepsRowsInCodeOrderAndOneRowPerLandAndCode) {
  g->additem(1, "ROCK", 3);
  g->additem(1, "LOG", 1);
  g->additem(1, "APPLE", 2);   // goes first, the others move down
  g->additem(1, "STICK", 5);   // appended
  g->additem(2, "ROCK", 5);    // a second ROCK row, right after the first
  g->additem(1, "rock", 2);    // land 1's ROCK row, whatever the case
  g->additem(2, "log", 0);     // a new code in lower case sorts after every upper-case code
  g->additem(1, "R.FISH", 1);  // "." sorts before letters
  EXPECT_EQ(rows(), (std::vector<Row>{{"APPLE", 2, 1},
                                      {"LOG", 1, 1},
                                      {"R.FISH", 1, 1},
                                      {"ROCK", 5, 1},
                                      {"ROCK", 5, 2},
                                      {"STICK", 5, 1},
                                      {"log", 0, 2}}));
  EXPECT_EQ(g->hasitem(2, "LOG"), 0);
  EXPECT_EQ(g->hasitem(1, "Rock"), 5);
}

TEST_F(ItemStore, ANegativeRowStaysAndReadsAsZero) {
  g->additem(1, "ROCK", 1);
  g->additem(1, "ROCK", -3);
  EXPECT_EQ(g->amount[1], -2);
  EXPECT_EQ(g->hasitem(1, "ROCK"), 0);
  EXPECT_EQ(g->amount[1], 0);
  EXPECT_EQ(g->items, 1);
}

TEST_F(ItemStore, PseudoItemsReachTheLandAndItsOwner) {
  // additem
  g->pop[1] = 3;
  g->popfree[1] = 3;
  g->additem(1, "SLAVE", 2);
  EXPECT_EQ(g->pop[1], 5);
  EXPECT_EQ(g->popfree[1], 5);
  g->pop[1] = 3;
  g->popfree[1] = 4;
  g->additem(1, "SLAVE", 2);
  EXPECT_EQ(g->popfree[1], 5) << "idle workers never outnumber workers";
  g->popfree[1] = 0;
  g->additem(1, "WORKER", -1);
  EXPECT_EQ(g->popfree[1], -1);
  g->additem(1, "LOSTPOP", 1);
  EXPECT_EQ(g->pop[1], 4);
  g->additem(1, "MAXPOP", 2);
  EXPECT_EQ(g->maxpop[1], 8);
  g->additem(2, "COIN", 50);  // the rival's coins, never the player's
  g->additem(1, "coin", 5);
  EXPECT_EQ(g->gold[2], 50);
  EXPECT_EQ(g->gold[1], 5);
  g->additem(1, "ENERGY", -10);
  EXPECT_EQ(g->energy[1], 40);
  g->additem(1, "SCORE", 150);
  EXPECT_EQ(g->score[1], 150);
  for (const char* ignored : {"POPROOM", "HELP", "SPEED"}) g->additem(1, ignored, 1);
  EXPECT_EQ(g->items, 0);
  g->additem(1, "OFFLINE", 1);  // a plain row for additem
  EXPECT_EQ(g->items, 1);

  // hasitem
  struct Case {
    int pop, popfree, maxpop;
    const char* code;
    double want;
  } cases[] = {
      {2, 2, 4, "POPROOM", 1}, {4, 2, 4, "POPROOM", 0}, {4, 1, 6, "WORKER", 0},
      {4, 2, 6, "worker", 1},  {4, 4, 6, "COIN", 5},    {4, 4, 6, "ENERGY", 40},
      {4, 4, 6, "ONLINE", 0},  {4, 4, 6, "score", 0},   {4, 4, 6, "SLAVE", 0},
  };
  for (const Case& c : cases) {
    g->pop[1] = c.pop;
    g->popfree[1] = c.popfree;
    g->maxpop[1] = c.maxpop;
    EXPECT_EQ(g->hasitem(1, c.code), c.want) << c.code;
  }
  g->amount[1] = 0;
  EXPECT_EQ(g->hasitem(1, "OFFLINE"), 1);
}

TEST_F(ItemStore, MatchesAPlainScanUnderManyChanges) {
  std::mt19937 pick(7);
  // Codes beyond ASCII upper-case as ucase does ("Straße" is "STRASSE"); a land read as 2.0
  // is land 2.
  const std::vector<std::string> codes = {"ROCK",  "rock", "LOG", "APPLE",  "R.FISH",  "ZINC",
                                          "Apple", "B",    "a",   "Straße", "STRASSE", ""};
  for (int step = 0; step < 3000; ++step) {
    int land = static_cast<int>(pick() % 5) + 1;
    const retrokit::Num at =
        pick() % 2 == 0 ? retrokit::Num(land) : retrokit::Num(static_cast<double>(land));
    const std::string& code = codes[pick() % codes.size()];
    if (pick() % 3 == 0) {
      EXPECT_EQ(g->hasitem(at, code).dbl(), scanned(land, code));
    } else {
      g->additem(at, code, static_cast<int>(pick() % 7) - 3);
    }
  }
  auto r = rows();
  for (std::size_t i = 1; i < r.size(); ++i) ASSERT_LE(std::get<0>(r[i - 1]), std::get<0>(r[i]));
}

TEST_F(ItemStore, SeesTablesWrittenBehindItsBack) {
  g->additem(1, "ROCK", 3);
  g->additem(1, "STICK", 1);
  // A loaded game fills the tables whole, even with rows the store would never make.
  g->items = 3;
  g->item[1] = "LOG", g->amount[1] = 2, g->itemat[1] = 1;
  g->item[2] = "ROCK", g->amount[2] = 7, g->itemat[2] = 1;
  g->item[3] = "rock", g->amount[3] = 9, g->itemat[3] = 1;
  EXPECT_EQ(g->hasitem(1, "ROCK"), 7) << "the first matching row counts";
  EXPECT_EQ(g->hasitem(1, "STICK"), 0);
  // A new game empties the store by its count alone.
  g->items = 0;
  g->additem(1, "ROCK", 1);
  EXPECT_EQ(rows(), (std::vector<Row>{{"ROCK", 1, 1}}));
  // A row rewritten in place, the count kept.
  g->additem(1, "STICK", 1);
  g->item[1] = "LOG";
  EXPECT_EQ(g->hasitem(1, "ROCK"), 0);
  EXPECT_EQ(g->hasitem(1, "LOG"), 1);
  // A land given another row in the middle: only the explicit rebuild can see it.
  g->additem(1, "MAPLE", 1);
  g->itemat[2] = 2;
  g->reindexitems();
  EXPECT_EQ(g->hasitem(2, "MAPLE"), 1);
  EXPECT_EQ(g->hasitem(1, "MAPLE"), 0);
}

TEST_F(ItemStore, AFullStoreFailsWithoutChangingARow) {
  g->items = 99999;
  for (int r = 1; r <= 99999; ++r) g->item[r] = "M", g->itemat[r] = 1;
  g->reindexitems();
  EXPECT_THROW(g->additem(1, "A", 1), retrokit::IndexError);
  EXPECT_THROW(g->additem(1, "Z", 1), retrokit::IndexError);
  EXPECT_EQ(g->items, 99999);
  EXPECT_EQ(g->item[1], "M");
}

}  // namespace

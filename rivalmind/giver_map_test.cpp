// Which jobs of the catalogue yield what, best first, and the jobs that change land for good.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "rivalmind/testing/rival_workshop.h"

namespace {

using Rows = std::vector<std::int64_t>;

class RivalGiverMap : public RivalWorkshop {
 protected:
  std::vector<std::string> names(const std::string& key) {
    std::vector<std::string> out;
    const auto& map = g->_givers();
    const auto found = map.find(key);
    if (found == map.end()) return out;
    for (std::int64_t j : found->second) out.push_back(g->job[j]);
    return out;
  }
};

}  // namespace

TEST_F(RivalGiverMap, TheCataloguesGiversComeBestFirstAndQuestsAndAttacksNever) {
  EXPECT_EQ(names("R.STEAK"),
            (std::vector<std::string>{"Slaughter cow", "Hunting trip", "Feed the dairy cow",
                                      "Milk the dairy cow", "Fortify the dairy cow with calcium"}));
  const std::vector<std::string> rock = names("ROCK");
  ASSERT_GE(rock.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(rock.begin(), rock.begin() + 3),
            (std::vector<std::string>{"Mine underground stone", "Steam shovel underground stone",
                                      "Collect rocks"}));
  EXPECT_EQ(names("T=5"), (std::vector<std::string>{"Start a mine", "Bore a new mine shaft"}));
  // Tools handed back are no results; cell changes keep the code as written.
  for (const std::string& name : names("BOAT")) EXPECT_NE(name, "Boat fishing");
  EXPECT_TRUE(names("T=24.0").empty());

  std::set<std::string> listed;
  for (const auto& [key, rows] : g->_givers()) {
    for (std::int64_t j : rows) listed.insert(g->job[j]);
  }
  int passed_over = 0;
  for (Num j = 1; j <= g->jobs; j += 1) {
    if (!listed.count(g->job[j]) && !g->gives[j].empty()) ++passed_over;
  }
  // The 22 quests and the three attacks on rivals, and one job that only hands tools back.
  EXPECT_EQ(passed_over, 26);
  EXPECT_FALSE(listed.count("Send a knight to rob your rivals"));
  EXPECT_FALSE(listed.count("Send a saboteur to attack one of your rivals"));

  std::set<std::string> terraform;
  for (std::int64_t j : *g->_ai_terraform) terraform.insert(g->job[j]);
  EXPECT_EQ(terraform.size(), 26u);
  EXPECT_TRUE(terraform.count("Start a mine"));
  EXPECT_TRUE(terraform.count("Deploy knight camp"));
  EXPECT_TRUE(terraform.count("Feed the piglet"));
  EXPECT_FALSE(terraform.count("Tunnel into the dirt"));
}

TEST_F(RivalGiverMap, AmountsWeighByMeanCountAndChanceAndAJobKeepsItsLargestFigure) {
  catalogue({
      {"Ranged", "", "[ROCKx2-3]"},              // 2.5
      {"Plain", "", "[ROCK]"},                   // 1
      {"Nought", "", "[ROCKx0]"},                // 1
      {"Twice", "", "[ROCKx2][50%ROCKx3]"},      // 2, not 3.5
      {"Tenfold", "", "[ROCKx10-12]"},           // 11
      {"Never", "", "[0%ROCK][x5][][*ROCKx9]"},  // 0
      {"Quest: Rocks", "", "[ROCKx99]"},
      {"Hit a Rival", "", "[ROCKx99]"},  // only "rival" in lower case is passed over
      {"Landscape", "", "[T=31][50%T=31.1+D=2]"},
  });
  EXPECT_EQ(names("ROCK"), (std::vector<std::string>{"Hit a Rival", "Tenfold", "Ranged", "Twice",
                                                     "Plain", "Nought", "Never"}));
  EXPECT_EQ(names("T=31.1"), (std::vector<std::string>{"Landscape"}));
  EXPECT_TRUE(names("").empty());
  EXPECT_EQ(*g->_ai_terraform, (std::set<std::int64_t>{9}));
}

TEST_F(RivalGiverMap, TheMapIsMadeOncePerRunAndRowsNoLongerInTheCatalogueArePassedOver) {
  catalogue({{"One", "", "[ROCK]"}, {"Two", "", "[ROCKx2]"}, {"Three", "", "[ROCKx3]"}});
  const auto* first = &g->_givers();
  g->gives[1] = "[ROCKx9]";
  EXPECT_EQ(&g->_givers(), first);
  EXPECT_EQ(names("ROCK"), (std::vector<std::string>{"Three", "Two", "One"}));

  // A loaded game with a shorter catalogue: its givers are only the rows it still has.
  g->jobs = 2;
  Rows rows;
  for (std::int64_t j : g->_ai_givers_of("ROCK")) rows.push_back(j);
  EXPECT_EQ(rows, (Rows{2, 1}));
}

// The rivals of a new game for every rival mode: player numbers, presets, names, coins, home
// lands and fresh records; and what a new game leaves of the rivals before.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/testing/headless_game.h"
#include "retrokit/testing_num.h"
#include "rivalmind/name_draw.h"
#include "rivalmind/rival_tables.h"
#include "rosterlist/names.h"

namespace {

using retrokit::Num;
using Presets = std::vector<std::string>;

// A game begun as "Begin game" begins it: the player's first land, then the rivals.
void new_game(HeadlessGame& g, const Num& mode) {
  // Land numbers start over, so the player's first land is 1 and the rivals' homes follow from 2,
  // also when a second game begins on the same object.
  g->plots = 0;
  g->jobslist();
  g->startusout();
  // Comes last because rival lands take the numbers after the player's own land.
  g->init_rivals(mode);
}

Presets presets_of(const Game& g) {
  Presets out;
  for (const Rival& r : g.rivals) out.push_back(r.preset);
  return out;
}

}  // namespace

TEST(RivalRoster, EveryModeMakesItsRivalsWithHomeLandsInOrder) {
  struct Case {
    Num mode;
    Presets presets;
    std::string words;
  };
  // The mode is cut to a whole number before its presets are looked up, so 2.7 plays as 2. A mode
  // without presets, such as 7, brings no rivals.
  const Case cases[] = {
      {0, {}, "No rival settlers"},
      {1, {"casual"}, "One easygoing rival settler"},
      {2, {"regular", "casual"}, "Two rival settlers"},
      {3, {"dedicated", "regular", "casual"}, "Three rival settlers, one of them serious"},
      {4,
       {"dedicated", "regular", "regular", "casual", "casual"},
       "A busy season: five rival settlers"},
      {2.7, {"regular", "casual"}, "Two rival settlers"},
      {7, {}, "No rival settlers"},
  };
  const std::vector<std::string> book(rivaltables::OPENING_BOOK.begin(),
                                      rivaltables::OPENING_BOOK.end());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    HeadlessGame g;
    new_game(g, c.mode);
    EXPECT_EQ(g->rivalmode, retrokit::vint(c.mode));
    EXPECT_EQ(g->rivalmode_name(), c.words);
    EXPECT_EQ(presets_of(*g), c.presets);
    EXPECT_EQ(g->players, Num(1 + static_cast<int>(c.presets.size())));
    // Each player, human or rival, begins with exactly one land: mode 4 gives 6 players and 6
    // lands.
    EXPECT_EQ(g->plots, g->players);
    // The widening runs before any rival is made, so it holds for mode 0 too.
    EXPECT_EQ(g->score.size(), 16u);

    for (std::size_t i = 0; i < g->rivals.size(); ++i) {
      const Rival& r = g->rivals[i];
      const Num pid = static_cast<int>(i) + 2;
      const Num home = pid;  // the player's first land is land 1
      EXPECT_EQ(r.pid, pid);
      // Names and seeds come from an unpredictable generator, so the test can check only that the
      // name is in the pool and, below, that the seed is in its range.
      EXPECT_NE(std::find(ALL_NAMES.begin(), ALL_NAMES.end(), r.name), ALL_NAMES.end()) << r.name;
      EXPECT_EQ(g->player[pid], r.name);
      EXPECT_EQ(g->gold[pid], 500);
      EXPECT_EQ(g->score[pid], 0);
      EXPECT_EQ(g->plot[home], r.name + "stead");
      EXPECT_EQ(g->plotowner[home], pid);
      EXPECT_EQ(g->protected_[home], 1);
      EXPECT_EQ(g->pop[home], 2);
      EXPECT_EQ(g->energy[home], 150);
      EXPECT_EQ(g->_ai_plots(r), std::vector<Num>{home});
      // init_rivals sets no clocks, tasks, counts or project, so these expectations pin the
      // default values of a Rival record.
      EXPECT_EQ(r.think, 0);
      EXPECT_EQ(r.donate_clock, 0);
      EXPECT_TRUE(r.tasks.empty());
      EXPECT_EQ(r.produced, 0);
      EXPECT_GE(r.seed, 1);
      EXPECT_LE(r.seed, 1000000000);
      EXPECT_EQ(r.opening, book);
      EXPECT_EQ(r.finished, 0);
      EXPECT_EQ(r.raid_clock, 16200);
      EXPECT_FALSE(r.project.has_value());
    }
  }
}

TEST(RivalRoster, ANewGameForgetsTheRivalsBeforeIt) {
  HeadlessGame g;
  // Mode 4 fills players 2 to 6 and mode 1 then refills only player 2, so entries 3 to 6 show
  // whether the old rivals were wiped.
  new_game(g, 4);
  new_game(g, 1);
  EXPECT_EQ(g->players, 2);
  EXPECT_EQ(g->rivals.size(), 1u);
  for (int p = 3; p <= 6; ++p) {
    EXPECT_EQ(g->player[p], "") << p;
    EXPECT_EQ(g->gold[p], 0) << p;
    EXPECT_EQ(g->score[p], 0) << p;
  }
  EXPECT_EQ(g->plot[2], g->rivals[0].name + "stead");
}

TEST(RivalRoster, PlayerTablesWidenToSixteenEntriesAndKeepWhatTheyHold) {
  HeadlessGame g;
  g->score[1] = 42;
  // Longer than the 16 entries asked for: the widening only grows a table, so all 20 must survive.
  g->fault.resize(20, 3);
  g->_ensure_rival_arrays();
  // A second call must change nothing, since every new game repeats it.
  g->_ensure_rival_arrays();
  EXPECT_EQ(g->score.size(), 16u);
  EXPECT_EQ(g->perk1.size(), 16u);
  EXPECT_EQ(g->perk2.size(), 16u);
  EXPECT_EQ(g->fault.size(), 20u);
  EXPECT_EQ(g->score[1], 42);
  EXPECT_EQ(g->score[15], 0);
  EXPECT_EQ(g->fault[19], 3);
}

TEST(RivalNameDraw, DistinctPlacesOfThePoolAndSettlerForAnEmptyOne) {
  const std::string_view pool[] = {"Marta", "Oleg", "Petra"};
  RivalRandom rng(99);
  const std::vector<std::string> three = rivalnames::draw(rng, pool, 3, 5);
  // Five names are asked of a pool of three; comparing as sets ignores order and repeats, but
  // every name must turn up.
  EXPECT_EQ(std::set<std::string>(three.begin(), three.end()),
            (std::set<std::string>{"Marta", "Oleg", "Petra"}));
  // Even a request for no names returns one, which keeps the remainder by names.size() in
  // init_rivals from dividing by zero.
  EXPECT_EQ(rivalnames::draw(rng, pool, 3, 0).size(), 1u);
  EXPECT_EQ(rivalnames::draw(rng, pool, 0, 5), std::vector<std::string>{"Settler"});
}

TEST(RivalTables, ReferencePricesAreTheMarketsOwnRowsAndPresetsNeedTheirExactName) {
  HeadlessGame g;
  g->seed_market();
  // An assertion that ends the test here, before the loop reads rows that were not seeded.
  ASSERT_GE(g->sales, 17);
  for (std::size_t i = 0; i < rivaltables::MARKET_PRICES.size(); ++i) {
    // Sale rows count from 1, the price table from 0.
    const int row = static_cast<int>(i) + 1;
    EXPECT_EQ(g->sale[row], rivaltables::MARKET_PRICES[i].first) << row;
    EXPECT_EQ(g->saleprice[row], rivaltables::MARKET_PRICES[i].second) << row;
  }
  EXPECT_EQ(rivaltables::find_preset("regular")->think_interval, 40);
  // An unknown name gives a null pointer, so callers that dereference the result need the exact
  // spelling, with no change of case or trailing space.
  EXPECT_EQ(rivaltables::find_preset("Regular"), nullptr);
  EXPECT_EQ(rivaltables::find_preset("regular "), nullptr);
}

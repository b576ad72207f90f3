// What the player hears for a job's requirements and results (Left and Right on a job).
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "game/testing/headless_game.h"

namespace {

// The land shown on the board holds 1 bow, 1 stone knife and 1 stick, no arrows, its owner
// 60 coins, and it has no free housing.
struct ShownLand {
  HeadlessGame g;
  ShownLand() {
    // sayrequirements takes no land argument; it looks up stock on the selected land, so this
    // choice decides which goods count.
    g->selected = 1;
    g->plotowner[1] = 1;
    // Gold is stored apart from the land's goods. With 60 here, COINx100 is expected to lack 40
    // and COINx60 to lack nothing.
    g->gold[1] = 60;
    // Population equal to its maximum leaves no room, which is what makes the POPROOM case report
    // a need of 1.
    g->pop[1] = 3;
    g->maxpop[1] = 3;
    g->additem(1, "BOW", 1);
    g->additem(1, "S.KNIFE", 1);
    g->additem(1, "STICK", 1);
    // The same goods on another land do not count for the shown one.
    g->additem(2, "ARROWS", 50);
  }
};

// A bracket string and the complete text expected for it. The comparison is exact, so double
// spaces and trailing spaces in heard matter.
struct Case {
  const char* brackets;
  const char* heard;
};

}  // namespace

// Runs every branch of the requirement sentence: one, two and three terrains, underground terrain,
// met and missing items, negative and fractional counts, unknown codes, and times with different
// units left out. Strings without a complete group must fall back to "nothing" and "no time".
TEST(RequirementSentences, NameTerrainItemsShortfallsAndTime) {
  // One land serves all the cases, so the expected shortfalls also rely on sayrequirements leaving
  // the stock as it was.
  ShownLand land;
  const Case cases[] = {
      {"[T=3][TIMEx1.5]",
       "This job requires terrain of Stone.  It will take 1 minutes 30 seconds to complete."},
      {"[T=2][BOW][ARROWSx2][S.KNIFE][TIMEx3.75]",
       "This job requires terrain of Trees, 1 bow, 2 arrows(need 2), 1 stone knife.  It will "
       "take 3 minutes 45 seconds to complete."},
      {"[T=2/4.1/14.3][TIMEx1]",
       "This job requires terrain of either Trees, Apple tree with apples or Olive trees with "
       "olives.  It will take 1 minutes to complete."},
      {"[T=30][POPROOM][COINx100][TIMEx0.25]",
       "This job requires terrain of Storehouse, 1 poproom(need 1), 100 coins(need 40).  It "
       "will take 15 seconds to complete."},
      {"", "This job requires nothing.  It will take no time to complete."},
      {"[STAGE=99]", "This job requires nothing.  It will take no time to complete."},
      {"no brackets at all", "This job requires nothing.  It will take no time to complete."},
      {"[TIMEx1]", "This job requires nothing.  It will take 1 minutes to complete."},
      {"[T=32][ONLINE]",
       "This job requires terrain of Store, 1 connection into multiplayer(need 1).  It will "
       "take no time to complete."},
      {"[T=31/48]",
       "This job requires terrain of either House or Tudor house.  It will take no time to "
       "complete."},
      {"[D=10.1][T=4][D=4]",
       "This job requires underground terrain of Ruby, terrain of Empty apple tree, underground "
       "terrain of Stone.  It will take no time to complete."},
      // A fourth alternative stays behind the third "/", where the number stops.
      {"[T=2/3/4/5]",
       "This job requires terrain of either Trees, Stone or Empty apple tree.  It will take no "
       "time to complete."},
      {"[T=26]", "This job requires terrain of 0.  It will take no time to complete."},
      {"[TIMEx0.05]", "This job requires nothing.  It will take 3 seconds to complete."},
      {"[TIMEx60]", "This job requires nothing.  It will take 1 hours to complete."},
      {"[TIMEx9][TIMEx61.5]",
       "This job requires nothing.  It will take 1 hours 1 minutes 30 seconds to complete."},
      {"[ROCKxn2]", "This job requires -2 rocks.  It will take no time to complete."},
      {"[ROCKx2.5]", "This job requires 2.5 rocks(need 2.5).  It will take no time to complete."},
      {"[STICKx3][STICK][COINx60]",
       "This job requires 3 sticks(need 2), 1 stick, 60 coins.  It will take no time to "
       "complete."},
      {"[ZAPx1]", "This job requires 1 0(need 1).  It will take no time to complete."},
  };
  // The bracket string is added to the failure message, and EXPECT_EQ lets the remaining cases run
  // after a mismatch.
  for (const Case& c : cases) EXPECT_EQ(land.g->sayrequirements(c.brackets), c.heard) << c.brackets;
}

// Covers ranges, chances, groups joined by "+", kept tools, lost workers, zero counts and terrain
// changes. Gains and kept tools end in two spaces even when no sentence follows, while the terrain
// sentence ends at its full stop.
TEST(ResultSentences, GainsKeptToolsChancesAndTerrain) {
  // A game without prepared goods is enough, because saygives does not consult any land's stock.
  HeadlessGame g;
  const Case cases[] = {
      {"[ROCKx3-5][75%T=0]", "You will gain between 3 and 5 rocks.  The terrain will be changed."},
      {"[*BOW][*ARROWSx0-2][*S.KNIFE][R.STEAK][FUR][10%MUSHROOM]",
       "You will gain 1 raw steak, 1 fur and 10% to get 1 mushroom.  You will keep 1 bow, "
       "between 0 and 2 arrows and 1 stone knife.  "},
      {"[6%LAMB][3%T=0+HIDE+R.MUTTON][10%MANURE][T=12.1]",
       "You will gain 6% to get 1 lamb, 3% to get 1 hide, 3% to get 1 raw mutton and 10% to get "
       "1 manure pile.  The terrain will be changed."},
      {"[98%*BOAT+*NET+*FISHPOLE][R.FISHx4-6]",
       "You will gain between 4 and 6 raw fish.  You will keep 1 boat(98%), 1 net(98%) and 1 "
       "fishpole(98%).  "},
      {"[T=43][LOSTPOP]", "You will gain -1 worker.  The terrain will be changed."},
      {"", ""},
      {"[ROCKx0]", ""},
      {"no brackets", ""},
      {"[HELP]", "You will gain 1 job assist.  "},
      {"[SPEEDx60]", "You will gain 60 seconds taken off all jobs.  "},
      {"[LOSTPOP][QUEST15SEC][SCOREx200]",
       "You will gain -1 worker, 1 Quest bonuses and 200 score points.  "},
      {"[T=5][D=2][50%*S.HAMMER][20%*W.SHOVEL][ROCKx0-3]",
       "You will gain between 0 and 3 rocks.  You will keep 1 stone hammer(50%) and 1 wooden "
       "shovel(20%).  The terrain will be changed."},
      {"[T=6]", "The terrain will be changed."},
      {"[*AXE]", "You will keep 1 axe.  "},
      {"[100%ROCK][50%ROCKx1-2]", "You will gain 1 rock and 50% to get between 1 and 2 rocks.  "},
      {"[ROCKx2][ROCKxn2]", "You will gain 2 rocks and -2 rocks.  "},
      {"[ZAP]", "You will gain 1 0.  "},
  };
  for (const Case& c : cases) EXPECT_EQ(g->saygives(c.brackets), c.heard) << c.brackets;
}

// Eleven entries bring in the two-digit placeholders "[10]" and "[11]". Replacing "[1]" must not
// touch them, which holds because the closing bracket is part of the searched text.
TEST(ResultSentences, ElevenGainsKeepTheirPlaceholdersApart) {
  HeadlessGame g;
  std::string brackets;
  std::string heard = "You will gain ";
  for (int n = 1; n <= 11; ++n) {
    // Counts run from 2 to 12, so each entry takes the plural and can be told apart from its
    // neighbours if the order goes wrong.
    brackets += "[ROCKx" + std::to_string(n + 1) + "]";
    // The separator after entry n is a comma up to 9, "and" after 10, and the full stop with two
    // spaces after 11.
    heard += std::to_string(n + 1) + " rocks" + (n < 10 ? ", " : n == 10 ? " and " : ".  ");
  }
  EXPECT_EQ(g->saygives(brackets), heard);
}

// Feeds catalogue strings through both builders, so a changed catalogue row is noticed as well as
// a changed sentence.
TEST(JobSentences, ReadTheCatalogueRowsThePlayerBrowses) {
  ShownLand land;
  Game& g = *land.g;
  // Fills the job, requires and gives rows; it has to run before row searches them.
  g.jobslist();
  // Finds a job by its name, so the test does not depend on the position of a row in the
  // catalogue.
  auto row = [&](const std::string& name) {
    for (retrokit::Num r = 1; r <= g.jobs; r += 1) {
      if (g.job[r] == name) return r;
    }
    // ADD_FAILURE does not stop the test: after a missing name the checks below go on with row 0
    // and may fail as well.
    ADD_FAILURE() << "no job " << name;
    return retrokit::Num(0);
  };
  const retrokit::Num hunting = row("Hunting trip");
  // The same sentence as for the literal hunting string in the first test, with the shown land's
  // bow and knife met and its arrows missing.
  EXPECT_EQ(g.sayrequirements(g.requires[hunting]),
            "This job requires terrain of Trees, 1 bow, 2 arrows(need 2), 1 stone knife.  It "
            "will take 3 minutes 45 seconds to complete.");
  EXPECT_EQ(g.saygives(g.gives[hunting]),
            "You will gain 1 raw steak, 1 fur and 10% to get 1 mushroom.  You will keep 1 bow, "
            "between 0 and 2 arrows and 1 stone knife.  ");
  const retrokit::Num sheep = row("Feed the sheep");
  EXPECT_EQ(g.saygives(g.gives[sheep]),
            "You will gain 6% to get 1 lamb, 3% to get 1 hide, 3% to get 1 raw mutton and 10% to "
            "get 1 manure pile.  The terrain will be changed.");
}

// Goes through the whole catalogue looking for the number 0 that tiletype and itemname return when
// they know no words. It checks only for such gaps, not the wording.
TEST(JobSentences, EveryCatalogueCodeHasWords) {
  HeadlessGame g;
  g->jobslist();
  // A code without words is heard as "0" where its name belongs.
  const std::regex gap(R"(\d 0[.,( ]|\d 0$|of 0[,.]| or 0[,.]|either 0[, ])");
  // The pattern wants a 0 where a name belongs, as in "1 0(need 1)" or "terrain of 0". A range
  // such as "between 0 and 2 arrows" passes, because no digit stands before its 0.
  for (retrokit::Num r = 1; r <= g->jobs; r += 1) {
    const std::string needs = g->sayrequirements(g->requires[r]);
    const std::string gives = g->saygives(g->gives[r]);
    // The job name and the full sentence are printed on failure, and the loop carries on, so one
    // run reports every row with a gap.
    EXPECT_FALSE(std::regex_search(needs, gap)) << g->job[r] << ": " << needs;
    EXPECT_FALSE(std::regex_search(gives, gap)) << g->job[r] << ": " << gives;
  }
}

// The food a job's results bring and the seeds its requirements would eat.
#include <gtest/gtest.h>

#include "rivalmind/testing/rival_workshop.h"

using RivalFoodValue = RivalWorkshop;

TEST_F(RivalFoodValue, ResultsAreWeighedByFoodChanceAndMeanCount) {
  const struct {
    const char* gives;
    double yield;
  } cases[] = {
      {"", 0.0},
      {"[RANDOMFOOD]", 0.0},
      {"[98%*BOAT+*NET+*FISHPOLE][R.FISHx4-6]", 0.0},
      {"[50%EGGx1-2][20%FEATHER][8%R.CHICKEN]", 0.0},
      // Tools handed back count nothing, with a chance or without.
      {"[50%*OIL][*POT][*CLOTH][F.FISHx4]", 140.0},
      {"[*POT][STEW]", 45.0},
      {"[*STEW]", 0.0},
      {"[*BOW][*ARROWSx0-2][*S.KNIFE][R.STEAK][FUR][10%MUSHROOM]", 0.9},
      {"[T=0][LOGx4-6][STICKx1-2][97%*AXE][5%MUSHROOM]", 0.45},
      {"[T=0][GRAPESx4-6][*BASKET][*STICKx4-6]", 40.0},
      {"[T=4][APPLEx2-3][*BASKET]", 22.5},
      {"[T=14.2][OLIVESx1-2][*BASKET]", 9.0},
      {"[B.POTATOx5]", 50.0},
      {"[BACON][25%GREASE]", 20.0},
      {"[T=8][MILK][3%T=0+R.STEAKx2-3+HIDE]", 15.0},
      // A count of 0 counts 1; a range may mean less; "-3" is the range from 0 to 3.
      {"[APPLEx0]", 9.0},
      {"[APPLEx0-1]", 4.5},
      {"[APPLEx-3]", 13.5},
      {"[50%APPLE+MILK]", 12.0},
      {"[BREADx2][BREADx2]", 120.0},
      // Codes compare exactly.
      {"[apple][C.CORN]", 10.0},
  };
  // Each part adds chance times mean count times the food's energy: with 9 for an apple, APPLEx2-3
  // gives 2.5 * 9 = 22.5. A chance covers the parts joined to it by a plus, so half of 9 + 15
  // gives 12. Raw fish, raw steak and eggs add nothing.
  for (const auto& c : cases) {
    g->gives[1] = c.gives;
    // Hundredths have no exact form in a double, hence the margin.
    EXPECT_NEAR(g->_ai_food_yield(1), c.yield, 1e-9) << c.gives;
  }
}

TEST_F(RivalFoodValue, AJobEatsTheLastSeedsWhenItNamesOneHeldTwiceOrLess) {
  const struct {
    const char* requires;
    int potato, wheat, barley, corn;
    bool eats;
  } cases[] = {
      {"[POTATO][T=6][TIMEx2]", 2, 9, 9, 9, true},
      {"[POTATO][T=6][TIMEx2]", 3, 0, 0, 0, false},
      {"[POTATO][FIREWOOD][TIMEx1]", 0, 9, 9, 9, true},
      {"[T=40][WHEAT][BARLEY][BARREL][TIMEx4]", 9, 9, 1, 9, true},
      {"[T=40][WHEAT][BARLEY][BARREL][TIMEx4]", 9, 3, 3, 9, false},
      {"[STAGE=4][T=45][CORNx5][FIREWOOD][TIMEx1]", 9, 9, 9, 3, false},
      {"[T=1][C.CORNx12][BREADx12][BOAT][BARRELx2][TIMEx1]", 0, 0, 0, 0, false},
      {"", 0, 0, 0, 0, false},
  };
  // One named seed held at two or fewer is enough, and holding none counts too. The amount asked
  // for plays no part: CORNx5 with 3 held is not the last seed. C.CORN is a different code from
  // CORN, so a land without corn does not matter there.
  for (const auto& c : cases) {
    g->requires[1] = c.requires;
    hold("POTATO", c.potato);
    hold("WHEAT", c.wheat);
    hold("BARLEY", c.barley);
    hold("CORN", c.corn);
    EXPECT_EQ(g->_ai_eats_last_seed(home, 1), c.eats) << c.requires;
  }
}

// Readings of a job's texts are kept between calls, so the second call has to notice the new text
// in the same row; a stale reading would give 45 again instead of 2 * 45.
TEST_F(RivalFoodValue, AChangedResultsTextIsReadAgain) {
  g->gives[1] = "[STEW]";
  EXPECT_EQ(g->_ai_food_yield(1), 45.0);
  g->gives[1] = "[WINEx2]";
  EXPECT_EQ(g->_ai_food_yield(1), 90.0);
}

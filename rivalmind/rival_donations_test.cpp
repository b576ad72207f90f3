// A rival's donations: 100 coins for 744 score points, only from 1200 coins and a home land
// with 60 food energy.
#include <gtest/gtest.h>

#include "rivalmind/testing/rival_at_home.h"

namespace {

// One row of the table. The gives field settles all three expectations, so a refused gift must
// leave coins, score and review as they were.
struct Donation {
  const char* why;
  int gold;
  int home_energy;
  int later_land_energy;  // of a second land of the rival; 0 for none
  bool landless;
  bool gives;
};

class RivalDonations : public RivalAtHome, public ::testing::WithParamInterface<Donation> {};

}  // namespace

TEST_P(RivalDonations, ARichFedRivalGivesAHundredCoinsForSevenHundredFortyFourPoints) {
  const Donation& c = GetParam();
  SCOPED_TRACE(c.why);
  g->gold[2] = c.gold;
  g->score[2] = 30;
  g->energy[home] = c.home_energy;
  // The outpost is made after the home land's energy is set, and its 150 in the hungry row must
  // not make up for the home land's 59.
  if (c.later_land_energy != 0) {
    g->energy[g->newplot_server(2, 1, "Outpost")] = c.later_land_energy;
  }
  // Handing the home land to owner 0 leaves the rival's list of lands empty, which skips the food
  // check, so an energy of 0 does not stop the gift.
  if (c.landless) g->plotowner[home] = 0;

  g->_ai_donate(rival());

  EXPECT_EQ(g->gold[2], c.gives ? c.gold - 100 : c.gold);
  // The 30 points set beforehand show that the 744 are added to the score and do not replace it.
  EXPECT_EQ(g->score[2], c.gives ? 774 : 30);
  EXPECT_EQ(g->review[1], c.gives ? rival().name + " donated to Verirure's treasury." : "");
}

INSTANTIATE_TEST_SUITE_P(
    Rivals, RivalDonations,
    ::testing::Values(Donation{"just rich enough", 1200, 60, 0, false, true},
                      Donation{"one coin short", 1199, 150, 0, false, false},
                      Donation{"very rich, still one gift", 10000, 150, 0, false, true},
                      Donation{"a hungry home land, whatever a later land holds", 5000, 59, 150,
                               false, false},
                      Donation{"no land to feed", 1200, 0, 0, true, true}));

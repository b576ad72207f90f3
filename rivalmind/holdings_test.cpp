// What a rival holds, read afresh from the land tables at every call: its lands, the
// buildings standing on them and its workers that no task binds.
#include <gtest/gtest.h>

#include <vector>

#include "game/testing/headless_game.h"
#include "retrokit/testing_num.h"

namespace {

using retrokit::Num;

// Seven lands of grass: the player owns 1, 2 and 5, the rival (player 3) 3 and 7, another
// rival 4 and 6.
struct Holdings : ::testing::Test {
  Holdings() {
    g->plots = 7;
    const int owners[] = {0, 1, 1, 3, 4, 1, 4, 3};
    for (int p = 1; p <= 7; ++p) g->plotowner[p] = owners[p];
    g->pop[3] = 2;
    g->pop[7] = 2;
    g->pop[4] = 9;
    rival.pid = 3;
  }
  HeadlessGame g;
  Rival rival;
};

}  // namespace

TEST_F(Holdings, LandsAreTheRivalsOwnInAscendingOrderAndFollowAChangeOfOwner) {
  EXPECT_EQ(g->_ai_plots(rival), (std::vector<Num>{3, 7}));
  g->plotowner[5] = 3;
  EXPECT_EQ(g->_ai_plots(rival), (std::vector<Num>{3, 5, 7}));
  g->plots = 0;
  EXPECT_TRUE(g->_ai_plots(rival).empty());
  EXPECT_EQ(g->_ai_buildings(rival), 0);
  rival.tasks.resize(2);
  EXPECT_EQ(g->_ai_popfree(rival), -2);
}

TEST_F(Holdings, BuildingsAreSurfaceCellsOfKinds31To50OnTheRivalsLands) {
  g->tile[3][1][1] = 30;    // the storehouse is no building
  g->tile[3][2][1] = 31;    // a house
  g->tile[3][10][10] = 31;  // another
  g->tile[7][5][5] = 50.9;  // any tenths of a building kind
  g->tile[7][6][5] = 51;
  g->dirt[7][4][4] = 33;  // underground cells never count
  g->tile[4][3][3] = 46;  // another rival's
  g->tile[1][3][3] = 46;  // the player's
  EXPECT_EQ(g->_ai_buildings(rival), 3);
}

TEST_F(Holdings, FreeWorkersAreTheWorkersOfItsLandsLessItsTasks) {
  rival.tasks.resize(3);
  EXPECT_EQ(g->_ai_popfree(rival), 1);
  rival.tasks.resize(5);
  EXPECT_EQ(g->_ai_popfree(rival), -1);
}

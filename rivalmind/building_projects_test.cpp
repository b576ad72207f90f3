// A rival's building project and the goods it holds back for it.
#include <gtest/gtest.h>

#include "rivalmind/testing/rival_workshop.h"

namespace {

class RivalProjects : public RivalWorkshop {
 protected:
  std::string pick(const char* preset, int pop) {
    const auto project = g->_ai_pick_project(rival(), home, *rivaltables::find_preset(preset), pop);
    EXPECT_EQ(project, rival().project);
    return project ? project->first + " " + project->second : "none";
  }
  // Fills a column of the land with buildings, counting against the rival's building cap.
  void buildings(int count) {
    for (int i = 0; i < count; ++i) g->tile[home][1 + i / 10][1 + i % 10] = 44;
  }
};

}  // namespace

TEST_F(RivalProjects, HousingComesFirstWhileWorkersFillTheHousesAndStaysUntilThereIsRoom) {
  g->maxpop[home] = 2;
  rival().project = RivalProject{"tile", "T=33"};
  EXPECT_EQ(pick("regular", 2), "item MAXPOP");
  EXPECT_EQ(pick("regular", 8), "item MAXPOP");  // at the cap: kept, not taken up anew
  rival().project.reset();
  EXPECT_EQ(pick("regular", 8), "tile T=33");
  g->maxpop[home] = 4;
  EXPECT_EQ(pick("regular", 6), "item MAXPOP");  // the rival's workers of all lands
  EXPECT_EQ(pick("regular", 3), "tile T=33");    // housing done: a building in the same call
}

TEST_F(RivalProjects, TheLadderIsWalkedForTheFirstBuildingTheLandLacks) {
  g->maxpop[home] = 4;
  EXPECT_EQ(pick("regular", 2), "tile T=33");
  g->tile[home][9][9] = 33.2;
  g->dirt[home][1][1] = 34;  // the underground never counts
  rival().project.reset();
  EXPECT_EQ(pick("regular", 2), "tile T=5");  // a workshop stands: the project is done
  rival().project.reset();
  EXPECT_EQ(pick("casual", 2), "tile T=34");  // a casual rival does not dig
  hold("EGG", 3);
  rival().project.reset();
  EXPECT_EQ(pick("casual", 2), "tile T=34");
  hold("EGG", 4);
  rival().project.reset();
  EXPECT_EQ(pick("casual", 2), "tile T=9");

  // At the building cap nothing new is taken up, but a project already chosen stays.
  hold("EGG", 0);
  buildings(6);
  rival().project.reset();
  EXPECT_EQ(pick("casual", 2), "none");
  rival().project = RivalProject{"tile", "T=40"};
  EXPECT_EQ(pick("casual", 2), "tile T=40");
  // A land with every kind of the ladder has nothing left to build.
  int cell = 0;
  for (int kind : AIMixin::PROJECT_LADDER) {
    g->tile[home][8 + cell / 10][1 + cell % 10] = kind;
    ++cell;
  }
  rival().project.reset();
  EXPECT_EQ(pick("dedicated", 2), "none");
}

TEST_F(RivalProjects, HasTileLooksAtWholeKindsOfTheSurface) {
  EXPECT_FALSE(g->_ai_has_tile(home, 41));
  g->tile[home][10][10] = 41.1;
  EXPECT_TRUE(g->_ai_has_tile(home, 41));
}

TEST_F(RivalProjects, TheProjectHoldsBackTheGoodsOfTheFirstJobThatYieldsIt) {
  catalogue({
      {"Raise workshop",
       "[STAGE=4][T=0][S.HAMMERx2][LUMBERx2][BRICKx2][SHINGLES][IRONx2][COPPER][BRONZE][TIMEx7.5]",
       "[T=33]"},
      {"Cheap workshop", "[LOG]", "[T=33]"},
      {"Storehouse", "[T=30][POPROOM][COINx100][TIMEx0.25]", "[T=30]"},
      {"House", "[D=1][LUMBERx4][S.HAMMER][ENERGYx125][TIMEx15][ONLINE][WORKER][OFFLINE]",
       "[MAXPOPx2]"},
      {"Odd counts", "[ROCKx2][ROCK][TWINEx2.5][STICKx0][ROPEx1-2][CLAYxq]", "[T=34]"},
  });
  using Needs = ReservedItems;
  EXPECT_EQ(g->_ai_project_needs(rival(), home), Needs());
  rival().project = RivalProject{"tile", "T=33"};
  EXPECT_EQ(g->_ai_project_needs(rival(), home), (Needs{{"STAGE=4", 1},
                                                        {"S.HAMMER", 2},
                                                        {"LUMBER", 2},
                                                        {"BRICK", 2},
                                                        {"SHINGLES", 1},
                                                        {"IRON", 2},
                                                        {"COPPER", 1},
                                                        {"BRONZE", 1}}));
  rival().project = RivalProject{"tile", "T=30"};
  EXPECT_EQ(g->_ai_project_needs(rival(), 1), (Needs{{"COIN", 100}}));
  rival().project = RivalProject{"item", "MAXPOP"};
  EXPECT_EQ(g->_ai_project_needs(rival(), home), (Needs{{"LUMBER", 4}, {"S.HAMMER", 1}}));
  rival().project = RivalProject{"tile", "T=34"};
  EXPECT_EQ(g->_ai_project_needs(rival(), home),
            (Needs{{"ROCK", 3}, {"TWINE", 2}, {"STICK", 1}, {"ROPEx1-2", 1}, {"CLAY", 1}}));
  rival().project = RivalProject{"tile", "T=99"};
  EXPECT_EQ(g->_ai_project_needs(rival(), home), Needs());
}

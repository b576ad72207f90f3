// The jobs offered on the cursor cell: what is offered, in which order, and when nothing is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fieldwork/testing/job_fixture.h"

namespace {

class ListJobs : public JobFixture {
 protected:
  ListJobs() {
    g->selecteda = 4;
    g->selectedb = 7;
    g->selectedc = 1;
  }
  std::vector<std::string> offered() {
    g->listjobs();
    return g->list2.items;
  }
};

TEST_F(ListJobs, JobsForTheGroundComeFirstInDescendingRows) {
  g->tile[1][4][7] = 2;                                             // trees
  int sticks = addjob("Collect sticks", "[T=2/4.1/14.3][TIMEx1]");  // row 1, marked
  addjob("Collect rocks", "[T=3][TIMEx1.5]");                       // row 2, not there
  int braid = addjob("Braid twine", "[TIMEx1]");                    // row 3
  int chop = addjob("Chop a tree", "[T=2][TIMEx2]");                // row 4, marked
  int stage = addjob("Late job", "[STAGE=2][TIMEx1]");              // row 5: "=2]" marks it
  int knife = addjob("Knife", "[TIMEx1]");                          // row 6
  g->stage = 2;
  EXPECT_EQ(offered(), (std::vector<std::string>{std::to_string(stage), std::to_string(chop),
                                                 std::to_string(sticks), std::to_string(braid),
                                                 std::to_string(knife)}));
}

TEST_F(ListJobs, TheSurfaceCodeTextMarksJobs) {
  int grass = addjob("On grass", "[T=0][TIMEx1]");
  int tall = addjob("On tall grass", "[T=0.1][TIMEx1]");
  int apple = addjob("Apple", "[T=2/4.1/14.3][TIMEx1]");
  int plain = addjob("Anywhere", "[TIMEx1]");
  auto s = [](int row) { return std::to_string(row); };
  g->tile[1][4][7] = 0.1;
  EXPECT_EQ(offered(), (std::vector<std::string>{s(tall), s(grass), s(plain)}));
  g->tile[1][4][7] = 0;
  EXPECT_EQ(offered(), (std::vector<std::string>{s(grass), s(plain)}));
  g->tile[1][4][7] = 4.1;
  EXPECT_EQ(offered(), (std::vector<std::string>{s(apple), s(plain)}));
  // Underground the surface code above still marks, though no surface job qualifies there.
  int dig = addjob("Dig", "[D=3][TIMEx1]");
  g->selectedc = 2;
  g->dirt[1][4][7] = 3;
  g->tile[1][4][7] = 3;
  EXPECT_EQ(offered(), (std::vector<std::string>{s(dig), s(plain)}));
}

TEST_F(ListJobs, ATaskOnTheVeryCellOffersNothing) {
  int row = addjob("Anywhere", "[TIMEx1]");
  running(1, row, 1, 30, 4, 7, 2);  // same cell, other layer
  running(2, row, 2, 30, 4, 7, 1);  // same cell, other land
  running(3, row, 1, 30, 0, 0, 0);  // no cell
  running(4, row, 1, 0, 4, 7, 1);   // finished
  EXPECT_EQ(offered(), (std::vector<std::string>{std::to_string(row)}));
  running(5, row, 1, 30, 4, 7, 1);
  EXPECT_TRUE(offered().empty());
}

}  // namespace

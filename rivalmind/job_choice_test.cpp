// A rival's choice of one job for one role: the opening book first, then the role's goals.
#include <gtest/gtest.h>

#include "rivalmind/testing/rival_workshop.h"

namespace {

class RivalJobChoice : public RivalWorkshop {
 protected:
  // The job the choice started, with its land and role, or "nothing".
  std::string choose(const std::string& role) {
    const std::size_t before = rival().tasks.size();
    RivalRandom rng(7);
    g->_ai_pick_job(rival(), rng, role);
    EXPECT_EQ(rng.next_word(), RivalRandom(7).next_word());  // no draw
    if (rival().tasks.size() == before) return "nothing";
    const RivalTask& t = rival().tasks.back();
    return retrokit::cat(g->job[t.job], " on ", t.plot, " for ", t.role);
  }
};

}  // namespace

TEST_F(RivalJobChoice, TheOpeningBookComesFirstEachEntryOnceAndAnyLandWillDo) {
  catalogue({
      {"Collect", "", "[STICK]"},
      {"Carve", "[STICK]", "[SPOON]"},
  });
  rival().opening = {"No such job", "Carve", "Collect", "Collect"};
  EXPECT_EQ(choose("builder"), "Collect on 2 for builder");
  EXPECT_EQ(rival().opening, (std::vector<std::string>{"No such job", "Carve", "Collect"}));

  // The book's carving waits for a stick; the second land holds one, and the first land's
  // goals find nothing first (the builder's project and worker have no job to serve them).
  rival().opening = {"No such job", "Carve"};
  const Num second = second_land();
  g->additem(second, "STICK", 1);
  rival().project = RivalProject{"tile", "T=99"};
  g->maxpop[home] = 9;
  EXPECT_EQ(choose("builder"), "Carve on 3 for builder");
  EXPECT_EQ(rival().opening, (std::vector<std::string>{"No such job"}));
}

TEST_F(RivalJobChoice, AStarvingLandBuysFoodWhenItFindsNoFoodJobAndChoosesNothingMore) {
  catalogue({{"Collect", "", "[STICKx9]"}});
  g->gold[2] = 1000;
  g->energy[home] = 11;
  EXPECT_EQ(choose("laborer"), "nothing");
  EXPECT_EQ(held("MUSHROOM"), 3);
  g->energy[home] = 12;
  hold("MUSHROOM", 0);
  g->gold[2] = 300;
  EXPECT_EQ(choose("steward"), "Collect on 2 for steward");
  EXPECT_EQ(held("MUSHROOM"), 1);

  // A land without energy is passed over: nothing is looked at, nothing bought.
  g->energy[home] = 0;
  g->gold[2] = 1000;
  g->_ai_current_role = "builder";
  EXPECT_EQ(choose("steward"), "nothing");
  EXPECT_EQ(g->gold[2], 1000);
  EXPECT_EQ(g->_ai_current_role, std::optional<std::string>("builder"));
  EXPECT_EQ(g->_ai_fail_memo->size(), 0u);
}

TEST_F(RivalJobChoice, OnlyTheBuilderMayUseTheGoodsItsProjectHoldsBack) {
  catalogue({
      {"Carve sticks", "[LOGx2]", "[STICKx9]"},
      {"Raise workshop", "[T=0][LOGx2]", "[T=33]"},
      {"Roast logs", "[LOGx2]", "[B.POTATOx9]"},
  });
  g->maxpop[home] = 9;
  g->energy[home] = 90;
  hold("APPLE", 20);  // food enough: the steward's list is farm and stock
  hold("LOG", 2);
  rival().project = RivalProject{"tile", "T=33"};
  EXPECT_EQ(choose("steward"), "nothing");
  EXPECT_TRUE(g->_ai_reserved.empty());
  EXPECT_EQ(choose("builder"), "Raise workshop on 2 for builder");
  // A food job may use the held-back goods.
  hold("LOG", 2);
  g->energy[home] = 70;
  EXPECT_EQ(choose("steward"), "Roast logs on 2 for steward");
}

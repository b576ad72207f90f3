// The requirement chase: the job itself when it can start, else a supplier of the first thing
// it lacks, depth first, with dead ends remembered for the rest of the job pick.
#include <gtest/gtest.h>

#include "rivalmind/testing/rival_workshop.h"

namespace {

class RivalChase : public RivalWorkshop {
 protected:
  std::optional<ChaseAnswer> chase(const std::string& name, int depth = 7, bool dig = false) {
    return g->_ai_job_or_deps(rival(), home, row(name), depth, JobChain(), dig);
  }
  // What the chase found: the job's name and the depth it was found at.
  std::pair<std::string, int> found(const std::optional<ChaseAnswer>& answer) {
    if (!answer) return {"nothing", 0};
    return {g->job[answer->plan.job], answer->depth};
  }
  bool remembered(const std::string& name, bool dig = false) {
    return g->_ai_fail_memo->holds(row(name).whole_value(), dig);
  }
  void new_pick() { g->_ai_fail_memo = FailMemo(); }
};

using Found = std::pair<std::string, int>;

}  // namespace

TEST_F(RivalChase, AChainOfSuppliersIsFollowedDownToAJobThatCanStart) {
  catalogue({
      {"Make bow", "[STICKx2][TWINE]", "[BOW]"},
      {"Cut sticks", "[T=2]", "[STICKx2]"},
      {"Plant tree", "[SAPLING]", "[T=2]"},
      {"Gather saplings", "[STAGE=2]", "[SAPLING]"},
      {"Braid", "[STRAW]", "[TWINE]"},
      {"Bundle straw", "", "[STRAW]"},
  });
  g->stage = 2;
  new_pick();
  EXPECT_EQ(found(chase("Gather saplings")), (Found{"Gather saplings", 7}));
  EXPECT_EQ(found(chase("Plant tree")), (Found{"Gather saplings", 6}));
  // Missing sticks: the tree that grows them, then the saplings that grow the tree.
  EXPECT_EQ(found(chase("Make bow")), (Found{"Gather saplings", 4}));
  // Too shallow a search, or the stage not reached, answers nothing and leaves no memory.
  new_pick();
  EXPECT_EQ(found(chase("Make bow", 3)), (Found{"nothing", 0}));
  EXPECT_EQ(found(chase("Gather saplings", 0)), (Found{"nothing", 0}));
  g->stage = 1;
  EXPECT_EQ(found(chase("Gather saplings")), (Found{"nothing", 0}));
  EXPECT_FALSE(remembered("Gather saplings"));

  // Only the first missing item is chased: the sticks fail, and the twine that could be
  // had is never looked at.
  new_pick();
  EXPECT_EQ(found(chase("Make bow")), (Found{"nothing", 0}));
  EXPECT_TRUE(remembered("Make bow"));
  EXPECT_FALSE(remembered("Braid"));
  hold("STICK", 2);
  new_pick();
  EXPECT_EQ(found(chase("Make bow")), (Found{"Bundle straw", 5}));
}

TEST_F(RivalChase, AJobOnItsOwnChainIsNeverTakenAgain) {
  catalogue({
      {"Forge", "[HAMMER]", "[TONGS]"},
      {"Shape hammer", "[TONGS]", "[HAMMER]"},
  });
  new_pick();
  EXPECT_EQ(found(chase("Forge")), (Found{"nothing", 0}));
  EXPECT_TRUE(remembered("Forge"));
  EXPECT_TRUE(remembered("Shape hammer"));
}

TEST_F(RivalChase, OfAMissingItemsGiversFourAnswerNothingAndTheSearchEnds) {
  catalogue({
      {"Crown", "[GEM]", "[CROWN]"},
      {"Build vault", "[NOPE]", "[T=31][GEMx9]"},  // changes land for good: passed over
      {"Gem 1", "[STAGE=99]", "[GEM]"},            // refused at once, still counted
      {"Gem 2", "[NOPE]", "[GEM]"},
      {"Gem 3", "[NOPE]", "[GEM]"},
      {"Gem 4", "[NOPE]", "[GEM]"},
      {"Gem 5", "", "[GEM]"},
  });
  new_pick();
  EXPECT_EQ(found(chase("Crown")), (Found{"nothing", 0}));
  EXPECT_FALSE(remembered("Build vault"));
  EXPECT_TRUE(remembered("Gem 4"));
  EXPECT_FALSE(remembered("Gem 5"));
  EXPECT_EQ(g->_ai_fail_memo->size(), 4u);  // the crown and gems 2 to 4

  // What the building project holds back counts as held here.
  g->requires[row("Crown")] = "[GEM]";
  hold("GEM", 1);
  g->_ai_reserved = {{"GEM", 1}};
  new_pick();
  EXPECT_EQ(found(chase("Crown")), (Found{"nothing", 0}));
  EXPECT_FALSE(remembered("Gem 2"));
}

TEST_F(RivalChase, CellConditionsAreChasedPartByPartAndUndergroundOnlyWhenDigging) {
  catalogue({
      {"Pick", "[T=2/4.1/14.3]", "[FRUIT]"},
      {"Grow 2", "[NOPE]", "[T=2]"},
      {"Grow 4.1", "", "[T=4.1]"},
      {"Mine gem", "[D=5]", "[GEM]"},
      {"Dig 5", "[NOPE]", "[D=5]"},
      {"Tunnel", "", "[D=3]"},
      {"Burn coal", "[COAL]", "[HEAT]"},
      {"Coal seam", "[D=5]", "[COAL]"},
  });
  new_pick();
  EXPECT_EQ(found(chase("Pick")), (Found{"Grow 4.1", 6}));
  EXPECT_EQ(found(chase("Mine gem")), (Found{"nothing", 0}));
  EXPECT_EQ(found(chase("Mine gem", 7, true)), (Found{"Tunnel", 6}));
  // Coal is mined: its suppliers may dig although the chase that wants it may not.
  new_pick();
  EXPECT_EQ(found(chase("Burn coal")), (Found{"Tunnel", 5}));
  g->requires[row("Tunnel")] = "[NOPE]";
  new_pick();
  EXPECT_EQ(found(chase("Burn coal")), (Found{"nothing", 0}));
  EXPECT_TRUE(remembered("Burn coal", false));
  EXPECT_TRUE(remembered("Coal seam", true));
  EXPECT_FALSE(remembered("Coal seam", false));
}

TEST_F(RivalChase, ADeadEndIsRememberedForThePickWithItsDiggingFlag) {
  catalogue({{"Pick", "[T=2]", "[FRUIT]"}});
  new_pick();
  EXPECT_EQ(found(chase("Pick", 3)), (Found{"nothing", 0}));
  g->tile[home][1][1] = 2;
  EXPECT_EQ(found(chase("Pick", 7)), (Found{"nothing", 0}));
  EXPECT_EQ(found(chase("Pick", 7, true)), (Found{"Pick", 7}));
  new_pick();
  EXPECT_EQ(found(chase("Pick")), (Found{"Pick", 7}));

  // Before the first pick of a run there is no memory at all.
  g->_ai_fail_memo.reset();
  g->tile[home][1][1] = 0;
  EXPECT_EQ(found(chase("Pick")), (Found{"nothing", 0}));
  g->tile[home][1][1] = 2;
  EXPECT_EQ(found(chase("Pick")), (Found{"Pick", 7}));
}

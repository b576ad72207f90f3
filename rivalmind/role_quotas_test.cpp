// How a rival shares its busy target between its roles, and what each role works towards.
#include <gtest/gtest.h>

#include "rivalmind/testing/rival_workshop.h"

namespace {

class RivalRoles : public RivalWorkshop {
 protected:
  std::string quotas(int busy) {
    const RoleQuotas q = g->_ai_role_caps(rival(), busy);
    return retrokit::cat(q.at("steward"), " ", q.at("builder"), " ", q.at("laborer"));
  }
  // The goals of a role, written "kind value" and joined by commas.
  std::string goals(const char* preset, const char* role, bool starving = false) {
    std::string out;
    for (const RivalGoal& goal :
         g->_ai_role_goals(rival(), home, *rivaltables::find_preset(preset), role, starving)) {
      if (!out.empty()) out += ", ";
      out += goal.kind + " " + (goal.text.empty() ? retrokit::cat(goal.number) : goal.text);
    }
    return out;
  }
  const RivalPreset& regular = *rivaltables::find_preset("regular");
};

}  // namespace

TEST_F(RivalRoles, TheBusyTargetIsSharedOutStewardsFirst) {
  const struct {
    int busy;
    const char* quotas;
  } cases[] = {{2, "1 1 0"}, {3, "1 1 1"}, {4, "2 1 1"}, {5, "2 1 2"},
               {6, "2 1 3"}, {7, "2 2 3"}, {8, "3 2 3"}, {11, "3 2 6"}};
  for (const auto& c : cases) EXPECT_EQ(quotas(c.busy), c.quotas) << c.busy;
  // One task at a time (or none, for a rival without land): every third goes to the builder.
  EXPECT_EQ(quotas(1), "1 0 0");
  EXPECT_EQ(quotas(0), "1 0 0");
  EXPECT_EQ(quotas(1), "0 1 0");
  EXPECT_EQ(quotas(1), "1 0 0");
  EXPECT_EQ(rival().solo, 4);
}

TEST_F(RivalRoles, TheStewardSeeksWorkersFoodFieldsAndStock) {
  g->maxpop[home] = 3;  // room for a worker
  g->gold[2] = 150;
  g->energy[home] = 80;
  EXPECT_EQ(goals("regular", "steward"), "job Buy a new human worker, food 0, farm 4, stock 0");
  g->gold[2] = 149;
  hold("APPLE", 9);  // 81 energy stored, over 40 for each of 2 workers
  EXPECT_EQ(goals("regular", "steward"), "farm 4, stock 0");
  g->energy[home] = 79;
  EXPECT_EQ(goals("regular", "steward"), "food 0, farm 4, stock 0");
  // A starving land gets the steward's goals whatever the role, and the rotation stays.
  EXPECT_EQ(goals("regular", "laborer", true), "food 0, farm 4, stock 0");
  EXPECT_EQ(goals("regular", "builder", true), "food 0, farm 4, stock 0");
  EXPECT_EQ(rival().rot, 0);
  // Fields are wanted for the workers of all the rival's lands.
  const Num second = second_land();
  g->pop[second] = 7;
  g->energy[home] = 100;
  EXPECT_EQ(goals("regular", "steward"), "food 0, farm 11, stock 0");
}

TEST_F(RivalRoles, TheBuilderSeeksItsProjectWorkersAndNewLand) {
  g->maxpop[home] = 2;
  g->gold[2] = 449;
  EXPECT_EQ(goals("regular", "builder"), "item MAXPOP");
  g->maxpop[home] = 8;
  g->gold[2] = 450;
  EXPECT_EQ(goals("regular", "builder"), "tile T=33, job Buy a new human worker");
  g->pop[home] = 6;
  g->gold[2] = 650;
  EXPECT_EQ(goals("regular", "builder"),
            "tile T=33, job Buy a new human worker, job Settle a new plot of land");
  g->gold[2] = 649;
  EXPECT_EQ(goals("regular", "builder"), "tile T=33, job Buy a new human worker");
  g->gold[2] = 650;
  EXPECT_EQ(goals("casual", "builder"), "tile T=33");  // at its caps of workers and lands
  rival().project.reset();
  g->pop[home] = 2;
  g->gold[2] = 0;
  for (int kind : AIMixin::PROJECT_LADDER) g->tile[home][1 + kind % 7][1 + kind / 7] = kind;
  EXPECT_EQ(goals("casual", "builder"), "");
}

TEST_F(RivalRoles, TheLaborersGoalsTakeTurnsAtTheFront) {
  g->energy[home] = 60;
  g->gold[2] = 199;
  EXPECT_EQ(goals("regular", "laborer"), "item COIN, farm 4, stock 0");
  EXPECT_EQ(goals("regular", "laborer"), "farm 4, stock 0, item COIN");
  EXPECT_EQ(goals("regular", "laborer"), "stock 0, item COIN, farm 4");
  g->gold[2] = 200;
  EXPECT_EQ(goals("regular", "laborer"), "stock 0, farm 4");  // rotation 3 of two goals
  g->pop[home] = 6;
  g->gold[2] = 599;
  EXPECT_EQ(goals("regular", "laborer"), "farm 8, stock 0, item COIN");  // rotation 4 of three
  g->energy[home] = 59;
  EXPECT_EQ(goals("regular", "laborer"), "stock 0, farm 8");
  EXPECT_EQ(rival().rot, 6);
}

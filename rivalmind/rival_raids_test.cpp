// A rival's raids: who sends what from where against whom, the one draw that picks the target,
// the stops that leave the clock run out, and a knight that reaches the player's land.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rivalmind/rival_tables.h"
#include "rivalmind/testing/rival_at_home.h"

namespace {

// A "regular" rival (aggression 0.4, a turn every 40 ticks) whose raid clock runs out on
// this turn, with a barracks at C4 of its home land, 60 food energy, a knight and a pikeman.
// Besides its home, land 3 of a third owner and land 4 of the player stand open to a raid,
// and land 5 of the player is protected.
class RivalRaids : public RivalAtHome {
 public:
  using RivalAtHome::g;
  using RivalAtHome::hold;
  using RivalAtHome::home;
  using RivalAtHome::rival;
  using RivalAtHome::row;
  using RivalAtHome::spare;
  using RivalAtHome::task;

  RivalRaids() {
    preset = *rivaltables::find_preset("regular");
    rival().raid_clock = 40;
    g->tile[home][3][4] = 41;
    g->energy[home] = 60;
    hold("KNIGHT", 1);
    hold("PIKEMAN", 1);
    g->protected_[1] = 0;
    for (int owner : {3, 1, 1}) g->newplot_server(owner, 0, "Elsewhere");
    g->protected_[5] = 1;
  }

  // A second land of the rival with a barracks, both units and plenty of food.
  Num second_land_ready() {
    const Num land = g->newplot_server(rival().pid, 1, "Outpost");
    g->tile[land][1][1] = 41;
    g->energy[land] = 150;
    g->additem(land, "KNIGHT", 1);
    g->additem(land, "PIKEMAN", 1);
    return land;
  }

  RivalPreset preset;
};

}  // namespace

TEST_F(RivalRaids, TheBestUnitLeavesTheBarracksForTheDrawnLandAndTheRivalLosesItsProtection) {
  struct Case {
    int knights;
    const char* job;
    int atk_type;
    const char* word;
    int pikemen_left;
  };
  // Only the unit sent is paid.
  const Case cases[] = {
      {1, "Send a knight to rob your rivals", 2, "knight", 1},
      {0, "Send a pikeman to rob your rivals", 1, "pikeman", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.job);
    rival().tasks.clear();
    rival().raid_clock = 40;
    rival().seed = 71;
    hold("KNIGHT", c.knights);
    hold("PIKEMAN", 1);
    g->energy[home] = 60;
    g->protected_[home] = 1;
    g->_ai_current_role = "steward";
    RivalRandom rng = g->_rival_rng(rival());
    RivalRandom after_one_draw = rng;
    after_one_draw.real();

    g->_ai_maybe_raid(rival(), preset, rng);

    ASSERT_EQ(rival().tasks.size(), 1u);
    const RivalTask& t = rival().tasks.back();
    EXPECT_EQ(t.job, row(c.job));
    EXPECT_EQ(t.plot, home);
    EXPECT_EQ(t.a, 3);
    EXPECT_EQ(t.b, 4);
    EXPECT_EQ(t.role, "laborer");
    EXPECT_EQ(t.atk_type, c.atk_type);
    // The draw 0.508 of the candidates 1, 3 and 4 (5 is protected, 2 the rival's own).
    EXPECT_EQ(t.atk_target, 3);
    EXPECT_EQ(g->_ai_current_role, "laborer");
    EXPECT_EQ(held("KNIGHT"), 0);
    EXPECT_EQ(held("PIKEMAN"), c.pikemen_left);
    EXPECT_EQ(g->energy[home], 49);  // 10 for the raid and 1 for the start
    EXPECT_EQ(g->protected_[home], 0);
    EXPECT_EQ(rival().raid_clock, 27000);
    EXPECT_EQ(g->review[1],
              rival().name + "'s " + c.word + " has been seen leaving " + g->plot[home] + ".");
    EXPECT_EQ(rng.real(), after_one_draw.real());
  }
}

struct RaidStop {
  const char* why;
  std::function<void(RivalRaids&)> arrange;
  int clock_after;
  int draws;  // from the turn's generator
};

class RaidStops : public RivalRaids, public ::testing::WithParamInterface<RaidStop> {};

// Every stop leaves no task, no review line and the protection in place; a stop once the
// target is drawn keeps the draw taken and the clock run out, so the next turn tries again.
TEST_P(RaidStops, NothingIsSentAndTheClockAndDrawsAreAsFarAsTheRaidGot) {
  SCOPED_TRACE(GetParam().why);
  GetParam().arrange(*this);
  RivalRandom rng = g->_rival_rng(rival());
  RivalRandom untouched = rng;
  for (int i = 0; i < GetParam().draws; ++i) untouched.real();

  g->_ai_maybe_raid(rival(), preset, rng);

  EXPECT_EQ(rival().raid_clock, GetParam().clock_after);
  for (const RivalTask& t : rival().tasks) EXPECT_EQ(t.atk_type, 0);
  EXPECT_EQ(g->protected_[home], 1);
  EXPECT_EQ(g->review[1], "");
  EXPECT_EQ(rng.real(), untouched.real());
}

INSTANTIATE_TEST_SUITE_P(
    Rivals, RaidStops,
    ::testing::Values(
        RaidStop{"a casual rival never raids",
                 [](RivalRaids& t) {
                   t.preset = *rivaltables::find_preset("casual");
                   t.rival().raid_clock = 16200;
                 },
                 16200, 0},
        RaidStop{"the clock still runs", [](RivalRaids& t) { t.rival().raid_clock = 41; }, 1, 0},
        RaidStop{"the first barracks land is hungry and a later one is not tried",
                 [](RivalRaids& t) {
                   t.g->energy[t.home] = 59;
                   t.second_land_ready();
                 },
                 0, 0},
        RaidStop{"the units are on a later land",
                 [](RivalRaids& t) {
                   t.hold("KNIGHT", 0);
                   t.hold("PIKEMAN", 0);
                   t.second_land_ready();
                 },
                 0, 0},
        RaidStop{"every other land is protected",
                 [](RivalRaids& t) {
                   for (int land : {1, 3, 4}) t.g->protected_[land] = 1;
                 },
                 0, 0},
        RaidStop{"the catalogue has no raid job of that name",
                 [](RivalRaids& t) {
                   t.g->job[t.row("Send a knight to rob your rivals")] = "Send a knight";
                 },
                 0, 1},
        RaidStop{"the barracks is busy with a task of the rival",
                 [](RivalRaids& t) { t.rival().tasks.push_back(t.task(t.spare, 3, 4)); }, 0, 1}),
    [](const ::testing::TestParamInfo<RaidStop>& info) {
      return "Case" + std::to_string(info.index);
    });

TEST_F(RivalRaids, AKnightSentAgainstThePlayerIsHeardWhenItArrives) {
  for (int land : {3, 4}) g->protected_[land] = 1;
  RivalRandom rng = g->_rival_rng(rival());
  g->_ai_maybe_raid(rival(), preset, rng);
  ASSERT_EQ(rival().tasks.size(), 1u);
  ASSERT_EQ(rival().tasks[0].atk_target, 1);
  g.transcript().clear();

  // The knight's job runs 8 minutes of ticks; the rivals' share of the tick ends it.
  for (int tick = 0; tick < 480; ++tick) g->ai_tick();

  EXPECT_TRUE(rival().tasks.empty());
  EXPECT_EQ(held("KNIGHT"), 1);
  bool heard = false;
  for (const std::string& line : g.transcript()) {
    if (line.rfind("SAY 0 Rival vassal " + rival().name + " sent a Knight to ", 0) == 0) {
      heard = true;
    }
  }
  EXPECT_TRUE(heard);
}

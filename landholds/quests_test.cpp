// Quests and the bonus tags they reward: a finished job with a reward code draws the owner
// three new quests and tags the land, and the tags then grow fish and ore yields and give
// coins back for new workers.
#include <set>

#include "landholds/testing/affairs.h"
#include "landholds/testing/draws.h"

namespace {

class Quests : public AffairsTest {
 protected:
  // Finishes job `name` as if it had run on land t, and returns its spoken report.
  std::string finish(const std::string& name, const Num& t = 1) {
    g->task[1] = row(name);
    g->taskplot[1] = t;
    g->tasktime[1] = 0;
    if (g->tasks < 1) g->tasks = 1;
    return g->finishjob(1);
  }
  void seed_rolls(int first_at_most, int second_lo, int second_hi) {
    g->rng.set_state(testdraws::state_where([&](retrokit::KoRandom& r) {
      const int a = testdraws::roll(r, 100);
      const int b = testdraws::roll(r, 100);
      return a <= first_at_most && b >= second_lo && b <= second_hi;
    }));
  }
  std::set<std::string> held(int player = 1) {
    return {g->quest[player][1], g->quest[player][2], g->quest[player][3]};
  }
};

// The stage each quest job waits for (1: none).
int gate(Game& g, const std::string& name) {
  for (int stage = 1; stage <= 7; ++stage) {
    g.stage = stage;
    if (g.stagecheck(g._find_job(name)) == 1) return stage;
  }
  return 99;
}

}  // namespace

TEST_F(Quests, ANewGameDealsThreeDifferentQuestsOpenAtItsStage) {
  for (int game = 0; game < 30; ++game) {
    const std::set<std::string> before = held();
    const std::string old[] = {g->quest[1][1], g->quest[1][2], g->quest[1][3]};
    g->startusout();
    const std::set<std::string> now = held();
    EXPECT_EQ(now.size(), 3u);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_NE(g->quest[1][k], old[k - 1]) << "a slot never gets back its own quest";
      EXPECT_EQ(gate(*g, g->quest[1][k]), 1) << g->quest[1][k];
      g->stage = 1;
    }
  }
}

TEST_F(Quests, TheStageOpensLaterQuests) {
  std::set<std::string> drawn5, drawn6;
  const int nobody = 7;  // holds no quest, so every open one can come
  for (int n = 0; n < 400; ++n) {
    g->stage = 5;
    drawn5.insert(g->newquest(nobody));
    g->stage = 6;
    drawn6.insert(g->newquest(nobody));
  }
  EXPECT_EQ(drawn5.size(), 12u);
  EXPECT_EQ(drawn6.size(), 16u);
  EXPECT_EQ(drawn5.count("Quest: Suits"), 0u);
  EXPECT_EQ(drawn6.count("Quest: Suits") + drawn6.count("Quest: Dresses"), 2u);
}

TEST_F(Quests, WhenEveryOpenQuestIsHeldTheFirstIsGivenAfter9999Draws) {
  // Only three quest jobs are left in the catalogue, and the player holds all three.
  int kept = 0;
  for (Num r = 1; r <= g->jobs; r += 1) {
    if (g->job[r].rfind("Quest:", 0) != 0) continue;
    if (++kept > 3) g->job[r] = "Retired " + g->job[r];
  }
  g->quest[1][1] = "Quest: Fish food";
  g->quest[1][2] = "Quest: Evening feast";
  g->quest[1][3] = "Quest: Sweet celebrations";
  const std::uint32_t before = g->rng.state();
  EXPECT_EQ(g->newquest(1), "Quest: Evening feast");
  EXPECT_EQ(testdraws::taken(before, g->rng.state(), 10000), 9999);
}

TEST_F(Quests, ARewardCodeRefillsTheOwnersQuestsAndTagsTheLand) {
  const std::set<std::string> dealt = held();
  finish("Quest: Church raid");  // no reward code
  EXPECT_EQ(held(), dealt);
  EXPECT_EQ(g->plotbonus[1], "");

  const std::uint32_t before = g->rng.state();
  EXPECT_EQ(finish("Quest: Fish food"),
            "The local fish population has increased, making them easier to catch.  You have "
            "gained 1 Quest bonuses and 300 score points.");
  EXPECT_EQ(g->plotbonus[1], "[FISHx30]");
  EXPECT_GE(testdraws::taken(before, g->rng.state()), 3) << "three quests drawn";
  EXPECT_EQ(g->hasitem(1, "QUESTFISH30"), 0) << "a reward is no item";

  // A rival's land rewards that rival.
  const Num rival = land_of(2, "Rivalton", "Orm");
  finish("Quest: Art of ore", rival);
  EXPECT_EQ(held(2).size(), 3u);
  EXPECT_EQ(g->plotbonus[rival], "[OREx15]");
}

TEST_F(Quests, RewardsAddAndRaiseTagsOnTheirGrids) {
  struct Case {
    const char* start;
    std::vector<const char*> codes;
    const char* tags;
  } cases[] = {
      {"", {"QUESTFISH30"}, "[FISHx30]"},
      {"", {"QUESTFISH30", "QUESTFISH30", "QUESTORE15"}, "[FISHx60][OREx15]"},
      {"[SECx15]", {"QUEST45SEC"}, "[SECx60]"},
      {"", {"QUEST5SEC", "QUEST15SEC"}, "[SECx5]"},  // 5 is off the grid of 15: it stays
      {"[FISHx4980]", {"QUESTFISH30", "QUESTFISH30"}, "[FISHx5010]"},
      {"", {"questcamp20", "QUESTCAMP20"}, "[CAMPx40]"},
      {"[CAMPx5]", {"QUESTNOTHING", "QUESTORE5"}, "[CAMPx5][OREx5]"},
  };
  for (const Case& c : cases) {
    g->plotbonus[1] = c.start;
    for (const char* code : c.codes) g->quest_additem(1, code, 2);
    EXPECT_EQ(g->plotbonus[1], c.tags) << c.start;
  }
}

TEST_F(Quests, FishTagsCatchOneFishMoreOnTheirChance) {
  g->tile[1][3][3] = 1;
  g->plotbonus[1] = "[FISHx30]";
  auto fish = [&] {
    g->items = 0;
    g->task[1] = row("Spear fishing");
    g->taskplot[1] = 1;
    g->taska[1] = 3;
    g->taskb[1] = 3;
    g->taskc[1] = 1;
    return g->finishjob(1);
  };
  // The catch's own roll (at most 20), then the tag's roll against its 30.
  seed_rolls(20, 1, 30);
  EXPECT_NE(fish().find("gained 2 raw fish"), std::string::npos);
  seed_rolls(20, 31, 100);
  EXPECT_NE(fish().find("gained 1 raw fish"), std::string::npos);
  EXPECT_EQ(g->hasitem(1, "R.FISH"), 1);

  struct Case {
    const char* tags;
    const char* opening;
    int draws, extra;
  } cases[] = {
      {"[FISHx100]", "[FISHx", 1, 1},          {"[OREx15]", "[FISHx", 0, 0},
      {"[FISHx5010]", "[FISHx", 0, 0},         {"[OREx5000][FISHx5]", "[OREx", 1, 1},
      {"[FISHx5][FISHx100]", "[FISHx", 2, -1},  // two values of one tag: two rolls
  };
  for (const Case& c : cases) {
    g->plotbonus[1] = c.tags;
    const std::uint32_t before = g->rng.state();
    const Num got = g->bonus_extra_yield(1, c.opening, 3);
    EXPECT_EQ(testdraws::taken(before, g->rng.state()), c.draws) << c.tags;
    if (c.extra >= 0) {
      EXPECT_EQ(got, 3 + c.extra) << c.tags;
    }
  }
}

TEST_F(Quests, CampTagsGiveCoinsBackForNewWorkersUpToTheJobsCap) {
  struct Case {
    const char* tags;
    int for_buying, for_breeding;
  } cases[] = {{"", 0, 0}, {"[CAMPx20]", 20, 20}, {"[CAMPx40]", 40, 30}, {"[CAMPx320]", 300, 30}};
  for (const Case& c : cases) {
    g->plotbonus[1] = c.tags;
    for (const auto& [job, coins] :
         {std::pair<const char*, int>{"Buy a new human worker", c.for_buying},
          {"Impregnate one of the human slaves", c.for_breeding}}) {
      const Num gold = g->gold[1];
      const std::uint32_t before = g->rng.state();
      finish(job);
      EXPECT_EQ(g->gold[1] - gold, coins) << job << " " << c.tags;
      EXPECT_EQ(g->rng.state(), before) << "no draw";
    }
  }
}

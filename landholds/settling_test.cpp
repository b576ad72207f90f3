// Settling a new land, heard from the job list: the name is asked and checked, the settle task
// runs on the storehouse, and its end makes the land with its food, goblins and lost protection.
#include "landholds/testing/affairs.h"
#include "landholds/testing/draws.h"

namespace {

const char* const kPrompt =
    "Choose a name for your new plot of land.  The name must be between 5 and 12 characters "
    "long, and may not contain punctuation or other non-letter symbols.  Leave blank to cancel.";

class Settling : public AffairsTest {
 protected:
  Settling() { settle = row("Settle a new plot of land"); }

  void stock_up(const Num& t) {
    for (const auto& [code, n] : {std::pair<const char*, int>{"LUMBER", 4},
                                  {"BRICK", 2},
                                  {"CART", 1},
                                  {"HORSE", 1},
                                  {"S.HAMMER", 2},
                                  {"SHINGLES", 2}})
      g->additem(t, code, n);
  }
  // The job list's Enter on the settle job with this typed as the name.
  Lines ask(const std::string& typed) {
    g->cyclelast = 0;
    g.host.input_answers.push_back(typed);
    enter_in_all_jobs(settle);
    return said();
  }
  int goblins(const Num& t) {
    int n = 0;
    for (int x = 0; x <= 11; ++x)
      for (int y = 0; y <= 11; ++y) n += g->tile[t][x][y] == 15;
    return n;
  }
  // A settle task of land `from` that has just run out.
  void ended(int slot, const Num& from, const std::string& name) {
    g->task[slot] = settle;
    g->taskplot[slot] = from;
    g->taskvar3[slot] = name;
    g->tasktime[slot] = 0;
  }
  Num settle;
};

}  // namespace

TEST_F(Settling, FromTheJobListToTheNewLand) {
  stock_up(1);
  g->protected_[1] = 1;
  g.host.input_answers.push_back("Meadow");
  enter_in_all_jobs(settle);
  // The voice says the prompt, the box opens on it, and the start sound is the only answer.
  EXPECT_EQ(heard(), (Lines{"SOUND /sounds/menu/enter.wav", std::string("SAY 0 ") + kPrompt,
                            std::string("INPUTBOX ") + kPrompt + " | Choose name | ",
                            "SOUND \\sounds\\take\\Settlenewplot.wav"}));
  EXPECT_EQ(g->cycletype, 0) << "the job list closes";
  ASSERT_EQ(g->task[1], settle);
  EXPECT_EQ(g->taskvar3[1], "Meadow");
  EXPECT_EQ(g->tasktime[1], 600);
  EXPECT_EQ(g->energy[1], 150 - 1 - 50);
  EXPECT_EQ(g->hasitem(1, "LUMBER"), 0);
  EXPECT_EQ(g->hasitem(1, "SHINGLES"), 0);
  EXPECT_EQ(g->popfree[1], 2) << "no worker is taken by the request";
  EXPECT_EQ(g->protected_[1], 0);

  EXPECT_EQ(run_out(1), 600);
  EXPECT_EQ(said(), (Lines{"E 5.  A storehouse has been built on a new plot of land.  You have "
                           "gained 1 worker and 1 plot of land."}));
  ASSERT_EQ(g->plots, 2);
  EXPECT_EQ(g->plot[2], "Meadow");
  EXPECT_EQ(g->plotowner[2], 1);
  EXPECT_EQ(g->energy[2], 50);
  EXPECT_EQ(g->pop[2], 1);
  EXPECT_EQ(g->pop[1], 1) << "one worker left to settle";
  EXPECT_EQ(g->tile[2][5][5], 30);
  EXPECT_EQ(goblins(2), 4);

  // And the player can go there.
  g->travel_to("Meadow");
  EXPECT_EQ(g->selected, 2);
  EXPECT_EQ(said(), (Lines{"Arrived at Meadow."}));
}

TEST_F(Settling, OnTheLastFiftyUnitsOfFoodEnergyTheLandIsLeftWithNone) {
  stock_up(1);
  g->energy[1] = 50;
  EXPECT_EQ(ask("Meadow").size(), 1u) << "the prompt, and the task starts";
  ASSERT_EQ(g->task[1], settle);
  g->form_keydown('V', 0);
  const Lines heard = said();
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front().substr(0, 15), "0 food energy. ");
}

TEST_F(Settling, NamesAreCheckedInOrderAndTheFirstBrokenRuleIsSaid) {
  struct Case {
    const char* typed;
    const char* heard;
  } cases[] = {
      {"Abcd", "Plot names must be between 5 and 12 characters long."},
      {"Abcdefghijklm", "Plot names must be between 5 and 12 characters long."},
      {"   ", "Plot names must be between 5 and 12 characters long."},
      {"     ", "Plot names may not contain spaces."},
      {"Ab_cd.ef", "Plot names may not contain an underscore."},
      {"Ab\"cd'ef", "Plot names may not contain quotes."},
      {"Abc\rdef", "Plot names may not contain a return character."},
      {"Abc\ndef", "Plot names may not contain a return character."},
      {"Abc\tdef", "Plot names may not contain punctuation."},
      {"Abc\x1b"
       "def",
       "Plot names may not contain punctuation."},
      {"Abc-def", "Plot names may not contain punctuation."},
      {"Abc~def", "Plot names may not contain punctuation."},
      // Accepted names go on to the request, which finds no goods here.
      {"Abcde", "Missing requirements."},
      {"Abcdefghijkl", "Missing requirements."},
      {"H\xc3\xa9lla", "Missing requirements."},  // five characters, one of two bytes
      {"N0rth", "Missing requirements."},
  };
  // The name is asked by the operation the job list hands the settle job to.
  auto name = [&](const std::string& typed) {
    g->cycletype = 11;
    g.host.input_answers.push_back(typed);
    g->settle_menu();
    return said();
  };
  for (const Case& c : cases) {
    const Lines heard = name(c.typed);
    ASSERT_EQ(heard.size(), 2u) << c.typed;
    EXPECT_EQ(heard[1], c.heard) << c.typed;
    const bool accepted = std::string(c.heard) == "Missing requirements.";
    EXPECT_EQ(g->cycletype, accepted ? 0 : 11) << "a refused name leaves the list open";
  }
  EXPECT_EQ(g->tasks, 0);
  EXPECT_EQ(name(""), (Lines{kPrompt, "Canceled."}));
  EXPECT_EQ(g->cycletype, 11);
}

TEST_F(Settling, ANameInUseOrOnItsWayIsRefused) {
  stock_up(1);
  stock_up(1);
  land_of(2, "Ravenhold", "Orm");
  EXPECT_EQ(ask("RAVENHOLD").back(), "Another plot of land is already using that name.");
  EXPECT_EQ(ask("Meadow"), Lines{kPrompt}) << "the settlement is under way";
  EXPECT_EQ(ask("meadow").back(), "Another plot of land is already using that name.")
      << "a running settlement holds its name";
  EXPECT_EQ(g->tasks, 1);
  EXPECT_EQ(g->hasitem(1, "CART"), 1) << "the refusal took nothing";
  run_out(1);
  EXPECT_EQ(ask("MEADOW").back(), "Another plot of land is already using that name.");
}

TEST_F(Settling, WithNoRoomForAnotherLandNothingIsSpentOrMade) {
  stock_up(1);
  const std::int64_t most = g->_most_plots();
  g->plots = most;
  EXPECT_EQ(ask("Meadow").back(), "Missing requirements.");
  // One land left, but a settlement already under way will take it.
  g->plots = most - 1;
  g->task[9] = settle;
  g->tasktime[9] = 30;
  g->taskvar3[9] = "Harbour";
  g->tasks = 9;
  EXPECT_EQ(ask("Meadow").back(), "Missing requirements.");
  EXPECT_EQ(g->hasitem(1, "CART"), 1);
  EXPECT_EQ(g->energy[1], 150);

  // A settlement that ends with the tables full makes no land and draws nothing.
  g->plots = most;
  ended(9, 1, "Harbour");
  const std::uint32_t before = g->rng.state();
  EXPECT_EQ(g->settle_complete(9), 0);
  EXPECT_EQ(g->plots, most);
  EXPECT_EQ(g->rng.state(), before);
}

TEST_F(Settling, GoblinsDoubleWithTheOwnersLandsUpToTwenty) {
  struct Case {
    int lands_before;
    int goblins;
  } cases[] = {{1, 4}, {2, 8}, {3, 16}, {4, 20}, {70, 20}};
  for (const Case& c : cases) {
    g->plots = 1;
    for (int k = 2; k <= c.lands_before; ++k) land_of(1, "Old" + std::to_string(k));
    g->protected_[1] = 1;
    ended(1, 1, "Newland");
    const Num p = g->settle_complete(1);
    ASSERT_EQ(p, c.lands_before + 1);
    EXPECT_EQ(goblins(p), c.goblins) << c.lands_before;
    EXPECT_EQ(g->protected_[1], 0) << "every land of the owner loses its protection";
    EXPECT_EQ(g->protected_[p], 0);
  }
}

TEST_F(Settling, ATaskWithoutANameGetsTheOwnersNameLandAndThreeDigits) {
  g->player[1] = "Ada";
  const Num rival = land_of(3, "Farhill", "");
  for (const auto& [from, owner_name] : {std::pair<Num, std::string>{1, "Ada"}, {rival, ""}}) {
    retrokit::KoRandom twin;
    twin.set_state(g->rng.state());
    const int digits = static_cast<int>(twin.rnd() * 900) + 100;
    ended(1, from, "");
    const Num p = g->settle_complete(1);
    EXPECT_EQ(g->plot[p], owner_name + "Land" + std::to_string(digits));
    EXPECT_EQ(g->plotowner[p], g->plotowner[from]);
  }
}

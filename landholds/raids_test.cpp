// Raids: the player's order from the job list with its target prompt, and the raid's
// resolution on the target's cells, each outcome pinned by fixing the game's draws.
#include <algorithm>

#include "landholds/testing/affairs.h"
#include "landholds/testing/draws.h"

namespace {

// Two lands stand ready: home, the player's selected land, and target, owned by player 2. The
// target's store starts empty, so what a raid can rob is just what a test adds. Home holds one
// pikeman, knight, horse and plow, the items a dying unit costs it.
class Raids : public AffairsTest {
 protected:
  Raids() {
    home = g->selected;
    target = land_of(2, "Rivalton", "Orm");
    empty_store(target);
    g->additem(home, "PIKEMAN", 1);
    g->additem(home, "KNIGHT", 1);
    g->additem(home, "HORSE", 1);
    g->additem(home, "PLOW", 1);
  }
  // Zeroes the amounts but keeps the rows, which is enough because attackland gathers goods only
  // from rows whose amount is above zero.
  void empty_store(const Num& t) {
    for (Num j = 1; j <= g->items; j += 1)
      if (g->itemat[j] == t) g->amount[j] = 0;
  }
  void board(const Num& t, const Num& code) {
    testdraws::fill_board(g->tile, static_cast<int>(t.whole_value()), code);
  }
  // Resolves a raid and gives what the player heard and how many draws it took.
  Lines raid(int type, const Num& t, const Num& from, int* draws = nullptr) {
    // Drops what was heard earlier, so the lines returned at the end belong to this raid alone.
    said();
    // The generator's state before and after the raid gives the number of draws, which shows
    // whether a raid stopped early.
    const std::uint32_t before = g->rng.state();
    g->attackland(t, from, type);
    if (draws) *draws = testdraws::taken(before, g->rng.state());
    return said();
  }
  // Entry 1 is the newest. Since the raider is told before the defender, a finished raid leaves
  // the defender's last message at 1 and the raider's at 2.
  std::string review(int n) { return g->review[n]; }
  Num home, target;
};

using Cell = std::pair<int, int>;

// Forecasts the cell attackland visits next from a generator in the same state. It must draw x
// before y as the raid does, or the forecast cell would be mirrored.
Cell probe(retrokit::KoRandom& r) {
  const int x = testdraws::roll(r, 10);
  return {x, testdraws::roll(r, 10)};
}

}  // namespace

// The whole board is filled with one defence, so the first probe meets it whatever is drawn and no
// seed has to be fixed.
TEST_F(Raids, DefencesKillCaptureOrTurnBackTheUnit) {
  struct Case {
    // The two change lists hold differences in stock, not totals, and only the items listed are
    // compared. An empty list means the case checks no change on that land.
    int type, code;
    Lines heard;
    const char* to_defender;
    std::vector<std::pair<const char*, int>> home_change, target_change;
  } cases[] = {
      {1,
       43,
       {"Your Pikeman was killed by an enemy guard tower."},
       "Your guard tower has killed an enemy Pikeman, sent by Ada.",
       {{"PIKEMAN", -1}},
       {}},
      {2,
       46,
       {"Your Knight was captured and killed by an enemy castle."},
       "Your castle has captured and killed an enemy Knight, sent by Ada.",
       {{"KNIGHT", -1}},
       {{"ARMOR", 1}, {"SWORD", 1}}},
      {1,
       46,
       {"Your Pikeman was captured and killed by an enemy castle."},
       "Your castle has captured and killed an enemy Pikeman, sent by Ada.",
       {{"PIKEMAN", -1}},
       {{"L.ARMOR", 1}, {"PIKE", 1}}},
      {2,
       49,
       {"Your Knight was killed by an enemy pikeman camp."},
       "Your pikeman camp has killed an enemy Knight, sent by Ada.",
       {{"KNIGHT", -1}},
       {}},
      {1,
       50,
       {"Your Pikeman was killed by an enemy knight camp."},
       "Your knight camp has killed an enemy Pikeman, sent by Ada.",
       {{"PIKEMAN", -1}},
       {}},
      {4,
       43,
       {"Your Saboteur was killed by an enemy guard tower."},
       "Your guard tower has killed an enemy Saboteur, sent by Ada.",
       {{"HORSE", -1}, {"PLOW", -1}},
       {}},
      {4,
       46,
       {"Your Saboteur was captured and killed by an enemy castle."},
       "Your castle has captured and killed an enemy Saboteur, sent by Ada.",
       {{"HORSE", -1}, {"PLOW", -1}},
       {{"HORSE", 1}, {"PLOW", 1}}},
      {1,
       44,
       {"Your Pikeman was repelled by stone walls.", "No items were stolen."},
       "Rival vassal Ada sent a Pikeman to steal from your land.  No items were stolen.",
       {},
       {}},
      {4,
       44,
       {"Your Saboteur was repelled by stone walls.", "No tile was destroyed."},
       "Rival vassal Ada sent a Saboteur to damage your land.  No tile was destroyed.",
       {},
       {}},
  };
  // The sender's name in the defender's message is read from the player table, so it has to be set
  // for "sent by Ada" to appear.
  g->player[1] = "Ada";
  g->additem(target, "ROCK", 9);  // never reached: every probe meets the defence
  for (const Case& c : cases) {
    board(target, c.code);
    // Stocks carry over from case to case: captured gear stays in the target, and home gains a
    // spare of each item the raid did not cost it. Hence the counts taken before each raid.
    std::map<std::string, Num> before_home, before_target;
    for (const char* code : {"PIKEMAN", "KNIGHT", "HORSE", "PLOW"})
      before_home[code] = g->hasitem(home, code);
    for (const char* code : {"ARMOR", "SWORD", "L.ARMOR", "PIKE", "HORSE", "PLOW"})
      before_target[code] = g->hasitem(target, code);
    int draws = 0;
    EXPECT_EQ(raid(c.type, target, home, &draws), c.heard) << c.code;
    // The two draws are x and y. Towers, castles and camps return at once and walls break out of
    // the loop, so neither a pick nor a second cell follows.
    EXPECT_EQ(draws, 2) << "one cell, and nothing more is drawn";
    EXPECT_EQ(review(1), c.to_defender);
    // At walls the raider hears two lines and the later one, the summary, is entry 2. A killed
    // unit gets no summary, so its only line is there.
    EXPECT_EQ(review(2), c.heard.back());
    for (const auto& [code, n] : c.home_change)
      EXPECT_EQ(g->hasitem(home, code), before_home[code] + n) << c.code << code;
    for (const auto& [code, n] : c.target_change)
      EXPECT_EQ(g->hasitem(target, code), before_target[code] + n) << c.code << code;
    EXPECT_EQ(g->hasitem(target, "ROCK"), 9);
    // Replaces whatever the unit's death took, so the next case has a unit, horse and plow to
    // lose.
    g->additem(home, "PIKEMAN", 1);
    g->additem(home, "KNIGHT", 1);
    g->additem(home, "HORSE", 1);
    g->additem(home, "PLOW", 1);
  }
}

TEST_F(Raids, RobbersTakeFiveAtATimeAndLeaveOneForEveryStorageCache) {
  board(target, 30);  // every cell is worth robbing
  g->additem(target, "ROCK", 12);
  g->additem(target, "KNIGHT", 4);  // soldiers are never carried off
  int draws = 0;
  // The 12 rocks go as 5, 5 and 2. The seven probes after that find none left and add no piece,
  // and the count is of thefts, so one type robbed three times reads as "3 item types".
  EXPECT_EQ(raid(1, target, home, &draws),
            (Lines{"3 item types were stolen.  5 rocks, 5 rocks, and 2 rocks."}));
  // The list of goods is gathered once before the probes, so rock stays on it when it has run out
  // and a pick is still drawn each time.
  EXPECT_EQ(draws, 10 * 3) << "a cell and a pick for each of the ten probes";
  EXPECT_EQ(review(1),
            "Rival vassal  sent a Pikeman to steal from your land.  3 item types were stolen.  5 "
            "rocks, 5 rocks, and 2 rocks.");
  EXPECT_EQ(g->hasitem(home, "ROCK"), 12);
  EXPECT_EQ(g->hasitem(target, "KNIGHT"), 4);

  // Salt deposits (code 16) beside the caches protect nothing.
  struct Case {
    // With 7 rocks and 3 caches, taking 5 would leave 2, fewer than 3, so the take becomes 7 - 3 =
    // 4. The next probe finds 3 and takes 0. With 2 rocks and 3 caches the take comes to -1, which
    // counts as nothing.
    int rocks, caches;
    const char* heard;
  } cases[] = {
      {3, 0, "Only 1 item type was stolen.  3 rocks."},
      {7, 3, "Only 1 item type was stolen.  4 rocks."},
      {6, 2, "Only 1 item type was stolen.  4 rocks."},
      {2, 2, "No items were stolen."},
      {2, 3, "No items were stolen."},
      {6, 0, "2 item types were stolen.  5 rocks, and 1 rock."},
  };
  for (const Case& c : cases) {
    // Rocks kept back by the caches would otherwise add to the next case's stock.
    empty_store(target);
    g->additem(target, "ROCK", c.rocks);
    // All four cells are written every time, so a case with fewer caches turns the earlier ones
    // back into salt.
    for (int k = 1; k <= 4; ++k) g->dirt[target][k][1] = k <= c.caches ? 18 : 16;
    EXPECT_EQ(raid(1, target, home), Lines{c.heard}) << c.rocks << " " << c.caches;
    // Ten probes are enough to strip each of these stocks down to what the caches keep, or to
    // leave it whole when it is no larger than that.
    EXPECT_EQ(g->hasitem(target, "ROCK"), std::min(c.rocks, c.caches));
  }
}

// The thief's home gets a new row for every type it did not hold, and the sorted store makes
// room for it among the raided land's rows: each probe must still rob the type it drew.
TEST_F(Raids, GoodsTheRaiderNeverHeldMoveFromTheRowsTheDrawsChose) {
  const char* const goods[] = {"CLAY", "LOG", "ROCK", "WOOL"};  // in store order
  struct Case {
    int type;
    bool player_raided;
  } cases[] = {{1, false}, {2, false}, {2, true}};
  for (const Case& c : cases) {
    const Num raided = c.player_raided ? home : target;
    const Num raider = c.player_raided ? target : home;
    // Forgets every row, so the raider holds none of the four goods and its first theft of each
    // type has to insert a new row.
    g->items = 0;
    g->additem(raider, "PIKEMAN", 1);
    g->additem(raider, "KNIGHT", 1);
    for (const char* code : goods) g->additem(raided, code, 9);
    board(raided, 30);
    g->rng.set_state(4242);

    // The draws as the rule reads them: a cell, then the pick among the four types.
    retrokit::KoRandom twin;
    // Starting from the same state as the game, the twin yields the same draws, so the outcome can
    // be worked out before the raid runs.
    twin.set_state(4242);
    std::map<std::string, int> left;
    for (const char* code : goods) left[code] = 9;
    std::vector<std::string> pieces;
    for (int n = 0; n < (c.type == 1 ? 10 : 15); ++n) {
      // The cell itself does not matter on a uniform board, but its two draws must be used up to
      // reach the pick.
      probe(twin);
      // The pick is a position in the store order, so the array above must be sorted as the store
      // is. A roll of 1 to 4 becomes index 0 to 3.
      const std::string code = goods[testdraws::roll(twin, 4) - 1];
      // A type gives 5, then 4, then nothing. A third pick of it is skipped and not counted, just
      // as the raid does.
      const int take = std::min(5, left[code]);
      if (take == 0) continue;
      left[code] -= take;
      pieces.push_back(retrokit::cat(take, " ", g->itemname(code, take)));
    }
    std::string list;
    for (std::size_t i = 0; i < pieces.size(); ++i)
      list += (i == 0 ? "" : i + 1 == pieces.size() ? ", and " : ", ") + pieces[i];
    // The plural wording always fits: even if all ten picks fell on one type there would be two
    // pieces, 5 and 4.
    const std::string summary =
        std::to_string(pieces.size()) + " item types were stolen.  " + list + ".";

    raid(c.type, raided, raider);
    // The raider's report is read from the log because the player hears it only when the raider is
    // the player, and one case has the player raided.
    EXPECT_EQ(review(2), summary) << c.type << " the raider's report";
    for (const char* code : goods) {
      EXPECT_EQ(g->hasitem(raided, code), left[code]) << code;
      EXPECT_EQ(g->hasitem(raider, code), 9 - left[code]) << code;
    }
    // A theft charged to the wrong row could push that row's amount below zero.
    for (Num j = 1; j <= g->items; j += 1) EXPECT_GE(g->amount[j], 0) << g->item[j];
    EXPECT_EQ(g->hasitem(raider, "PIKEMAN"), 1);
    EXPECT_EQ(g->hasitem(raider, "KNIGHT"), 1);
  }
}

TEST_F(Raids, ADefenderWithFaultNineLosesSixOrSevenAtATime) {
  board(target, 30);
  g->fault[2] = 9;
  // Fifteen probes take at most 15 * 7 = 105, so 500 rocks never run short and no take is cut
  // down.
  g->additem(target, "ROCK", 500);
  int draws = 0;
  raid(2, target, home, &draws);
  const Num stolen = g->hasitem(home, "ROCK");
  // Each take is 6 plus a draw of 0 or 1, so the total lies between 90 and 105 whatever the seed.
  EXPECT_GE(stolen, 15 * 6);
  EXPECT_LE(stolen, 15 * 7);
  EXPECT_EQ(draws, 15 * 4) << "a cell, a pick and the extra unit for each probe";
}

TEST_F(Raids, AGuardTowerAfterTwoRobberiesKeepsWhatWasTaken) {
  board(target, 30);
  g->additem(target, "ROCK", 20);
  Cell tower;
  // Looks for a state whose third probe lands on a cell the first two did not visit. The bare rnd
  // calls stand for the pick each robbery draws between cells; without them the forecast would
  // drift.
  g->rng.set_state(testdraws::state_where([&](retrokit::KoRandom& r) {
    const Cell first = probe(r);
    r.rnd();
    const Cell second = probe(r);
    r.rnd();
    tower = probe(r);
    return tower != first && tower != second;
  }));
  g->tile[target][tower.first][tower.second] = 43;
  // Death returns before the summary, so the raider is not told of the goods, though both thefts
  // of 5 had already reached home.
  EXPECT_EQ(raid(1, target, home), (Lines{"Your Pikeman was killed by an enemy guard tower."}));
  EXPECT_EQ(g->hasitem(home, "ROCK"), 10);
  EXPECT_EQ(g->hasitem(home, "PIKEMAN"), 0);
}

TEST_F(Raids, ASaboteurLaysOpenGroundAndCropsWasteButNotWaterStoneOrCamps) {
  Cell cells[4];
  // A saboteur makes four probes with no pick between them. The state sought sends the first two
  // to the same cell and the others to two further cells.
  g->rng.set_state(testdraws::state_where([&](retrokit::KoRandom& r) {
    for (Cell& c : cells) c = probe(r);
    return cells[0] == cells[1] && cells[2] != cells[0] && cells[3] != cells[0] &&
           cells[2] != cells[3];
  }));
  board(target, 1);                                         // water everywhere else
  g->tile[target][cells[0].first][cells[0].second] = 0.1;   // tall grass, met twice
  g->tile[target][cells[2].first][cells[2].second] = 19.3;  // ripe wheat
  g->tile[target][cells[3].first][cells[3].second] = 49;    // a camp does nothing to him
  // The second visit to the grass finds wasteland, which is not a kind he wastes, so the count is
  // grass and wheat. The camp is passed over because the saboteur's loop moves on before camps are
  // checked.
  EXPECT_EQ(raid(4, target, home), Lines{"2 tiles were destroyed."});
  EXPECT_EQ(g->tile[target][cells[0].first][cells[0].second], 13);
  EXPECT_EQ(g->tile[target][cells[2].first][cells[2].second], 13);
  EXPECT_EQ(g->tile[target][cells[3].first][cells[3].second], 49);

  struct Case {
    // Fractions are stages of a kind: 4.1 is wasted as kind 4. Code 6 is matched exactly, so 6.1
    // is spared.
    double code;
    bool wasted;
  } cases[] = {{0, true},  {1, false},   {2, true},   {3, false},   {4.1, true}, {5, true},
               {6, true},  {6.1, false}, {7, true},   {10.2, true}, {13, false}, {15, false},
               {16, true}, {21.3, true}, {22, false}, {30, false}};
  for (const Case& c : cases) {
    board(target, c.code);
    raid(4, target, home);
    int waste = 0;
    for (int x = 1; x <= 10; ++x)
      for (int y = 1; y <= 10; ++y) waste += g->tile[target][x][y] != c.code;
    // The four random probes may repeat a cell, so the number of changed cells varies and only
    // whether there are any is compared.
    EXPECT_EQ(waste > 0, c.wasted) << c.code;
  }
}

TEST_F(Raids, RaidsOnThePlayerAndBetweenRivalsAreToldToTheRightOwners) {
  const Num other = land_of(3, "Farhill", "Ida");
  board(home, 44);
  // The player is the defender here and hears only the defender's two lines. All four lines still
  // go to the log, the raider's at 4 and 2, the defender's at 3 and 1.
  EXPECT_EQ(raid(1, home, target),
            (Lines{"Your walls have repelled an enemy Pikeman, sent by Orm.",
                   "Rival vassal Orm sent a Pikeman to steal from your land.  No items were "
                   "stolen."}));
  EXPECT_EQ(review(4), "Your Pikeman was repelled by stone walls.") << "the raider's, logged";
  EXPECT_EQ(review(2), "No items were stolen.");

  board(other, 44);
  // Neither owner is the player, so nothing is spoken, yet the log fills in the same order.
  EXPECT_EQ(raid(2, other, target), Lines{});
  EXPECT_EQ(review(4), "Your Knight was repelled by stone walls.");
  EXPECT_EQ(review(3), "Your walls have repelled an enemy Knight, sent by Orm.");
  EXPECT_EQ(review(1),
            "Rival vassal Orm sent a Knight to steal from your land.  No items were stolen.");

  // A raid on its own home puts the goods back at once, yet counts them every time.
  board(target, 30);
  g->additem(target, "ROCK", 5);
  raid(1, target, target);
  EXPECT_EQ(review(2),
            "10 item types were stolen.  5 rocks, 5 rocks, 5 rocks, 5 rocks, 5 rocks, 5 rocks, 5 "
            "rocks, 5 rocks, 5 rocks, and 5 rocks.");
  EXPECT_EQ(g->hasitem(target, "ROCK"), 5);
}

TEST_F(Raids, UnknownUnitsAndLandsAreIgnored) {
  board(target, 44);
  struct Case {
    // Types 3, 0 and 5 have no unit, and lands 0 and 3 lie outside the two that exist. The target
    // is all walls, so a raid that did go ahead on it would be heard.
    int type, t, from;
  } cases[] = {{3, 2, 1}, {0, 2, 1}, {5, 2, 1}, {1, 0, 1}, {1, 3, 1}, {1, 2, 0}, {1, 2, 3}};
  for (const Case& c : cases) {
    int draws = -1;
    EXPECT_EQ(raid(c.type, c.t, c.from, &draws), Lines{}) << c.type << " " << c.t << c.from;
    EXPECT_EQ(draws, 0);
  }
  said();
  // Called directly because the raid helper takes a whole type. The type is cut to a whole number
  // before the unit is looked up.
  g->attackland(target, home, 1.7);
  EXPECT_EQ(said().front(), "Your Pikeman was repelled by stone walls.") << "1.7 is a pikeman";
}

TEST_F(Raids, AnOrderFromTheJobListSetsOutAndIsResolvedWhenItsTimeRunsOut) {
  const Num farhill = land_of(3, "Farhill", "Ida");
  // Protection keeps the target off the list, so Farhill is offered as number 1 although it is the
  // third land.
  g->protected_[target] = 1;
  g->protected_[home] = 1;
  const Num second_own = land_of(1, "Eastmarch");
  g->protected_[second_own] = 1;
  g->tile[home][5][5] = 41;  // barracks under the cursor
  const Num pikeman_raid = row("Send a pikeman to rob your rivals");
  const std::string prompt =
      "Attack which land?  1 Farhill, owned by Ida.  Enter the number, or leave blank to cancel.";

  // The answer is queued before the order is entered, since the prompt asks for it during that
  // call.
  g.host.input_answers.push_back("");
  enter_in_all_jobs(pikeman_raid);
  EXPECT_EQ(said(), (Lines{prompt, "Canceled."}));
  EXPECT_EQ(g->cycletype, 0);
  EXPECT_EQ(g->popfree[home], 2) << "a cancelled order takes no worker";
  EXPECT_EQ(g->protected_[home], 1);

  g.host.input_answers.push_back("1");
  enter_in_all_jobs(pikeman_raid);
  EXPECT_EQ(said(), (Lines{prompt, "Your pikeman sets out for Farhill."}));
  ASSERT_EQ(g->task[1], pikeman_raid);
  EXPECT_EQ(g->taskvar1[1], 1);
  // The slot keeps the land itself, not the number typed, so the raid still finds its target when
  // the time runs out.
  EXPECT_EQ(g->taskvar2[1], farhill);
  EXPECT_EQ(g->tasktime[1], 600);
  EXPECT_EQ(g->popfree[home], 1);
  EXPECT_EQ(g->protected_[home], 0);
  EXPECT_EQ(g->protected_[second_own], 0) << "every land of the player loses its protection";
  // Raiding ends the protection of the raider's own lands only.
  EXPECT_EQ(g->protected_[target], 1);

  board(farhill, 44);
  run_out(1);
  // The raid's own messages come first; the job's completion text is returned by attack_complete
  // after attackland has finished, so it is last.
  EXPECT_EQ(said(), (Lines{"Your Pikeman was repelled by stone walls.", "No items were stolen.",
                           "Your pikeman invaded an enemy vassal."}));
  EXPECT_EQ(g->hasitem(home, "PIKEMAN"), 1) << "the unit came home";
}

TEST_F(Raids, TheTargetIsTheNumberTypedOrTheOrderIsCanceled) {
  const Num farhill = land_of(3, "Farhill", "Ida");
  const Num knight_raid = row("Send a knight to rob your rivals");
  struct Case {
    const char* typed;
    Num chosen;  // 0: canceled
  } cases[] = {
      {"2", farhill}, {" 2 ", farhill}, {"2.9", farhill}, {"2 please", farhill},
      {"1", target},  {"0", 0},         {"-1", 0},        {"abc", 0},
      {"", 0},        {"   ", 0},       {"3", 0},         {"1 0", 0},
      {"1e999", 0},
  };
  for (const Case& c : cases) {
    // Frees slot 1 so that every accepted order lands there again, where the target is checked.
    g->tasktime[1] = 0;
    g->popfree[home] = 2;
    g.host.input_answers.push_back(c.typed);
    g->attack_request(knight_raid);
    const Lines heard = said();
    if (c.chosen == 0) {
      EXPECT_EQ(heard.back(), "Canceled.") << c.typed;
      EXPECT_EQ(g->popfree[home], 2);
    } else {
      EXPECT_EQ(heard.back(), "Your knight sets out for " + g->plot[c.chosen] + ".") << c.typed;
      EXPECT_EQ(g->taskvar2[1], c.chosen) << c.typed;
    }
  }
}

TEST_F(Raids, OrdersRefusedBeforeOrAfterTheTarget) {
  const Num saboteur_raid = row("Send a saboteur to attack one of your rivals");
  g->protected_[target] = 1;
  // No answer is queued, because both refusals come before the prompt.
  g->attack_request(saboteur_raid);
  EXPECT_EQ(said(), Lines{"Protected lands can not be attacked."});
  g->plotowner[target] = 1;
  g->attack_request(saboteur_raid);
  EXPECT_EQ(said(), Lines{"There are no rival lands to attack."});

  // Every task slot busy: the worker is gone until the recount, and nothing else changes.
  g->plotowner[target] = 2;
  g->protected_[target] = 0;
  g->protected_[home] = 1;
  for (int i = 1; i <= 9999; ++i) g->tasktime[i] = 30;
  g.host.input_answers.push_back("1");
  g->attack_request(saboteur_raid);
  EXPECT_EQ(said().back(), "Your soldiers could not be dispatched.");
  EXPECT_EQ(g->popfree[home], 1);
  // Protection is dropped only after a slot has been secured, so a raid that never set out leaves
  // it in place.
  EXPECT_EQ(g->protected_[home], 1);
}

// Long games with the largest rival setting, run tick by tick through the game's own tick:
// one begun new, one begun late with rivals on many lands rich in goods. The rivals work their
// lands without a single error, after every tick what the rules keep whole is whole, and no
// rival sits an hour without a task while nothing of its own changes.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "game/testing/headless_game.h"
#include "rivalmind/task_checks.h"
#include "rivalmind/testing/late_rival_game.h"
#include "rivalmind/testing/season_start.h"
#include "rivalmind/testing/stuck_watch.h"

namespace {

using retrokit::Num;

// No rival goes an hour of game time without a task while nothing of its own changes.
constexpr std::int64_t kLongestStuckSpell = 3600;

// Why the game breaks its rules, empty while it keeps them.
std::string broken_rule(Game& g) {
  std::ostringstream why;
  std::set<Num> rival_players;
  for (const Rival& r : g.rivals) rival_players.insert(r.pid);
  if (!(g.plots >= 1 && g.plots < Num(static_cast<std::int64_t>(g.plotowner.size())))) {
    why << "lands " << g.plots.dbl() << " outside the tables; ";
  }
  for (Num row = 1; row <= g.items; row += 1) {
    if (rival_players.count(g.plotowner[g.itemat[row]]) && g.amount[row] < 0) {
      why << "item " << g.item[row] << " below zero on land " << g.itemat[row].dbl() << "; ";
    }
  }
  for (const Rival& r : g.rivals) {
    if (g.gold[r.pid] < 0) why << r.name << " owes coins; ";
    std::set<std::tuple<double, double, double>> cells;
    for (const RivalTask& t : r.tasks) {
      if (!rivalchecks::whole_between(t.job, 1, g.jobs)) why << "task of job " << t.job.dbl();
      if (!rivalchecks::whole_between(t.plot, 1, g.plots) || g.plotowner[t.plot] != r.pid) {
        why << r.name << " works land " << t.plot.dbl() << " it does not own; ";
        continue;
      }
      if (!(t.time >= 1)) why << "a task left with time " << t.time.dbl() << "; ";
      const bool no_cell = t.a == 0 && t.b == 0;
      if (!no_cell && !rivalchecks::on_board(t.a, t.b)) why << "a task off the board; ";
      if (!no_cell && !cells.insert({t.plot.dbl(), t.a.dbl(), t.b.dbl()}).second) {
        why << r.name << " runs two tasks on one cell; ";
      }
      if (t.role != "steward" && t.role != "builder" && t.role != "laborer") {
        why << "a task of role " << t.role << "; ";
      }
    }
  }
  return why.str();
}

std::string debuglog(Game& g) {
  std::ifstream log(g.app + "/debuglog.txt");
  std::stringstream text;
  text << log.rdbuf();
  return text.str();
}

}  // namespace

TEST(RivalSoak, FiveRivalsWorkLongGamesWithoutAnErrorAndKeepEveryRule) {
  const struct {
    const char* start;
    int ticks;
  } games[] = {{"new", 20000}, {"late", 4000}};
  for (const auto& game : games) {
    HeadlessGame g;
    if (game.start == std::string("late")) {
      latetest::make_late_rival_game(*g);
    } else {
      // The first season of the busiest mode in the season report, in which a rival once
      // starved with too few coins for food and stopped within four hours.
      rivalwatch::begin_season(*g, 4, 1);
    }
    std::vector<Num> finished_before;
    for (const Rival& r : g->rivals) finished_before.push_back(r.finished);

    rivalwatch::StuckWatch watch;
    for (int tick = 1; tick <= game.ticks; ++tick) {
      g->timer1_timer();
      watch.after_tick(*g);
      const std::string why = broken_rule(*g);
      ASSERT_TRUE(why.empty()) << game.start << " game, tick " << tick << ": " << why;
    }

    EXPECT_EQ(debuglog(*g).find(" error: "), std::string::npos) << debuglog(*g);
    for (std::size_t i = 0; i < g->rivals.size(); ++i) {
      EXPECT_LE(watch.longest_spell(i), kLongestStuckSpell)
          << game.start << " game, " << g->rivals[i].name << " stuck for " << watch.longest_spell(i)
          << " ticks at a stretch";
    }
    for (std::size_t i = 0; i < g->rivals.size(); ++i) {
      const Rival& r = g->rivals[i];
      EXPECT_GT(r.finished, finished_before[i] + Num(5)) << game.start << " game, " << r.name;
      EXPECT_GT(r.produced, 0) << game.start << " game, " << r.name;
    }
  }
}

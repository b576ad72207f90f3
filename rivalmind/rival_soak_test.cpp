// A long game with the largest rival setting, run tick by tick through the game's own clock:
// the rivals work their lands without a single error, and after every tick what the rules
// keep whole is whole.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "game/testing/headless_game.h"
#include "rivalmind/task_checks.h"

namespace {

using retrokit::Num;

constexpr int kTicks = 6000;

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

}  // namespace

TEST(RivalSoak, FiveRivalsWorkALongGameWithoutAnErrorAndKeepEveryRule) {
  HeadlessGame g;
  g->enablesapi = 0;
  g->jobslist();
  g->startusout();
  g->init_rivals(4);
  std::int64_t seed = 1;
  for (Rival& r : g->rivals) r.seed = seed++ * 7919;
  std::map<std::string, Num> finished;

  for (int tick = 1; tick <= kTicks; ++tick) {
    g->timer1_timer();
    const std::string why = broken_rule(*g);
    ASSERT_TRUE(why.empty()) << "tick " << tick << ": " << why;
  }

  std::ifstream log(g->app + "/debuglog.txt");
  std::stringstream text;
  text << log.rdbuf();
  EXPECT_EQ(text.str().find(" error: "), std::string::npos) << text.str();
  for (const Rival& r : g->rivals) {
    std::cerr << r.name << " " << r.preset << " finished " << r.finished.dbl() << " produced "
              << r.produced.dbl() << " gold " << g->gold[r.pid].dbl() << " lands "
              << g->_ai_plots(r).size() << " workers " << g->_ai_workers(r).dbl() << " book "
              << r.opening.size() << " tasks " << r.tasks.size() << "\n";
    EXPECT_GT(r.finished, 0) << r.name;
  }
}

#pragma once
// A new game on the board for the land affairs: the real job catalogue, the player's first land
// shown with the cursor on its storehouse and nothing in store, synth menus, and an empty
// transcript. Rivals are not
// made here; a test gives a land to a rival by owner number (player tables widened as the
// rivals' set-up widens them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/testing/headless_game.h"
#include "retrokit/text.h"

class AffairsTest : public ::testing::Test {
 protected:
  using Num = retrokit::Num;
  using Lines = std::vector<std::string>;

  AffairsTest() {
    g->jobslist();
    g->startusout();
    g->init_rivals(0);
    g->menusettings = 2;
    g->selecteda = 5;
    g->selectedb = 5;
    g->items = 0;
    g.transcript().clear();
  }

  // What was said since the last call, without the output mark.
  Lines said() {
    Lines out;
    for (const std::string& line : heard())
      if (line.rfind("SAY ", 0) == 0) out.push_back(line.substr(6));
    return out;
  }
  // Every line of the transcript since the last call, sound paths cut below the game folder.
  Lines heard() {
    Lines out;
    const std::string folder = "SOUND " + g->app;
    for (const std::string& line : g.transcript())
      out.push_back(line.rfind(folder, 0) == 0 ? "SOUND " + line.substr(folder.size()) : line);
    g.transcript().clear();
    return out;
  }

  Num row(const std::string& name) {
    const Num r = g->_find_job(name);
    EXPECT_NE(r, 0) << "no job named " << name;
    return r;
  }

  // A new land of that owner; a rival owner gets the name given as player name too.
  Num land_of(int owner, const std::string& name, const std::string& player = "") {
    if (owner > 1) g->player[owner] = player;
    const Num t = g->newplot_server(owner, 0, name);
    EXPECT_NE(t, 0);
    return t;
  }

  // Runs the one-second tick until task slot i is free again; returns the ticks it took.
  int run_out(int i) {
    int ticks = 0;
    while (g->tasktime[i] > 0 && ticks < 100000) {
      g->timer1_timer();
      ++ticks;
    }
    return ticks;
  }

  // The job lists' Enter on job row r in the list of all jobs (as Space opens it).
  void enter_in_all_jobs(const Num& r) {
    g->list2.clear();
    g->list7.clear();
    g->list2.additem(r);
    g->list7.additem(r);
    g->cycletype = 11;
    g->cyclechoice = 1;
    g->cyclelast = 0;
    g->cyclesearch = "";
    g->menus(13, 0);
  }

  HeadlessGame g;
};

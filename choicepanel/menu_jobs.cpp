// The two job lists: the jobs possible on the cursor cell, and every job of the stages reached.
// Up and Down name a job, Left and Right tell what it needs and gives, Enter sets a worker to it.
#include <algorithm>

#include "choicepanel/menu_blocks.h"
#include "game/game.h"
#include "retrokit/text.h"

using retrokit::Num;

namespace menublocks {

namespace {

bool is_raid(const std::string& name) {
  return Game::ATTACK_JOBS.count(name) > 0;
}

bool is_special(const std::string& name) {
  const auto& names = Game::SPECIAL_JOB_ENTRIES;
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A building turns its cell into a mine entrance (5) or one of the building tiles 30 to 50.
bool is_building(const std::string& gives) {
  if (retrokit::instr(1, gives, "[T=5]") != 0) return true;
  for (int code = 30; code <= 50; ++code) {
    if (retrokit::instr(1, gives, retrokit::cat("[T=", code, "]")) != 0) return true;
  }
  return false;
}

bool qualifies(Game& g, const Num& r) {
  return g.jobqualify(r, g.selected, g.selecteda, g.selectedb, g.selectedc) != 0;
}

void say_missing(Game& g) {
  if (clips_on(g)) play00(g, "/sounds/Menu/PMissing.wav");
  g.sayit("Missing requirements.", 2);
}

void start_job(Game& g, const Num& r) {
  g.popfree[g.selected] -= 1;
  const int slot = g.takejob(g.selected, r, g.selecteda, g.selectedb, g.selectedc);
  g.cycletype = 0;
  g.cyclechoice = 0;
  // A refusal has spoken for itself; the worker comes back at the next recount of the tick.
  if (slot > 0) g.sayit("Task started.");
}

void enter_available(Game& g, const Num& r, int mask) {
  const std::string name = g.job[r];
  if (is_raid(name)) {
    g.sayit("That job is only available in multiplayer.");
    return;
  }
  if (is_special(name)) {
    g.special_job_entry(r);
    return;
  }
  if (g.popfree[g.selected] < 1) {
    g.sayit("No free workers.");
    return;
  }
  if (mask == 0 && is_building(g.gives[r])) {
    g.sayit("For buildings, hold shift and press Enter to confirm.");
    return;
  }
  // The list was made when it opened; since then the goods it needed may have been spent.
  if (!qualifies(g, r)) return say_missing(g);
  start_job(g, r);
}

void enter_all(Game& g, const Num& r) {
  const std::string name = g.job[r];
  if (name == "Set your perks and fault") {
    g.cycletype = PERKS;
    g.cyclechoice = 0;
    g.cyclelast = 0;
    if (clips_on(g)) play00(g, "/sounds/Menu/PFaultPerks.wav");
    g.sayit("Perks and faults menu.", 2);
    return;
  }
  if (g.popfree[g.selected] < 1) {
    g.sayit("No free workers.");
    return;
  }
  if (!qualifies(g, r)) return say_missing(g);
  if (is_special(name)) {
    g.special_job_entry(r);
    return;
  }
  if (is_raid(name)) {
    g.attack_request(r);
    g.cycletype = 0;
    g.cyclechoice = 0;
    return;
  }
  start_job(g, r);
}

}  // namespace

void jobs_menu(Game& g, int key, int mask) {
  key = title_rewrite(g, key);
  if (key == KEY_ESCAPE) return back_to_board(g);
  if (!step_list(g, key, mask)) return;
  const Num r = list_row(g);
  if (key == KEY_LEFT) {
    play(g, "/sounds/menu/arrowH.wav");
    g.sayit(g.sayrequirements(g.requires[r]));
    return;
  }
  if (key == KEY_RIGHT) {
    play(g, "/sounds/menu/arrowH.wav");
    g.sayit(g.saygives(g.gives[r]));
    return;
  }
  if (key != KEY_ENTER) {
    g.sayit(retrokit::cat(g.job[r], ".  ", g.jobdesc[r]));
    return;
  }
  if (g.cycletype == JOBS_HERE) return enter_available(g, r, mask);
  enter_all(g, r);
}

}  // namespace menublocks

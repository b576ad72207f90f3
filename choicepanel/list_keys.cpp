// Space, Q, T, I and Shift+V open the list menus of all jobs, quests, running tasks, items and
// food from the board. The menu engine takes the keys from then on.
#include "choicepanel/key_rows.h"
#include "game/game.h"
#include "retrokit/text.h"

namespace keys {

namespace {

// Puts the job rows that pass into list2 and list7 alike, in catalogue order.
template <typename Pass>
void list_jobs(Game& g, Pass pass) {
  g.list2.clear();
  g.list7.clear();
  for (Num i = 1; i <= g.jobs; i += 1) {
    if (!pass(i)) continue;
    g.list2.additem(i);
    g.list7.additem(i);
  }
}

}  // namespace

// The job of helping someone in need is no job to pick by hand.
After list_all_jobs(Game& g, int, int) {
  list_jobs(g, [&g](const Num& i) {
    return g.stagecheck(i) == 1 && g.job[i] != "Assisting someone in need";
  });
  open_board_menu(g, 11, "/sounds/Menu/PJobsAll.wav");
  g.sayit("All", 2);
  return After::GoOn;
}

// Quests are listed whatever the stage.
After list_quests(Game& g, int, int) {
  list_jobs(g, [&g](const Num& i) { return retrokit::left(g.job[i], 6) == "Quest:"; });
  open_board_menu(g, 10, "/sounds/Menu/PQuests.wav");
  g.sayit("Quests", 2);
  return After::GoOn;
}

// The running-task list speaks for itself: its last task, or "None".
After list_tasks(Game& g, int, int) {
  g.showtasks();
  open_board_menu(g, 12, "/sounds/Menu/pactive.wav");
  g.menus(-1, -1);
  return After::GoOn;
}

After list_items(Game& g, int, int) {
  g.showitems(g.selected);
  open_board_menu(g, 13, "/sounds/Menu/PInventory.wav");
  g.sayit("Inventory", 2);
  return After::GoOn;
}

After list_food(Game& g, int, int) {
  g.showfood(g.selected);
  open_board_menu(g, 14, "/sounds/Menu/PFood.wav");
  g.sayit("Food energy", 2);
  return After::GoOn;
}

}  // namespace keys

// Enter on the board sets to work on the cursor cell: the task running there, a warning of
// goblins beside it, or the jobs possible on it.
#include "choicepanel/key_rows.h"
#include "game/game.h"
#include "retrokit/text.h"

namespace keys {

namespace {

constexpr int GOBLINS_CODE = 15;
constexpr int JOB_LIST = 10;
constexpr int RUNNING_TASKS = 12;

// The slot of the task running on the cursor cell (layer included), 0 when none.
Num task_on_cursor(const Game& g) {
  for (Num i = 1; i <= g.tasks; i += 1) {
    if (g.tasktime[i] > 0 && g.taskplot[i] == g.selected && g.taska[i] == g.selecteda &&
        g.taskb[i] == g.selectedb && g.taskc[i] == g.selectedc)
      return i;
  }
  return 0;
}

// A neighbour to test for goblins, with where the warning sound comes from.
struct Side {
  int dx, dy;
  int loudness, position;
};
const Side SIDES[] = {
    {-1, 0, -250, -1000},  // left
    {1, 0, -250, 1000},    // right
    {0, -1, -500, 0},      // above
    {0, 1, 0, 0},          // below
};

// The first side whose neighbour holds goblins, or nullptr. The board's outer ring is always
// empty, so the edge never warns.
const Side* goblins_beside(const Game& g) {
  if (g.selectedc != 1 || g.tile[g.selected][g.selecteda][g.selectedb] == GOBLINS_CODE)
    return nullptr;
  for (const Side& side : SIDES) {
    if (g.tile[g.selected][g.selecteda + side.dx][g.selectedb + side.dy] == GOBLINS_CODE)
      return &side;
  }
  return nullptr;
}

}  // namespace

After enter_on_cell(Game& g, int, int) {
  const Num slot = task_on_cursor(g);
  if (slot != 0) {
    g.showtasks();
    g.cycletype = RUNNING_TASKS;
    g.cyclechoice = 0;
    for (std::int64_t p = 0; p < g.list7.listcount(); ++p) {
      if (retrokit::val(g.list7.list(p)) == slot) {
        g.cyclechoice = p + 1;
        break;
      }
    }
    g.cyclelast = 0;
    g.cyclesearch = "";
    play(g, "/sounds/Menu/jobs.wav");
    g.menus(-1, -1);
    return After::End;
  }
  if (const Side* side = goblins_beside(g)) {
    g.makesound(retrokit::cat(g.app, "/sounds/terrain/goblins.wav"), side->loudness,
                side->position);
    if (g.menusettings <= 1) play(g, "/sounds/Menu/PGoblinsN.wav");
    g.sayit("Goblins are nearby.", 2);
    return After::End;
  }
  g.listjobs();
  g.list7.clear();
  for (std::int64_t p = 0; p < g.list2.listcount(); ++p) g.list7.additem(g.list2.list(p));
  open_board_menu(g, JOB_LIST, "/sounds/Menu/PJobsAv.wav");
  g.sayit("Available", 2);
  return After::End;
}

}  // namespace keys

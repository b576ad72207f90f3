// The tasks running on the land shown, with the time each has left. The list is made afresh
// at every key, so it follows the tasks as the clock runs them down.
#include "choicepanel/menu_blocks.h"
#include "game/game.h"
#include "retrokit/text.h"

using retrokit::Num;

namespace menublocks {

void tasks_menu(Game& g, int key, int mask) {
  if (key == KEY_ESCAPE) return back_to_board(g);
  key = title_rewrite(g, key);
  g.showtasks();
  const auto n = g.list7.listcount();
  if (n == 0) {
    g.sayit("None");
    return;
  }
  g.cycleme(key, mask, n);
  const Num s = retrokit::val(g.list7.list(g.cyclechoice - 1));
  std::string text = retrokit::cat(g.job[g.task[s]], ", ");
  Num t = g.tasktime[s];
  if (t >= 3600) {
    const Num h = retrokit::vint(t / 3600);
    text = retrokit::cat(text, h, " hours ");
    t -= h * 3600;
  }
  if (t >= 60) {
    const Num m = retrokit::vint(t / 60);
    text = retrokit::cat(text, m, " minutes ");
    t -= m * 60;
  }
  if (t > 0) text = retrokit::cat(text, t, " seconds ");
  g.sayit(retrokit::cat(text, "remaining."));
}

}  // namespace menublocks

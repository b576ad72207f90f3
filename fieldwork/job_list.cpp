// The jobs offered on the cell under the board cursor, in the order the job menu shows them:
// jobs written for the cell's kind of ground first, then the rest in catalogue order.
#include "game/game.h"
#include "retrokit/text.h"

using retrokit::Num;

void SimMixin::listjobs() {
  Game& g = self();
  g.list2.clear();
  std::int64_t tasks = g.tasks.whole_value();
  for (std::int64_t i = 1; i <= tasks; ++i) {
    if (g.tasktime[i] > 0 && g.taskplot[i] == g.selected && g.taska[i] == g.selecteda &&
        g.taskb[i] == g.selectedb && g.taskc[i] == g.selectedc) {
      return;  // one task at a time on a cell
    }
  }
  // The surface code marks jobs on either layer.
  std::string v = retrokit::cat(g.tile[g.selected][g.selecteda][g.selectedb]);
  const std::string marks[] = {"=" + v + "]", "=" + v + "/", "/" + v + "]", "/" + v + "/"};
  std::int64_t jobs = g.jobs.whole_value();
  for (std::int64_t j = 1; j <= jobs; ++j) {
    const std::string& r = g.requires[j];
    bool marked = false;
    for (const std::string& m : marks) {
      if (r.find(m) != std::string::npos) {
        marked = true;
        break;
      }
    }
    if (jobqualify(j, g.selected, g.selecteda, g.selectedb, g.selectedc) == 1) {
      if (marked) {
        g.list2.additem(j, 0);
      } else {
        g.list2.additem(j);
      }
    }
  }
}

// The cells a cell-list key of the board collected; Enter moves the board cursor to one.
#include "choicepanel/menu_blocks.h"
#include "game/game.h"
#include "retrokit/text.h"

using retrokit::Num;

namespace menublocks {

void cell_lists_menu(Game& g, int key, int mask) {
  key = title_rewrite(g, key);
  if (key == KEY_ESCAPE) return back_to_board(g);
  if (!step_list(g, key, mask)) return;
  // Each row is "column,row".
  const std::string row = g.list7.list(g.cyclechoice - 1);
  const std::int64_t comma = retrokit::instr(row, ",");
  const Num x = retrokit::val(retrokit::left(row, comma - 1));
  const Num y = retrokit::val(retrokit::right(row, retrokit::kolen(row) - comma));
  if (key != KEY_ENTER) {
    g.sayit(retrokit::cat(g.tiletype(g.selected, x, y, g.selectedc), " at ", g.saycoords(x), " ", y,
                          ".  Press Enter to jump there."));
    return;
  }
  g.cycletype = 0;
  const Num olda = g.selecteda;
  const Num oldb = g.selectedb;
  g.selecteda = x;
  g.selectedb = y;
  g.playtile(g.selected, g.selecteda, g.selectedb, g.selectedc);
  g.drawtile(g.selected, olda, oldb);
  g.drawtile(g.selected, g.selecteda, g.selectedb);
}

}  // namespace menublocks

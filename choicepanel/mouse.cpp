// A press on the drawn board moves the cursor to the cell under the pointer. Every button acts
// alike, with or without modifier keys.
#include <cmath>

#include "choicepanel/key_rows.h"
#include "game/game.h"

namespace {

constexpr double BANNER_H = 40;

// The cell that covers a pixel along one axis, or 0 off the board.
int cell_at(double pixel, double first_edge, double size) {
  const double cell = std::floor((pixel - first_edge) / size) + 1;
  return cell >= 1 && cell <= 10 ? static_cast<int>(cell) : 0;
}

}  // namespace

// The board is read unzoomed, whatever the window shows. A window no taller than the banner
// strip (or with no width) has no cells to press on, so such a press does nothing.
void MenuMixin::form_mousedown(const retrokit::Num&, const retrokit::Num&, const retrokit::Num& x,
                               const retrokit::Num& y) {
  Game& g = self();
  if (g.cycletype != 0 || g.graphics == 0) return;
  const double width = g.form.scalewidth();
  const double row_h = (g.form.scaleheight() - BANNER_H) / 10;
  const bool square = g.graphics == 2;
  const double col_w = square ? row_h : width / 10;
  if (row_h <= 0 || col_w <= 0) return;
  const double left = square ? (width - 10 * col_w) / 2 : 0;

  const retrokit::Num olda = g.selecteda;
  const retrokit::Num oldb = g.selectedb;
  if (int column = cell_at(x.dbl(), left, col_w)) g.selecteda = column;
  if (int row = cell_at(y.dbl(), BANNER_H, row_h)) g.selectedb = row;
  g.sayit(keys::spoken_cell(g));
  g.drawtile(g.selected, olda, oldb);
  g.drawtile(g.selected, g.selecteda, g.selectedb);
  g.listjobs();
}

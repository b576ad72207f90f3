// The full redraw of the window picture and the banner strip it shares with every message.
#include "canvas/zoom.h"
#include "game/game.h"

void DrawMixin::drawscreen() {
  Game& g = self();
  g.form.cls();
  _drawbanner();
  // Column by column: a label running past its cell is covered by the next column's cells.
  for (int z = 1; z <= 10; ++z) {
    for (int w = 1; w <= 10; ++w) drawtile(g.selected, z, w);
  }
  if (g.graphics == 2) {
    drawitems();
    drawtasks();
  }
  g.doevents();
}

void DrawMixin::_drawbanner() {
  Game& g = self();
  g.form.fore_color = g.form.back_color;
  g.form.line_bf(0, 0, g.form.scalewidth(), BANNER_H);
  g.form.fore_color = KoColor(255, 255, 255);
  g.form.current_x = 5;
  g.form.current_y = 0;
  g.form.font_size = 24;
  g.form.print(g.lastchat);
  // The cell labels and panel rows are printed in this size.
  g.form.font_size = 12;
}

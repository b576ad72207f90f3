// The full redraw of the window picture and the banner strip it shares with every message.
#include "canvas/zoom.h"
#include "game/game.h"

void DrawMixin::drawscreen() {
  _paintscreen();
  self().doevents();
}

void DrawMixin::redraw_soon() {
  self()._redraw_due = true;
}

void DrawMixin::finish_frame() {
  Game& g = self();
  if (g._redraw_due) _paintscreen();
  g.form.settle();
}

void DrawMixin::_paintscreen() {
  Game& g = self();
  g._redraw_due = false;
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
}

void DrawMixin::_drawbanner() {
  Game& g = self();
  g.form.fore_color = KoColor(255, 255, 255);
  g.form.current_x = 5;
  g.form.current_y = 0;
  g.form.font_size = 24;
  // Drawn when it is about to be seen: a banner that the next message covers before the next
  // frame never costs the rendering of its text.
  g.form.strip_later(0, 0, g.form.scalewidth(), BANNER_H, g.form.back_color, g.lastchat);
  // The cell labels and panel rows are printed in this size.
  g.form.font_size = 12;
}

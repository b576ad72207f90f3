#pragma once
// DrawMixin: the drawn board. Until board drawing is joined nothing is drawn; the calls are there
// so every caller already makes them.
#include "retrokit/num.h"

class Game;

class DrawMixin {
 public:
  // Redraws the item side panel from the item store.
  void drawitems();
  // Redraws the cell at column z, row w of the land shown, in the layer shown; selected is
  // not read.
  void drawtile(const retrokit::Num& selected, const retrokit::Num& z, const retrokit::Num& w);
  // Redraws the banner, the shown land and the side panels.
  void drawscreen() {}
  // Redraws the side panel of running tasks.
  void drawtasks() {}

 protected:
  Game& self();
  const Game& self() const;
};

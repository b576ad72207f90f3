#pragma once
// DrawMixin: the part of the game object that the boardpaint deliverable supplies. Its code reaches
// the rest of the game only through self(), the one game object.
#include "retrokit/num.h"

class Game;

class DrawMixin {
 public:
  // Redraws the item side panel from the item store.
  void drawitems();
  // Redraws the cell at column z, row w of the land shown, in the layer shown; selected is
  // not read.
  void drawtile(const retrokit::Num& selected, const retrokit::Num& z, const retrokit::Num& w);

 protected:
  Game& self();
  const Game& self() const;
};

#pragma once
// MenuMixin: the part of the game object that the choicepanel deliverable supplies. Its code
// reaches the rest of the game only through self(), the one game object.

#include "retrokit/num.h"

class Game;

class MenuMixin {
 public:
  // A key press: its Windows virtual-key code and shift mask (1 Shift, 2 Ctrl, 4 Alt, added).
  void form_keydown(const retrokit::Num& keycode, const retrokit::Num& shift);
  // A click: button 1 left, 2 right, 4 middle; the shift mask; the position in window pixels.
  void form_mousedown(const retrokit::Num& button, const retrokit::Num& shift,
                      const retrokit::Num& x, const retrokit::Num& y);

 protected:
  Game& self();
  const Game& self() const;
};

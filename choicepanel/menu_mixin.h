#pragma once
// MenuMixin: the part of the game object that the choicepanel deliverable supplies: every key
// press and mouse click of the player, and the menus they lead to. Its code reaches the rest of
// the game only through self(), the one game object.

#include "retrokit/num.h"

class Game;

class MenuMixin {
 public:
  // A key press: its Windows virtual-key code and shift mask (1 Shift, 2 Ctrl, 4 Alt, added).
  // The key walks the key table (choicepanel/key_table.cpp) row by row.
  void form_keydown(const retrokit::Num& keycode, const retrokit::Num& shift);
  // A click: button 1 left, 2 right, 4 middle; the shift mask; the position in window pixels.
  // While the board has the keys, a press on a drawn cell moves the board cursor there.
  void form_mousedown(const retrokit::Num& button, const retrokit::Num& shift,
                      const retrokit::Num& x, const retrokit::Num& y);
  // The open menu's answer to one key (Windows virtual-key code and shift mask). With -1 and
  // -1 no key acts: the menu fits its position to its rows and announces the entry there.
  // Errors of a menu end the key quietly; a request to end the program passes through.
  void menus(const retrokit::Num& keycode, const retrokit::Num& shift);
  // Steps the highlighted entry for Up and Down and keeps it within 1 to temp, wrapping at
  // both ends; 999 stands for the last entry.
  void cycleme(const retrokit::Num& keycode, const retrokit::Num& shift, const retrokit::Num& temp);

 protected:
  Game& self();
  const Game& self() const;
};

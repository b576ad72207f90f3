#pragma once
// MenuMixin: the part of the game object that the choicepanel deliverable supplies. Its code
// reaches the rest of the game only through self(), the one game object.

class Game;

class MenuMixin {
 protected:
  Game& self();
  const Game& self() const;
};

#pragma once
// SimMixin: the part of the game object that the fieldwork deliverable supplies. Its code reaches
// the rest of the game only through self(), the one game object.

class Game;

class SimMixin {
 protected:
  Game& self();
  const Game& self() const;
};

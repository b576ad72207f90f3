#pragma once
// IOMixin: the part of the game object that the savekeep deliverable supplies. Its code reaches the
// rest of the game only through self(), the one game object.

class Game;

class IOMixin {
 protected:
  Game& self();
  const Game& self() const;
};

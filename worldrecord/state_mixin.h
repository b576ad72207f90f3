#pragma once
// StateMixin: the part of the game object that the worldrecord deliverable supplies. Its code
// reaches the rest of the game only through self(), the one game object.

class Game;

class StateMixin {
 protected:
  Game& self();
  const Game& self() const;
};

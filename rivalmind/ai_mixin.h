#pragma once
// AIMixin: the part of the game object that the rivalmind deliverable supplies. Its code reaches
// the rest of the game only through self(), the one game object.

class Game;

class AIMixin {
 protected:
  Game& self();
  const Game& self() const;
};

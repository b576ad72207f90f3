#pragma once
// DrawMixin: the part of the game object that the boardpaint deliverable supplies. Its code reaches
// the rest of the game only through self(), the one game object.

class Game;

class DrawMixin {
 protected:
  Game& self();
  const Game& self() const;
};

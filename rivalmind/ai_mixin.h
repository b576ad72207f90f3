#pragma once
// AIMixin: the part of the game object that the rivalmind deliverable supplies. Its code reaches
// the rest of the game only through self(), the one game object.

class Game;

// The record of one computer player, kept in the game object's rivals.
struct Rival {};

class AIMixin {
 protected:
  Game& self();
  const Game& self() const;
};

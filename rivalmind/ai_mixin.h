#pragma once
// AIMixin: the computer rivals. Until they are joined there are none, so their turn is empty.

class Game;

// The record of one computer player, kept in the game object's rivals.
struct Rival {};

class AIMixin {
 public:
  // Gives every rival its turn.
  void ai_tick() {}

 protected:
  Game& self();
  const Game& self() const;
};

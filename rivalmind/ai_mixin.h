#pragma once
// AIMixin: the computer rivals. Until they are joined there are none, so their turn is empty.
#include <string>

#include "retrokit/num.h"

class Game;

// The record of one computer player, kept in the game object's rivals.
struct Rival {};

class AIMixin {
 public:
  // Gives every rival its turn.
  void ai_tick() {}
  // The words of the rival mode the next game is begun with.
  std::string rivalmode_name() const;
  // Sets up the rivals of a mode for a new game: for now the player stands alone, whatever
  // the mode, which is kept for the game.
  void init_rivals(const retrokit::Num& mode);

 protected:
  Game& self();
  const Game& self() const;
};

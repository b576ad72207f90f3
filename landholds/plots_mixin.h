#pragma once
// PlotsMixin: the part of the game object that the landholds deliverable supplies. Its code reaches
// the rest of the game only through self(), the one game object.

class Game;

class PlotsMixin {
 protected:
  Game& self();
  const Game& self() const;
};

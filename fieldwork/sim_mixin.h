#pragma once
// SimMixin: the part of the game object that the fieldwork deliverable supplies. Its code reaches
// the rest of the game only through self(), the one game object.

class Game;

class SimMixin {
 public:
  // Fills the job tables with the fixed catalogue (at start-up and for every new game).
  void jobslist();

 protected:
  Game& self();
  const Game& self() const;
};

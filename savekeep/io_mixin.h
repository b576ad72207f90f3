#pragma once
// IOMixin: settings and saved games. Until saving is joined, the automatic save writes nothing.

class Game;

class IOMixin {
 public:
  // Writes the running game silently to "lastsave"; failures are ignored.
  void autosave() {}

 protected:
  Game& self();
  const Game& self() const;
};

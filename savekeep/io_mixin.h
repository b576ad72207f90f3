#pragma once
// IOMixin: settings and saved games. Until saving is joined, nothing is read or written.

class Game;

class IOMixin {
 public:
  // Writes the running game silently to "lastsave"; failures are ignored.
  void autosave() {}
  // Reads the settings file over the settings of the game object.
  void loadprogress() {}
  // Writes the settings of the game object to the settings file.
  void saveprogress() {}

 protected:
  Game& self();
  const Game& self() const;
};

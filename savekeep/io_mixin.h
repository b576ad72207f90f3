#pragma once
// IOMixin: settings and saved games. Until saving is joined, nothing is read or written, and
// the saved-game operations say so honestly instead of pretending to succeed.
#include <string>

class Game;

class IOMixin {
 public:
  // Writes the running game silently to "lastsave"; failures are ignored.
  void autosave() {}
  // Reads the settings file over the settings of the game object.
  void loadprogress() {}
  // Writes the settings of the game object to the settings file.
  void saveprogress() {}
  // Writes the running game under a file name of the program folder; says how it went
  // unless silent.
  void savegame(const std::string& name, bool silent = false);
  // Reads a saved game of the program folder; says how it went.
  void loadgame(const std::string& name);

 protected:
  Game& self();
  const Game& self() const;
};

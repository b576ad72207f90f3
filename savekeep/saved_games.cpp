// Saved games, until their file format is in place: nothing is written, and a file that is
// there cannot be read yet.
#include <filesystem>

#include "game/game.h"

void IOMixin::savegame(const std::string&, bool silent) {
  if (!silent) self().sayit("Error saving game.");
}

void IOMixin::loadgame(const std::string& name) {
  Game& g = self();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(std::filesystem::path(g.app) / name, ec)) {
    g.sayit("File not found.");
    return;
  }
  g.sayit("Error loading game.");
}

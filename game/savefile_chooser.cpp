#include "game/game.h"

std::vector<Game::SaveFileEntry> Game::list_savefiles() {
  return {};
}
void Game::_say_savefile(const std::string&, double) {}
std::string Game::pick_savefile() {
  return "";
}

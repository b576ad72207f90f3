#include "game/game.h"

void Game::doevents() {}
void Game::hold(const retrokit::Num&) {}
std::optional<std::int64_t> Game::_game_hwnd() {
  return std::nullopt;
}
void Game::_story_say(const retrokit::Value&) {}
void Game::_show_storylabel(const retrokit::Value&) {}
void Game::_storylabel_closed() {}

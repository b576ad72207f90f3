#include "game/game.h"
#include "game/program_exit.h"

void Game::form_load() {}
void Game::form_activate() {}
void Game::_wait_intro() {}
void Game::form_paint() {}
void Game::form_resize() {}
void Game::form_queryunload() {}

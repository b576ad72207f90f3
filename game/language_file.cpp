#include "game/game.h"

void Game::loadlanguagefile() {}

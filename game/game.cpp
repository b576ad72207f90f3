#include "game/game.h"

Game::Game(GameHost& host) : application(&host), app(host.path()), speech(&host.speech()) {
  init_state();
  version = VERSION;
  onlinesettings = 0;
}

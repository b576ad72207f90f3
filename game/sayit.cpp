#include "game/game.h"
#include "retrokit/text.h"
#include "speech/speech_engine.h"

void Game::sayit(const retrokit::Value& tempm, int) {
  lastchat = retrokit::plain_text(tempm);
  speech->mode = 0;
  speech->say(lastchat);
}

std::string Game::translate(const retrokit::Value& tempm) {
  return retrokit::plain_text(tempm);
}

void Game::setupsapi() {}
void Game::loadjaws() {}

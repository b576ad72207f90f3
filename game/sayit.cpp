#include "game/game.h"
#include "retrokit/text.h"
#include "speech/speech_engine.h"

void Game::sayit(const retrokit::Value& text, int) {
  lastchat = retrokit::plain_text(text);
  speech->mode = 0;
  speech->say(lastchat);
}

// Message output: every message of the game passes through sayit.
#include "game/game.h"
#include "retrokit/text.h"
#include "speech/speech_engine.h"

void Game::sayit(const retrokit::Value& tempm, int dontrecord) {
  std::string text = retrokit::plain_text(tempm);
  if (langs != 0) text = translate(text);
  lastchat = text;

  // A menu line while menus are voiced by recorded clips: the caller has just asked for the
  // line's recording. Only a recording that played stands in for the line; a line whose
  // recording is not there, cannot be read or found every channel busy (or that has none) is
  // read out like any other, so that no menu line goes unheard. What played before this
  // message is no recording of a later line.
  const bool recording_played = last_sound_played();
  forget_last_sound();
  if (dontrecord == 2 && menusettings == 0 && recording_played) {
    _drawbanner();
    application->menu_line_unread(static_cast<int>(sapi.trunc()), text);
    return;
  }

  // The voice hears the message first, so that it can start speaking while the banner is
  // drawn; the banner itself is rendered only for the frame that shows it.
  const retrokit::Num mode = sapi == 2 ? retrokit::Num(0) : sapi;
  if (mode == 0) {
    if (enablesapi == 1 && speech->tts()) {
      speech->mode = SpeechEngine::VOICE;
      speech->say(text);
    } else {
      set_caption(text);
    }
    _drawbanner();
    doevents();
  } else if (mode == 1) {
    _drawbanner();
    // A screen reader that follows the title reads only a change: the same message again is
    // shown with a leading blank first.
    if (caption() == text) {
      set_caption(" " + text);
      doevents();
    }
    set_caption(text);
  } else if (mode == 3) {
    speech->mode = SpeechEngine::SCREEN_READER;
    speech->say(text);
    _drawbanner();
  } else {
    _drawbanner();
  }
}

std::string Game::translate(const retrokit::Value& tempm) {
  std::string text = retrokit::plain_text(tempm);
  if (langs == 0) return text;
  for (std::int64_t i = 1; i <= langs.whole_value(); ++i) {
    const std::string& phrase = lang1[i];
    if (!phrase.empty() && retrokit::instr(text, phrase) > 0)
      text = retrokit::replace(text, phrase, lang2[i]);
  }
  return text;
}

void Game::setupsapi() {
  enablesapi = speech->tts() ? 1 : 0;
}

void Game::loadjaws() {
  try {
    speech->loadjaws();
  } catch (const std::exception&) {
  }
  jaws = speech->jaws;
}

// The game's own pumps, which keep the window alive while code runs inside one key event,
// and the glue between the story label and the reading window.
#include <SDL.h>

#include <exception>

#include "game/game.h"
#include "readerpane/reader_pane.h"
#include "retrokit/text.h"
#include "speech/speech_engine.h"

void Game::doevents() {
  application->gather_events();
  application->present();
  application->pump_timers();
}

// No tick runs here: a pause stops the clock of the game.
void Game::hold(const retrokit::Num& seconds) {
  const double deadline = static_cast<double>(application->ticks_ms()) + seconds.dbl() * 1000.0;
  while (static_cast<double>(application->ticks_ms()) < deadline) {
    application->gather_events();
    application->present();
    application->sleep_ms(10);
  }
}

void Game::keep_sound_devices() {
  speech->keep_outputs();
  keep_sound_device();
}

bool Game::sound_device_lost() const {
  return !speech->voice_heard() || !sound_device_open();
}

std::vector<SDL_Event> Game::_take_events() {
  std::vector<SDL_Event> events;
  SDL_Event event;
  while (application->poll_event(event)) {
    // A wait may last long (a story runs for minutes): the device comes back during it.
    if (event.type == SDL_AUDIODEVICEREMOVED) {
      keep_sound_devices();
      continue;
    }
    events.push_back(event);
  }
  return events;
}

std::optional<std::int64_t> Game::_game_hwnd() {
  try {
    const std::int64_t handle = application->window_handle();
    if (handle != 0) return handle;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// The reading window is drawn by the game itself, so no screen reader can read it: the whole
// text and every caret move go out through the output the player chose, as messages do.
void Game::_story_say(const retrokit::Value& text) {
  const std::string said = retrokit::plain_text(text);
  if (sapi == 1) {
    // The title is read only when it changes: a line said again is shown with a leading
    // blank first.
    if (caption() == said) set_caption(" " + said);
    set_caption(said);
  } else if (sapi == 3) {
    speech->mode = SpeechEngine::SCREEN_READER;
    speech->say(said);
  } else if (enablesapi == 1 && speech->tts()) {
    speech->mode = SpeechEngine::VOICE;
    speech->say(said);
  } else {
    set_caption(said);
  }
}

void Game::_show_storylabel(const retrokit::Value& text) {
  const std::string shown_text = retrokit::plain_text(text);
  if (shown_text.empty()) return;
  const std::string title = lastchat.empty() ? "Tidewrack 2" : lastchat;
  bool shown = false;
  try {
    shown = readerpane->show(shown_text, title, true);
  } catch (const std::exception&) {
    debugprint("storylabel window failed, spoke the text instead");
  }
  // The reading window was drawn over the canvas in the game window.
  application->canvas_hidden();
  if (!shown) {
    storylabel.visible = false;
    sayit(shown_text, 1);
  }
}

void Game::_storylabel_closed() {
  storylabel.visible = false;
  try {
    speech->silence();
  } catch (const std::exception&) {
  }
  makesound(app + "/sounds/Menu/previous.wav", 0, 0);
  // Keys pressed while the window was open were meant for it, not for the game.
  application->flush_events();
}

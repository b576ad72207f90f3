#pragma once
// GameHost: what the game object needs of the program that runs it. The window shell (App)
// is the real host; tests use a headless one (game/testing/headless_game.h).
#include <string>

struct SDL_Surface;
class SpeechEngine;

class GameHost {
 public:
  virtual ~GameHost() = default;
  // The program folder: sounds, logs, settings and saved games live here.
  virtual const std::string& path() const = 0;
  virtual SpeechEngine& speech() = 0;
  // The off-screen canvas everything is drawn on; replaced at every resize.
  virtual SDL_Surface* canvas() = 0;
  // The window's own surface (the text input box draws straight on it).
  virtual SDL_Surface* screen() = 0;
  // Fires the one-second tick when it is due.
  virtual void pump_timers() = 0;
  // The window title; a host without a window keeps it in memory.
  virtual std::string window_title() = 0;
  virtual void set_window_title(const std::string& title) = 0;
  // The native blocking message box; returns once the player has closed it.
  virtual void message_box(const std::string& text, const std::string& title) = 0;
  // The modal text input box: the typed text on Enter, empty text when cancelled.
  virtual std::string input_box(const std::string& prompt, const std::string& title,
                                const std::string& default_text) = 0;
};

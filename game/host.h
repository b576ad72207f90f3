#pragma once
// GameHost: what the game object needs of the program that runs it. The window shell (App)
// is the real host; tests use a headless one (game/testing/headless_game.h).
//
// Every wait of the game (pauses, the title wait, the saved-game chooser) reads time and
// window events only through the host, so a test host can run them on a clock of its own.
// The defaults of those calls are the window library's own.
#include <cstdint>
#include <string>

struct SDL_Surface;
struct SDL_Window;
union SDL_Event;
class SpeechEngine;

// The host's clocks, as one service a host can be given: the real one, or a test's fake one
// that runs the game's waits without real time passing.
class HostClock {
 public:
  virtual ~HostClock() = default;
  // Milliseconds of a clock that never goes back; its start is arbitrary.
  virtual std::uint64_t ticks_ms() = 0;
  // Waits this long; nothing else runs meanwhile.
  virtual void sleep_ms(int ms) = 0;
  // Waits at most this long for window input to arrive, and returns as soon as it does, so
  // a key is answered at once however long the wait was meant to be. A clock that cannot tell
  // sleeps the whole time.
  virtual void wait_for_input(int max_ms) { sleep_ms(max_ms); }
  // The time of day: seconds since local midnight, with the fraction of the second.
  virtual double local_seconds() = 0;
};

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

  // Shows the canvas in the window.
  virtual void present() {}
  // Lets the window library gather pending input into its queue; takes nothing out.
  virtual void gather_events();
  // Takes the oldest queued event; false when the queue is empty.
  virtual bool poll_event(SDL_Event& event);
  // Puts an event back at the end of the queue.
  virtual void push_event(const SDL_Event& event);
  // Gathers pending input, then drops every queued event of every kind.
  virtual void flush_events();
  // Milliseconds since some fixed moment; never goes back.
  virtual std::uint64_t ticks_ms();
  virtual void sleep_ms(int ms);
  // Waits at most this long, returning as soon as window input arrives.
  virtual void wait_for_input(int max_ms) { sleep_ms(max_ms); }
  // Something other than the canvas was drawn in the window (the reading window's overlay):
  // the next present shows the whole canvas again.
  virtual void canvas_hidden() {}
  // The time of day in seconds since local midnight; the game's seed is drawn from it.
  virtual double local_seconds();
  // A menu line that was shown but not read out (its recorded clip plays instead), with the
  // output sapi chose; a host that records what the player meets notes it.
  virtual void menu_line_unread(int /*sapi*/, const std::string& /*text*/) {}
  // The game window; null for a host without one.
  virtual SDL_Window* window() { return nullptr; }
  // The native handle of the game window (X11 or Wayland), or the window library's own number
  // for it on a window system without one; 0 when there is no window.
  virtual std::int64_t window_handle();
};

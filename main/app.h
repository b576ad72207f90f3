#pragma once
// App: the program's host of the game. It owns the window, the off-screen canvas everything is
// drawn on, the speech engine and the one game object for the whole run, and runs the main
// loop: window events become the game's form events, the one-second tick fires when due, and
// the canvas is shown in the window, zoomed around the board cursor on request. Every call the
// loop makes into the game runs inside the crash firewall, which logs the error, tells the
// player once, and lets play go on.
#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "canvas/ko_canvas.h"
#include "canvas/zoom.h"
#include "game/host.h"
#include "main/app_services.h"
#include "main/crash_log.h"
#include "main/key_repeat.h"
#include "main/tick_pump.h"

class Game;

class App : public GameHost {
 public:
  static constexpr const char* kCrashNotice =
      "An error occurred and was written to crash log.  The game will keep running.";

  // Opens the window, makes the canvas, the speech engine and the game object; throws when the
  // window library cannot start.
  explicit App(AppServices services);
  // Closes the game's devices, then the window; SDL's audio is torn down only when no job of
  // a device still runs and none was left behind (see run_app).
  ~App() override;
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Start-up of the game, then the main loop until the window is closed; the exit status.
  // Leaving on purpose (ProgramExit) passes out of it.
  int run();
  // One pass of the main loop; the exit status once a close request has been handled.
  std::optional<int> run_pass();
  // The crash firewall: calls fn; any error but ProgramExit is logged, announced the first
  // time in the run, and swallowed.
  void guard(const char* call, const std::function<void()>& fn);

  Game& game() { return *game_; }
  SDL_Window* window() { return window_; }

  // What the game asks of its host.
  const std::string& path() const override { return services_.path; }
  SpeechEngine& speech() override { return *speech_; }
  SDL_Surface* canvas() override { return canvas_; }
  SDL_Surface* screen() override;
  void pump_timers() override;
  std::string window_title() override;
  void set_window_title(const std::string& title) override;
  void message_box(const std::string& text, const std::string& title) override;
  std::string input_box(const std::string& prompt, const std::string& title,
                        const std::string& default_text) override;
  void present() override;
  void gather_events() override;
  bool poll_event(SDL_Event& event) override;
  void flush_events() override;
  std::uint64_t ticks_ms() override { return services_.clock->ticks_ms(); }
  void sleep_ms(int ms) override { services_.clock->sleep_ms(ms); }
  void wait_for_input(int max_ms) override { services_.clock->wait_for_input(max_ms); }
  void canvas_hidden() override { window_stale_ = true; }
  double local_seconds() override { return services_.clock->local_seconds(); }
  void menu_line_unread(int sapi, const std::string& text) override;

  // How many times the window was given a new picture.
  long presents() const { return presents_; }

 private:
  static int filter_event(void* self, SDL_Event* event);
  // Handles one event of the main loop; true when it was the close request.
  bool handle_event(const SDL_Event& event);
  // Gives the canvas the window's size when they differ, keeping the old picture top left.
  // True when the canvas was replaced.
  bool follow_window_size();
  void repaint_after_resize();
  // Sleeps until something is to be done: a queued event, the tick, a held key's repeat or
  // a picture held back for the next display frame. Input ends the wait at once.
  void wait_for_work();
  // Shows what was drawn on the canvas since the last showing; with wait_for_frame, at most
  // once a display frame (a later call shows it, and the main loop wakes for it).
  void show_canvas(bool wait_for_frame);
  void fire_tick();
  // Tells the speech engine of the key presses that entered the queue since the last look.
  void hear_keys();

  // A thread waited for when it goes, however the App goes.
  struct JoinedThread {
    std::thread thread;
    ~JoinedThread() {
      if (thread.joinable()) thread.join();
    }
  };
  // The font configuration loads beside the window, the voice and the game's start-up, so
  // the welcome's banner does not wait for it.
  JoinedThread fonts_loading_;
  AppServices services_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* canvas_ = nullptr;
  std::unique_ptr<SpeechEngine> speech_;
  std::unique_ptr<Game> game_;
  KeyRepeat key_repeat_;
  bool pushing_repeat_ = false;
  TickPump tick_pump_;
  CrashLog crash_log_;
  bool key_crash_warned_ = false;
  // The canvas followed a resize whose event a wait of the game took: the main loop still
  // owes the game its redraw.
  bool repaint_owed_ = false;
  // A key press entered the queue (set wherever the window library queues it): the speech
  // engine hears of it before the key is handled.
  std::atomic<bool> key_arrived_{false};
  // What the window shows is not the canvas as last shown: all of it is shown again.
  std::atomic<bool> window_stale_{true};
  // Drawn on the canvas and not yet shown.
  KoAreas unshown_;
  bool shown_once_ = false;
  bool show_owed_ = false;
  std::uint64_t last_shown_ms_ = 0;
  std::optional<ZoomRect> shown_view_;
  SDL_Surface* shown_screen_ = nullptr;
  long presents_ = 0;
};

// The program's entry around App: constructs it and runs it. Leaving on purpose ends with the
// status it carries; any other error is written to the crash log and ends with failure (1).
// When the App left SDL's audio as it stood (a sound device's job still ran as it went), the
// process ends here, with that status, once standard output is flushed.
int run_app(AppServices services);

#pragma once
// ScriptDriver: plays a script of player input into the game from inside its fake clock. Every
// sleep of the game (the main loop's frame wait and every wait of its own) moves game time on
// and hands over the commands that are due, so a script works the same whichever loop is
// reading keys at that moment.
//
// Commands, one a line:
//   key NAME            one press and release (NAME as SDL names keys: Escape, Down, F1, A,
//                       Space, Keypad Enter ...), optionally after shift+, ctrl+ or alt+
//   press NAME          the key pressed and held (it repeats as a held key does)
//   release NAME        the held key let go
//   text T              typed text, as a text-input event
//   wait MS             the next command is due MS milliseconds of game time later
//   quit                a close request of the window
// key, press, release, text and quit are due at once. Empty lines and lines starting with #
// are skipped. The end of the script acts as quit, repeated every second of game time until
// the game ends.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ScriptDriver {
 public:
  // next_line gives the next line of the script, or none at its end.
  explicit ScriptDriver(std::function<std::optional<std::string>()> next_line)
      : next_line_(std::move(next_line)) {}

  // Pushes the events of every command due at now_ms onto the window library's queue.
  // Throws ScriptError for a line it cannot read.
  void feed(std::uint64_t now_ms);
  // When the next command will be due (after the end, the next close request); 0 while the
  // next line is still unread.
  std::uint64_t next_due_ms() const { return pending_ || ended_ ? due_ms_ : 0; }

  // The events of one command line (none for wait); throws ScriptError.
  static std::vector<SDL_Event> events_of(const std::string& line);

 private:
  static constexpr std::uint64_t kQuitAgainMs = 1000;

  std::function<std::optional<std::string>()> next_line_;
  std::optional<std::string> pending_;
  std::uint64_t due_ms_ = 0;
  bool ended_ = false;
};

#pragma once
// ReaderPane: the reading window for long texts, drawn over the whole game window in large
// yellow bold type on black. While it is open it takes every key itself: the cursor keys move
// its caret (Shift selects), and when the caret is spoken each move speaks the line or the
// character at the caret, because a screen reader cannot read text the game draws itself.
// Escape closes it. The one-second tick goes on through the pump function meanwhile.
#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "readerpane/reader_text.h"

typedef struct _TTF_Font TTF_Font;

class ReaderPane {
 public:
  using ParentFn = std::function<SDL_Window*()>;
  using SayFn = std::function<void(const std::string&)>;
  using PumpFn = std::function<void()>;
  using CloseFn = std::function<void()>;

  // Each function may be empty. get_parent_hwnd gives the game window (or null); say speaks a
  // text; pump runs once a pass of the window's loop; on_close runs after a completed showing.
  explicit ReaderPane(ParentFn get_parent_hwnd = {}, SayFn say = {}, PumpFn pump = {},
                      CloseFn on_close = {});
  ~ReaderPane();
  ReaderPane(const ReaderPane&) = delete;
  ReaderPane& operator=(const ReaderPane&) = delete;

  // The clock and the event pump the window waits with: the host's, so that a test's fake
  // clock runs it and a held key repeats. Each one left empty is the window library's own.
  struct Waits {
    std::function<void(int)> sleep_ms;
    std::function<void()> gather_events;
  };
  void set_waits(Waits waits) { waits_ = std::move(waits); }

  // Whether there is a game window to show the text in.
  bool available() const;

  // Shows the text until the player closes it; true after a completed showing, false when
  // there is no game window, the window cannot be drawn (no font), or a showing is already
  // open. With speak_caret the whole text is spoken first and every caret move after. An error
  // of the pump takes the window down and reaches the caller without on_close. A close request
  // or resize of the game window while it is open ends the showing (the close request) and is
  // put back on the event queue afterwards, for the main loop.
  bool show(const std::string& text, const std::string& title = "", bool speak_caret = false);

  bool is_open() const { return open_; }

 private:
  SDL_Window* parent_window() const;
  void create(SDL_Window* parent, const std::string& text);
  void destroy();
  void modal_loop();
  void handle(const SDL_Event& event);
  void handle_key(const SDL_Keysym& key);
  void layout();
  void present();
  void render();

  // Caret movements.
  void move_to(int pos, bool extend);
  int column_near(int line, int x) const;
  int line_end(int line) const;
  char32_t char_at(int pos) const;
  int word_left(int pos) const;
  int word_right(int pos) const;
  int visible_lines() const;

  int caret_pos() const;
  void announce_line();
  void announce_char();
  void speak(const std::string& text);
  int text_width(const std::u32string& text) const;

  ParentFn get_parent_hwnd_;
  SayFn say_;
  PumpFn pump_;
  CloseFn on_close_;

  bool open_ = false;
  bool closed_ = true;
  bool speak_caret_ = false;

  SDL_Window* window_ = nullptr;
  TTF_Font* font_ = nullptr;
  bool own_ttf_ = false;
  SDL_Surface* overlay_ = nullptr;
  bool dirty_ = false;

  ReaderText text_;
  // The selection runs from anchor_ to caret_; the caret is where moves start from.
  int anchor_ = 0;
  int caret_ = 0;
  int top_line_ = 0;

  // Window events that belong to the main loop once the showing is over.
  std::optional<SDL_Event> kept_quit_;
  Waits waits_;
  std::optional<SDL_Event> kept_resize_;
};

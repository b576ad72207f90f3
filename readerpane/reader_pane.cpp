/*
 * Runs a modal reading window on the game window's own surface. A showing goes through create, a
 * first present, the loop and destroy; each pass of the loop takes queued events, runs the pump
 * and copies the picture to the window again. Movement keys change the caret, the anchor and the
 * top line through move_to, which marks the picture for redrawing, and speech is derived from them
 * afterwards. Positions are character indices into the wrapped text; vertical moves and drawing
 * turn them into pixels by measuring the text before them.
 */
#include "readerpane/reader_pane.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "canvas/font_lookup.h"
#include "retrokit/errors.h"

namespace {

constexpr SDL_Color YELLOW{255, 255, 0, 255};
// The type is 24 points at the desktop's usual 96 dots an inch.
constexpr int FONT_PIXELS = (24 * 96 + 36) / 72;
constexpr int MARGIN = 4;
constexpr int SCROLL_BAR = 12;
// The longest sleep of one pass, so the tick is pumped at least that often.
constexpr Uint32 WAIT_MS = 15;

}  // namespace

ReaderPane::ReaderPane(ParentFn get_parent_hwnd, SayFn say, PumpFn pump, CloseFn on_close)
    : get_parent_hwnd_(std::move(get_parent_hwnd)),
      say_(std::move(say)),
      pump_(std::move(pump)),
      on_close_(std::move(on_close)) {}

ReaderPane::~ReaderPane() {
  destroy();
}

// A missing function and one that throws both count as no window, so available() and show() do not
// pass that error on.
SDL_Window* ReaderPane::parent_window() const {
  if (!get_parent_hwnd_) return nullptr;
  try {
    return get_parent_hwnd_();
  } catch (...) {
    return nullptr;
  }
}

bool ReaderPane::available() const {
  return parent_window() != nullptr;
}

bool ReaderPane::show(const std::string& text, const std::string& /*title*/, bool speak_caret) {
  // One window at a time: the fields hold one.
  if (open_) return false;
  SDL_Window* parent = parent_window();
  if (!parent) return false;
  try {
    // create may fail halfway; destroy copes with whatever part exists, and the caller gets false
    // instead of the error.
    create(parent, text);
  } catch (...) {
    destroy();
    return false;
  }
  speak_caret_ = speak_caret;
  // What the main loop must still see comes back after the showing, whatever ends it.
  struct Repost {
    // This object outlives the call of on_close: its destructor runs when show returns or throws,
    // so an on_close that empties the event queue does not lose these events.
    ReaderPane& pane;
    ~Repost() {
      if (pane.kept_resize_) SDL_PushEvent(&*pane.kept_resize_);
      if (pane.kept_quit_) SDL_PushEvent(&*pane.kept_quit_);
      pane.kept_resize_.reset();
      pane.kept_quit_.reset();
    }
  } repost{*this};
  try {
    // Shown first, then read out: the reading starts while the player sees the text.
    present();
    if (speak_caret_) speak(text);
    modal_loop();
  } catch (...) {
    destroy();
    throw;
  }
  // Taken down first, so is_open() is already false when on_close runs.
  destroy();
  if (on_close_) on_close_();
  return true;
}

void ReaderPane::create(SDL_Window* parent, const std::string& text) {
  open_ = true;
  window_ = parent;
  closed_ = false;
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) throw retrokit::Error(std::string("no text drawing: ") + TTF_GetError());
    // Remembers that this showing started SDL_ttf, so destroy shuts it down only then and leaves a
    // library already in use running.
    own_ttf_ = true;
  }
  const FontFile file = lookup_font_file("Arial", true);
  if (file.path.empty()) throw retrokit::Error("no font for the reading window");
  font_ = TTF_OpenFont(file.path.c_str(), FONT_PIXELS);
  if (!font_) throw retrokit::Error(std::string("cannot open the font: ") + TTF_GetError());
  if (!file.bold) TTF_SetFontStyle(font_, TTF_STYLE_BOLD);
  text_ = ReaderText(text);
  anchor_ = caret_ = 0;
  top_line_ = 0;
  layout();
}

// Works on a half-built showing and when called twice, since each resource is tested and then
// cleared. The font is closed before TTF_Quit, because it belongs to the library being shut down.
void ReaderPane::destroy() {
  if (overlay_) SDL_FreeSurface(overlay_);
  overlay_ = nullptr;
  if (font_) TTF_CloseFont(font_);
  font_ = nullptr;
  if (own_ttf_) TTF_Quit();
  own_ttf_ = false;
  window_ = nullptr;
  closed_ = true;
  open_ = false;
}

// Fits the overlay and the lines to the window's present size.
void ReaderPane::layout() {
  // Fetched anew each time, as SDL discards a window's surface when the window is resized.
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (!screen) throw retrokit::Error(std::string("no window surface: ") + SDL_GetError());
  if (!overlay_ || overlay_->w != screen->w || overlay_->h != screen->h) {
    if (overlay_) SDL_FreeSurface(overlay_);
    overlay_ = SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 32, SDL_PIXELFORMAT_RGB888);
    if (!overlay_) throw retrokit::Error(std::string("no room to draw: ") + SDL_GetError());
  }
  text_.wrap(screen->w - 2 * MARGIN - SCROLL_BAR,
             [this](const std::u32string& s) { return text_width(s); });
  dirty_ = true;
}

int ReaderPane::text_width(const std::u32string& text) const {
  if (text.empty()) return 0;
  int w = 0;
  TTF_SizeUTF8(font_, u32_to_utf8(text).c_str(), &w, nullptr);
  return w;
}

void ReaderPane::modal_loop() {
  while (!closed_) {
    SDL_Event event;
    if (waits_.gather_events) {
      // SDL_PeepEvents does not pump by itself, so the host's function must have gathered the
      // events first; SDL_PollEvent below pumps on its own. Both loops stop at the closing event
      // and leave later ones queued.
      waits_.gather_events();
      while (!closed_ &&
             SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
        handle(event);
    } else {
      while (!closed_ && SDL_PollEvent(&event)) handle(event);
    }
    // Runs once more in the pass that closes the window, because the outer loop tests closed_ only
    // at its top.
    if (pump_) pump_();
    // Whatever the tick drew in the window meanwhile is covered again.
    present();
    if (waits_.sleep_ms) {
      waits_.sleep_ms(static_cast<int>(WAIT_MS));
    } else {
      // With a null event SDL only waits: an arriving event ends the wait early and stays queued
      // for the next pass.
      SDL_WaitEventTimeout(nullptr, WAIT_MS);
    }
  }
}

void ReaderPane::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      kept_quit_ = event;
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        kept_resize_ = event;
        layout();
      }
      break;
    case SDL_KEYDOWN:
      handle_key(event.key.keysym);
      break;
    default:
      // Mouse, typed text and the rest mean nothing to a read-only text.
      break;
  }
}

void ReaderPane::handle_key(const SDL_Keysym& key) {
  // Keys with Alt held are left alone, Escape included.
  if (key.mod & KMOD_ALT) return;
  const bool shift = key.mod & KMOD_SHIFT;
  const bool ctrl = key.mod & KMOD_CTRL;
  const int line = text_.line_from_char(caret_);
  enum { NONE, LINE, CHAR } announce = NONE;
  switch (key.sym) {
    case SDLK_ESCAPE:
      closed_ = true;
      return;
    case SDLK_UP:
    case SDLK_DOWN: {
      const int target = line + (key.sym == SDLK_UP ? -1 : 1);
      if (target >= 0 && target < text_.line_count()) {
        // The pixel position, not the column, is carried over, because letters differ in width. It
        // is measured anew at each move: after an empty line the caret goes on from the left edge.
        const int x = text_width(text_.line_text(line).substr(0, caret_ - text_.line_index(line)));
        move_to(text_.line_index(target) + column_near(target, x), shift);
      } else {
        // At the first or last row the caret stays, but without Shift the selection still
        // collapses, and the line is spoken again.
        move_to(caret_, shift);
      }
      announce = LINE;
      break;
    }
    case SDLK_PAGEUP:
    case SDLK_PAGEDOWN: {
      const int page = visible_lines();
      const int target =
          std::clamp(line + (key.sym == SDLK_PAGEUP ? -page : page), 0, text_.line_count() - 1);
      const int x = text_width(text_.line_text(line).substr(0, caret_ - text_.line_index(line)));
      // The page scrolls with the caret.
      top_line_ += target - line;
      move_to(text_.line_index(target) + column_near(target, x), shift);
      announce = LINE;
      break;
    }
    case SDLK_HOME:
      move_to(ctrl ? 0 : text_.line_index(line), shift);
      announce = LINE;
      break;
    case SDLK_END:
      move_to(ctrl ? text_.size() : line_end(line), shift);
      announce = LINE;
      break;
    case SDLK_LEFT:
      // Without Shift a selection collapses to one left of the caret, not to its own start.
      move_to(ctrl ? word_left(caret_) : std::max(caret_ - 1, 0), shift);
      announce = CHAR;
      break;
    case SDLK_RIGHT:
      move_to(ctrl ? word_right(caret_) : std::min(caret_ + 1, text_.size()), shift);
      announce = CHAR;
      break;
    default:
      // The text is read-only: no other key changes anything.
      return;
  }
  if (!speak_caret_) return;
  if (announce == LINE) announce_line();
  if (announce == CHAR) announce_char();
}

void ReaderPane::move_to(int pos, bool extend) {
  caret_ = pos;
  if (!extend) anchor_ = pos;
  // Keep the caret's row on screen.
  const int line = text_.line_from_char(caret_);
  const int rows = visible_lines();
  top_line_ = std::clamp(top_line_, std::max(0, line - rows + 1), line);
  top_line_ = std::clamp(top_line_, 0, std::max(0, text_.line_count() - rows));
  dirty_ = true;
}

int ReaderPane::line_end(int line) const {
  // On a wrapped row the end is before its last character: after it is the next row's start.
  const int length = text_.line_length(line);
  return text_.line_index(line) + (text_.wrapped(line) && length > 0 ? length - 1 : length);
}

// The column of the row whose left edge is nearest to x pixels.
int ReaderPane::column_near(int line, int x) const {
  const std::u32string row = text_.line_text(line);
  const int last = line_end(line) - text_.line_index(line);
  int best = 0;
  int best_gap = x;
  for (int col = 1; col <= last; ++col) {
    const int gap = std::abs(text_width(row.substr(0, col)) - x);
    if (gap < best_gap) {
      best = col;
      best_gap = gap;
    }
  }
  return best;
}

// The character at pos, a line break (wrapped or not) read as one.
char32_t ReaderPane::char_at(int pos) const {
  const int line = text_.line_from_char(pos);
  const int col = pos - text_.line_index(line);
  return col < text_.line_length(line) ? text_.line_text(line)[col] : U'\n';
}

namespace {

bool separates_words(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n';
}

}  // namespace

// Skips the rest of the word, then the blanks after it: in "Wood and stone", 0 goes to 4 and then
// to 5, the "a". Line breaks are skipped as well, so empty lines are no stops.
int ReaderPane::word_right(int pos) const {
  const int n = text_.size();
  int p = pos;
  while (p < n && !separates_words(char_at(p))) ++p;
  while (p < n && separates_words(char_at(p))) ++p;
  return p;
}

int ReaderPane::word_left(int pos) const {
  int p = pos;
  while (p > 0 && separates_words(char_at(p - 1))) --p;
  while (p > 0 && !separates_words(char_at(p - 1))) --p;
  return p;
}

int ReaderPane::visible_lines() const {
  if (!font_ || !overlay_) return 1;
  // Never below 1, so that the clamp bounds in move_to stay in order.
  return std::max(1, overlay_->h / std::max(1, TTF_FontLineSkip(font_)));
}

// Where the selection starts, whichever end the caret is at.
int ReaderPane::caret_pos() const {
  return std::min(anchor_, caret_);
}

void ReaderPane::announce_line() {
  const std::u32string line = trim_white_space(text_.line_text(text_.line_from_char(caret_pos())));
  speak(line.empty() ? "blank" : u32_to_utf8(line));
}

void ReaderPane::announce_char() {
  const int pos = caret_pos();
  const int line = text_.line_from_char(pos);
  const std::u32string row = text_.line_text(line);
  const int col = pos - text_.line_index(line);
  if (col < 0 || col >= static_cast<int>(row.size())) {
    speak("blank");
  } else if (row[col] == U' ') {
    speak("space");
  } else {
    speak(u32_to_utf8(row.substr(col, 1)));
  }
}

void ReaderPane::speak(const std::string& text) {
  if (!say_) return;
  try {
    say_(text);
  } catch (...) {
    // A voice that fails must not stop the reading.
  }
}

void ReaderPane::present() {
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (!screen) return;
  // The pump may have resized the window without its event being handled yet, and the overlay must
  // match before it is copied.
  if (screen->w != overlay_->w || screen->h != overlay_->h) layout();
  if (dirty_) render();
  SDL_BlitSurface(overlay_, nullptr, screen, nullptr);
  SDL_UpdateWindowSurface(window_);
}

void ReaderPane::render() {
  dirty_ = false;
  SDL_FillRect(overlay_, nullptr, SDL_MapRGB(overlay_->format, 0, 0, 0));
  const Uint32 yellow = SDL_MapRGB(overlay_->format, 255, 255, 0);
  const Uint32 highlight = SDL_MapRGB(overlay_->format, 0, 84, 166);
  const int skip = TTF_FontLineSkip(font_);
  const int rows = visible_lines();
  const int sel_from = std::min(anchor_, caret_);
  const int sel_to = std::max(anchor_, caret_);
  for (int i = 0; i < rows && top_line_ + i < text_.line_count(); ++i) {
    const int line = top_line_ + i;
    const int start = text_.line_index(line);
    const std::u32string row = text_.line_text(line);
    const int y = i * skip;
    // Cuts the selection to this row: characters 5 to 20 on a row that starts at 12 mark its
    // columns 0 to 8. The mark is drawn before the text, which it would otherwise cover.
    const int from = std::clamp(sel_from - start, 0, static_cast<int>(row.size()));
    const int to = std::clamp(sel_to - start, 0, static_cast<int>(row.size()));
    if (to > from) {
      const int x0 = text_width(row.substr(0, from));
      SDL_Rect mark{MARGIN + x0, y, text_width(row.substr(0, to)) - x0, skip};
      SDL_FillRect(overlay_, &mark, highlight);
    }
    if (!trim_white_space(row).empty()) {
      SDL_Surface* shown = TTF_RenderUTF8_Blended(font_, u32_to_utf8(row).c_str(), YELLOW);
      if (shown) {
        SDL_Rect at{MARGIN, y, 0, 0};
        SDL_BlitSurface(shown, nullptr, overlay_, &at);
        SDL_FreeSurface(shown);
      }
    }
    if (line == text_.line_from_char(caret_)) {
      SDL_Rect caret{MARGIN + text_width(row.substr(0, caret_ - start)), y, 2, skip};
      SDL_FillRect(overlay_, &caret, yellow);
    }
  }
  // The scroll bar: where the rows on screen stand in the whole text.
  const int total = std::max(text_.line_count(), 1);
  SDL_Rect track{overlay_->w - SCROLL_BAR, 0, SCROLL_BAR, overlay_->h};
  SDL_FillRect(overlay_, &track, SDL_MapRGB(overlay_->format, 40, 40, 40));
  // With height 500, 40 lines, 10 rows and top 20, the thumb starts at 250 and is 125 high. The
  // minimum of 8 keeps it visible in very long texts.
  SDL_Rect thumb{overlay_->w - SCROLL_BAR + 2, overlay_->h * top_line_ / total, SCROLL_BAR - 4,
                 std::max(8, overlay_->h * std::min(rows, total) / total)};
  SDL_FillRect(overlay_, &thumb, yellow);
}

/*
 * Runs a modal one-line text entry over the game window, with each change spoken through a
 * callback. The run loop takes the waiting events, edits the text, calls the caller's pump, then
 * puts back the saved window picture and draws the box on it, at about 60 passes a second. Enter
 * returns the text, while Escape or a quit event returns an empty string. The window picture is
 * saved before the loop, since each redraw and the final clean-up copy from it. Without a window,
 * saving and drawing are skipped and the keys and speech still work.
 */
#include "dialogs/input_box.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <vector>

#include "canvas/font_lookup.h"
#include "dialogs/input_box_layout.h"
#include "retrokit/errors.h"

namespace {

// Whole milliseconds: 1000 / 60 is cut to 16.
constexpr Uint32 FRAME_MS = 1000 / 60;

// Removes the last character (not byte) of a UTF-8 text and gives it.
std::string pop_last_char(std::string& text) {
  // The text must not be empty, or size() - 1 would wrap round; run checks this before calling.
  // The loop steps back over continuation bytes (10xxxxxx), so for Ö, bytes C3 96, it passes 96
  // and stops at C3.
  std::string::size_type start = text.size() - 1;
  while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  std::string last = text.substr(start);
  text.erase(start);
  return last;
}

// Keeps the printable characters of typed text: no control characters of either range.
std::string printable(const char* typed) {
  std::string out;
  for (const char* p = typed; *p;) {
    const auto c = static_cast<unsigned char>(*p);
    // The lead byte tells the length: C3 in é gives 2. strnlen stops at the closing null, so a
    // character cut short at the end of the text is not read past it.
    int length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    std::string ch(p, strnlen(p, length));
    p += ch.size();
    if (c < 0x20 || c == 0x7F) continue;
    // U+0080 to U+009F, the second range of control characters.
    if (c == 0xC2 && ch.size() == 2 && static_cast<unsigned char>(ch[1]) < 0xA0) continue;
    out += ch;
  }
  return out;
}

// Every event waiting now, at once: those after a key that ends the box are lost with it.
std::vector<SDL_Event> take_pending_events(const std::function<void()>& gather) {
  // A gather callback stands in for SDL_PumpEvents, so it has to bring new events into SDL's queue
  // itself.
  if (gather) {
    gather();
  } else {
    SDL_PumpEvents();
  }
  std::vector<SDL_Event> events;
  SDL_Event batch[64];
  int n;
  // Takes batches of 64 until none are left; an error gives a negative count and ends the loop
  // too.
  while ((n = SDL_PeepEvents(batch, 64, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0) {
    events.insert(events.end(), batch, batch + n);
  }
  return events;
}

void fill(SDL_Surface* s, int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
  SDL_Rect rect{x, y, w, h};
  SDL_FillRect(s, &rect, SDL_MapRGB(s->format, r, g, b));
}

void print(SDL_Surface* s, TTF_Font* font, const std::string& text, int x, int y, SDL_Color c) {
  // SDL_ttf can report an error for text of zero width, which would be thrown below.
  if (text.empty()) return;
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), c);
  if (!rendered) throw retrokit::Error(std::string("cannot draw text: ") + TTF_GetError());
  SDL_Rect at{x, y, 0, 0};
  SDL_BlitSurface(rendered, nullptr, s, &at);
  SDL_FreeSurface(rendered);
}

}  // namespace

// A font passed in stays the caller's; only one opened by ensure_font is closed by the box.
InputBox::InputBox(SDL_Window* window, SayFn say, TTF_Font* font)
    : window_(window), say_(std::move(say)), font_(font) {}

InputBox::~InputBox() {
  if (background_) SDL_FreeSurface(background_);
  // The font has to be closed before TTF_Quit shuts the library down.
  if (own_font_) TTF_CloseFont(own_font_);
  if (own_ttf_) TTF_Quit();
}

// Finds a font on the first draw and keeps it in font_ for later ones. It throws when text drawing
// cannot start or no font opens.
TTF_Font* InputBox::ensure_font() {
  if (font_) return font_;
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) throw retrokit::Error(std::string("no text drawing: ") + TTF_GetError());
    // Set before the font is looked up, so the destructor still balances TTF_Init if the lookup
    // throws.
    own_ttf_ = true;
  }
  const FontFile file = lookup_font_file("microsoftsansserif", false);
  own_font_ = file.path.empty() ? nullptr : TTF_OpenFont(file.path.c_str(), 16);
  if (!own_font_) throw retrokit::Error("no font for the text input box");
  font_ = own_font_;
  return font_;
}

// Blocks until the entry ends. An empty result can mean Escape, a quit event or Enter on an empty
// entry, and the caller cannot tell them apart.
std::string InputBox::run(const std::string& prompt, const std::string& /*title*/,
                          const std::string& default_text, const PumpFn& pump) {
  std::string text = default_text;
  say_(text.empty() ? prompt : prompt + "  " + text);

  if (window_) {
    // Taken after the prompt was spoken: whatever speaking drew belongs to the picture.
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen) throw retrokit::Error(std::string("no window surface: ") + SDL_GetError());
    background_ = SDL_ConvertSurface(screen, screen->format, 0);
    if (!background_)
      throw retrokit::Error(std::string("cannot keep the window: ") + SDL_GetError());
  }
  const bool started_text_input = !SDL_IsTextInputActive();
  if (started_text_input) SDL_StartTextInput();
  // Turns text input off again on each way out, exceptions included, but only if this call turned
  // it on.
  struct StopTextInput {
    bool active;
    ~StopTextInput() {
      if (active) SDL_StopTextInput();
    }
  } stop_text_input{started_text_input};

  // Text that arrives before any key press in the box was typed by the key that opened it.
  bool key_pressed = false;
  // The clock, the sleep and the event gathering can each be replaced through waits_; SDL's own
  // are used where none is set.
  const auto ticks = [this]() -> std::uint64_t {
    return waits_.ticks_ms ? waits_.ticks_ms() : SDL_GetTicks64();
  };
  std::uint64_t next_frame = ticks();
  for (;;) {
    for (SDL_Event& event : take_pending_events(waits_.gather_events)) {
      if (event.type == SDL_QUIT) {
        // The main loop shuts down; the box's picture stays until it presents again.
        SDL_PushEvent(&event);
        return "";
      }
      if (event.type == SDL_KEYDOWN) {
        key_pressed = true;
        const SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
          restore(true);
          return text;
        }
        if (key == SDLK_ESCAPE) {
          restore(true);
          return "";
        }
        // The character is removed while the spoken line is being built, so this one statement
        // both edits and speaks.
        if (key == SDLK_BACKSPACE && !text.empty()) say_(pop_last_char(text) + " deleted");
        // Every other key types through the text it produces, which comes as its own event.
      } else if (event.type == SDL_TEXTINPUT && key_pressed) {
        const std::string typed = printable(event.text.text);
        if (!typed.empty()) {
          text += typed;
          say_(typed == " " ? "space" : typed);
        }
      }
      // Everything else (mouse, resize, focus) is dropped.
    }
    if (pump) pump();
    if (window_) {
      // The saved picture covers what the pump or the last pass left on the surface, such as entry
      // text that ran past the box. It is not shown yet; draw presents the finished picture once.
      restore(false);
      draw(prompt, text);
    }
    // From a start at 1000 the next pass is due at 1016: at 1010 the loop waits 6 ms. At 1050 it
    // is late, so the schedule restarts from 1050 instead of running quick passes to catch up.
    next_frame += FRAME_MS;
    const std::uint64_t now = ticks();
    if (now >= next_frame) {
      next_frame = now;
    } else if (waits_.sleep_ms) {
      waits_.sleep_ms(static_cast<int>(next_frame - now));
    } else {
      SDL_Delay(static_cast<Uint32>(next_frame - now));
    }
  }
}

// Copies the saved picture back, and does nothing if none was saved. With show false the change
// stays on the surface until something presents it.
void InputBox::restore(bool show) {
  if (!window_ || !background_) return;
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (!screen) throw retrokit::Error(std::string("no window surface: ") + SDL_GetError());
  SDL_BlitSurface(background_, nullptr, screen, nullptr);
  if (show) SDL_UpdateWindowSurface(window_);
}

// The layout is worked out from the current surface on each call, so the box follows the window's
// present size.
void InputBox::draw(const std::string& prompt, const std::string& text) {
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (!screen) throw retrokit::Error(std::string("no window surface: ") + SDL_GetError());
  TTF_Font* font = ensure_font();
  const InputBoxLayout box = input_box_layout(screen->w, screen->h);

  fill(screen, box.x, box.y, box.width, box.height, 60, 60, 60);
  // Four strips, each two pixels thick, form the frame just inside the box's edges.
  fill(screen, box.x, box.y, box.width, 2, 255, 255, 255);
  fill(screen, box.x, box.y + box.height - 2, box.width, 2, 255, 255, 255);
  fill(screen, box.x, box.y, 2, box.height, 255, 255, 255);
  fill(screen, box.x + box.width - 2, box.y, 2, box.height, 255, 255, 255);

  const auto measure = [font](const std::string& s) {
    int w = 0;
    if (!s.empty()) TTF_SizeUTF8(font, s.c_str(), &w, nullptr);
    return w;
  };
  // The 20 leaves a margin of 10 pixels on each side.
  const std::vector<std::string> lines = wrap_prompt(prompt, box.width - 20, measure);
  int ty = box.y + 8;
  // At most four lines are drawn; the rest of a longer prompt is heard but not seen.
  for (std::size_t i = 0; i < lines.size() && i < 4; ++i) {
    print(screen, font, lines[i], box.x + 10, ty, SDL_Color{255, 255, 255, 255});
    ty += TTF_FontHeight(font) + 2;
  }
  fill(screen, box.x + 10, box.entry_y, box.width - 20, 24, 255, 255, 255);
  // The underscore marks the typing place and is not part of the returned text.
  print(screen, font, text + "_", box.x + 14, box.entry_y + 3, SDL_Color{0, 0, 0, 255});
  SDL_UpdateWindowSurface(window_);
}

#pragma once
// InputBox: a one-line text entry drawn over the game window, for a player who listens: the
// prompt, every typed character and every deletion are spoken. The one-second tick goes on
// through the pump while the box waits.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Window;
typedef struct _TTF_Font TTF_Font;

class InputBox {
 public:
  using SayFn = std::function<void(const std::string&)>;
  using PumpFn = std::function<void()>;

  // window: the game window, drawn on through its own surface (null: nothing is drawn, the
  // keys still work). font: the box's font, owned by the caller; without one the box opens
  // "microsoftsansserif" at 16 pixels itself when it first draws.
  InputBox(SDL_Window* window, SayFn say, TTF_Font* font = nullptr);
  ~InputBox();
  InputBox(const InputBox&) = delete;
  InputBox& operator=(const InputBox&) = delete;

  // The clock and the event pump the box waits with: the host's, so that a held key repeats
  // and a test's fake clock runs the box. Each one left empty is the window library's own.
  struct Waits {
    std::function<std::uint64_t()> ticks_ms;
    std::function<void(int)> sleep_ms;
    std::function<void()> gather_events;
  };
  void set_waits(Waits waits) { waits_ = std::move(waits); }

  // The entry on Return or keypad Enter; the empty text on Escape or a close request (which is
  // put back on the event queue for the main loop). title is neither shown nor spoken.
  std::string run(const std::string& prompt, const std::string& title = "",
                  const std::string& default_text = "", const PumpFn& pump = {});

 private:
  void draw(const std::string& prompt, const std::string& text);
  // Puts back what the box covered; show also updates the window.
  void restore(bool show);
  TTF_Font* ensure_font();

  SDL_Window* window_;
  SayFn say_;
  TTF_Font* font_;
  TTF_Font* own_font_ = nullptr;
  bool own_ttf_ = false;
  SDL_Surface* background_ = nullptr;
  Waits waits_;
};

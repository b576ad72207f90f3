#include "main/app.h"

#include <SDL_ttf.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "canvas/font_lookup.h"
#include "canvas/picture_copy.h"
#include "canvas/zoom.h"
#include "dialogs/input_box.h"
#include "game/game.h"
#include "game/program_exit.h"
#include "retrokit/audio_device_jobs.h"
#include "scancodes/key_table.h"

namespace {

constexpr Uint8 kBackground = 6;  // red, green and blue of an empty canvas
constexpr int kFrameMs = 16;      // the window shows a new picture at most 60 times a second
// The longest the main loop sleeps without looking round, whatever is due.
constexpr std::uint64_t kLongestWaitMs = 1000;
// While a sound device is lost: a try to get it back is due a second after the one before,
// and an open made on a thread of its own ends whenever the sound server answers.
constexpr std::uint64_t kLostDeviceLookMs = 100;

// The last App to go left SDL's audio as it stood: a device job still ran, or a device was
// left behind.
std::atomic<bool> sdl_audio_left_up{false};

SDL_Surface* make_canvas(int w, int h) {
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  if (!canvas) throw std::runtime_error(std::string("canvas: ") + SDL_GetError());
  SDL_FillRect(canvas, nullptr, SDL_MapRGB(canvas->format, kBackground, kBackground, kBackground));
  return canvas;
}

// The button codes of form_mousedown: 1 left, 4 middle, 2 right; other buttons have none.
int ko_button(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 4;
    case SDL_BUTTON_RIGHT:
      return 2;
    default:
      return 0;
  }
}

int whole(const retrokit::Num& n) {
  return static_cast<int>(n.trunc());
}

}  // namespace

App::App(AppServices services)
    : fonts_loading_{std::thread(&prepare_fonts)},
      services_(std::move(services)),
      key_repeat_(keyboard_repeat_settings()),
      crash_log_(services_.path) {
  // The canvas is drawn in memory; copying it to the window needs no 3D renderer, which on a
  // machine without graphics hardware costs more than half a core at 60 frames a second.
  // The environment variable of the same name still decides when it is set.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
    throw std::runtime_error(std::string("window library: ") + SDL_GetError());
  if (TTF_Init() != 0) throw std::runtime_error(std::string("text renderer: ") + TTF_GetError());

  SDL_DisplayMode desktop{};
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0)
    throw std::runtime_error(std::string("desktop size: ") + SDL_GetError());
  window_ = SDL_CreateWindow("Tidewrack 2", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                             desktop.w, desktop.h - 80, SDL_WINDOW_RESIZABLE);
  if (!window_) throw std::runtime_error(std::string("window: ") + SDL_GetError());
  SDL_SetEventFilter(&App::filter_event, this);
  // The main loop takes every event there is; the window library's marker of the end of a
  // poll would only wake its wait for nothing.
  SDL_EventState(SDL_POLLSENTINEL, SDL_IGNORE);

  SDL_Surface* screen_now = screen();
  if (!screen_now) throw std::runtime_error(std::string("window surface: ") + SDL_GetError());
  canvas_ = make_canvas(screen_now->w, screen_now->h);

  speech_ = services_.make_speech();
  speech_->set_title_setter([this](const std::string& title) { set_window_title(title); });
  // The screen reader answers on a thread of its own; a line it refused is put out by the
  // next pass of the loop, which this wakes. The event is added to the queue directly, as
  // pushing it would run this window's event filter on that thread.
  speech_->set_waker([] {
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PeepEvents(&wake, 1, SDL_ADDEVENT, 0, 0);
  });

  game_ = std::make_unique<Game>(*this);
  if (services_.audio) game_->set_audio_output(std::move(services_.audio));

  tick_pump_.start(ticks_ms());
}

App::~App() {
  // The game writes its files and lets its lock go first; then the sounds' and the voice's
  // devices are closed, each waiting at most half a second, together.
  game_.reset();
  speech_.reset();
  SDL_SetEventFilter(nullptr, nullptr);
  if (canvas_) SDL_FreeSurface(canvas_);
  if (window_) SDL_DestroyWindow(window_);
  TTF_Quit();
  // A device job still running (a close or an open that hangs on a sound server, an audio
  // thread stuck in a write) or a device left behind would have SDL's audio torn down under
  // it: its teardown would close those devices again, wait for their audio threads for good,
  // or leave an open that returns late to start a device on nothing. The window goes as
  // usual; SDL's audio is left as it stands, and run_app ends the process without it.
  sdl_audio_left_up = !retrokit::audio_device_jobs().settled();
  if (sdl_audio_left_up) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
  } else {
    SDL_Quit();
  }
}

int App::filter_event(void* self, SDL_Event* event) {
  App& app = *static_cast<App*>(self);
  if (event->type == SDL_WINDOWEVENT) {
    switch (event->window.event) {
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        app.window_stale_ = true;
        break;
      default:
        break;
    }
  }
  // SDL's audio threads, and the threads that open a lost sound device again, push the audio
  // device events through here too: only the keys, which come from this thread, touch the
  // loop's state.
  if (event->type != SDL_KEYDOWN && event->type != SDL_KEYUP) return 1;
  const bool kept = app.pushing_repeat_ || app.key_repeat_.observe(*event, app.ticks_ms());
  if (kept && event->type == SDL_KEYDOWN) app.key_arrived_ = true;
  return kept ? 1 : 0;
}

int App::run() {
  game_->form_load();
  game_->form_activate();
  for (;;) {
    if (std::optional<int> status = run_pass()) return *status;
  }
}

std::optional<int> App::run_pass() {
  gather_events();
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
    if (handle_event(event)) return 0;
  }
  if (repaint_owed_) repaint_after_resize();
  guard("pump_timers", [this] { pump_timers(); });
  guard("present", [this] { present(); });
  // A banner held back for a frame still to come is drawn before the loop waits, so that the
  // canvas holds the whole picture while nothing happens (a resize copies it as it stands).
  guard("present", [this] { game_->form.settle(); });
  wait_for_work();
  return std::nullopt;
}

bool App::handle_event(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      game_->form_queryunload();
      return true;
    case SDL_KEYDOWN: {
      const int code = vk_from_event(event.key);
      if (code == 0) break;
      const int shift = shift_state(event.key.keysym.mod);
      guard("form_keydown", [&] { game_->form_keydown(code, shift); });
      break;
    }
    case SDL_MOUSEBUTTONDOWN: {
      const int button = ko_button(event.button.button);
      if (button == 0) break;
      // The modifiers held now, when the click is handled, not those stored with it.
      const int shift = shift_state(static_cast<Uint16>(SDL_GetModState()));
      guard("form_mousedown",
            [&] { game_->form_mousedown(button, shift, event.button.x, event.button.y); });
      break;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        follow_window_size();
        repaint_after_resize();
      }
      break;
    case SDL_AUDIODEVICEREMOVED:
      // The voice's or the sounds' device went (unplugged, the sound server restarted, a
      // write failed): it is opened again before the next key is answered.
      guard("keep_sound_devices", [this] { game_->keep_sound_devices(); });
      break;
    default:
      break;
  }
  return false;
}

void App::repaint_after_resize() {
  repaint_owed_ = false;
  guard("form_resize", [this] { game_->form_resize(); });
  guard("form_paint", [this] { game_->form_paint(); });
}

bool App::follow_window_size() {
  SDL_Surface* screen_now = screen();
  if (!screen_now || (screen_now->w == canvas_->w && screen_now->h == canvas_->h)) return false;
  SDL_Surface* resized = make_canvas(screen_now->w, screen_now->h);
  SDL_Rect at{0, 0, canvas_->w, canvas_->h};
  SDL_BlitSurface(canvas_, nullptr, resized, &at);
  SDL_FreeSurface(canvas_);
  canvas_ = resized;
  return true;
}

void App::wait_for_work() {
  gather_events();
  if (repaint_owed_ || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
  const std::uint64_t now = ticks_ms();
  std::uint64_t until = now + kLongestWaitMs;
  if (game_ && game_->sound_device_lost()) until = now + kLostDeviceLookMs;
  if (game_ && game_->timer1_enabled)
    until = std::min(until, tick_pump_.due_ms(game_->timer1_interval.dbl()));
  if (std::optional<std::uint64_t> repeat = key_repeat_.next_due_ms())
    until = std::min(until, *repeat);
  if (show_owed_) until = std::min(until, last_shown_ms_ + kFrameMs);
  // A line the screen reader has not taken by then is the voice's, without a key to wake us.
  if (std::optional<std::uint64_t> reader = speech_ ? speech_->reader_due_ms() : std::nullopt)
    until = std::min(until, *reader);
  if (until > now) wait_for_input(static_cast<int>(until - now));
}

void App::guard(const char* call, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const ProgramExit&) {
    throw;
  } catch (...) {
    crash_log_.write(describe_current_error(call, "the main loop"));
    if (key_crash_warned_) return;
    key_crash_warned_ = true;
    try {
      game_->sayit(kCrashNotice);
    } catch (const ProgramExit&) {
      throw;
    } catch (...) {
      // The notice failed too (or a tick it pumped): that error is kept like any other, and
      // play still goes on.
      crash_log_.write(describe_current_error("the crash notice", "the main loop"));
    }
  }
}

void App::pump_timers() {
  if (!game_) return;
  tick_pump_.pump(*services_.clock, game_->timer1_enabled, game_->timer1_interval.dbl(),
                  [this] { fire_tick(); });
}

void App::fire_tick() {
  game_->timer1_timer();
}

void App::present() {
  show_canvas(true);
}

void App::show_canvas(bool wait_for_frame) {
  // A resize that a wait of the game took from the queue still reaches the canvas here; the
  // main loop then gives the game its redraw.
  if (follow_window_size()) {
    repaint_owed_ = true;
    window_stale_ = true;
  }
  SDL_Surface* screen_now = screen();
  if (!screen_now) return;
  if (screen_now != shown_screen_) window_stale_ = true;
  const int cw = canvas_->w;
  const int ch = canvas_->h;
  std::optional<ZoomRect> view;
  if (game_ && game_->zoomlevel > 0 && game_->plots > 0) {
    view = zoom_view_rect(cw, ch, whole(game_->graphics), whole(game_->selecteda),
                          whole(game_->selectedb), whole(game_->zoomlevel));
  }
  if (!(view == shown_view_)) window_stale_ = true;
  const bool drawing_owed = game_ && (game_->_redraw_due || game_->form.drawn());
  if (!window_stale_ && unshown_.empty() && !drawing_owed) return;
  const std::uint64_t now = ticks_ms();
  // What a tick draws (its reports, a board it changed) is shown once the tick has run, in one
  // frame; only a tick that waits longer than a frame (for a story) shows frames of its own.
  const bool in_tick = tick_pump_.ticking() && now - tick_pump_.fired_ms() < kFrameMs;
  if (wait_for_frame && ((shown_once_ && now - last_shown_ms_ < kFrameMs) || in_tick)) {
    show_owed_ = true;
    return;
  }
  // Drawn only now, for the frame that is shown: the tick's redraw and the last banner.
  if (game_) {
    game_->finish_frame();
    const KoAreas drawn = game_->form.take_drawn_parts();
    for (const KoArea& part : drawn.parts()) unshown_.add(part);
  }
  if (!window_stale_ && unshown_.empty()) {
    show_owed_ = false;
    return;
  }

  const bool all = window_stale_.exchange(false);
  SDL_Rect banner{0, 0, cw, BANNER_H};
  const KoArea unshown_whole = unshown_.whole();
  if (view && (all || unshown_whole.y + unshown_whole.h > BANNER_H)) {
    SDL_Rect from{view->x, view->y, view->w, view->h};
    SDL_Rect board{0, BANNER_H, cw, ch - BANNER_H};
    SDL_BlitScaled(canvas_, &from, screen_now, &board);
    SDL_Rect banner_at = banner;
    SDL_BlitSurface(canvas_, &banner, screen_now, &banner_at);
    SDL_UpdateWindowSurface(window_);
  } else if (view) {
    // Only the banner strip changed, and it is never scaled.
    SDL_Rect banner_at = banner;
    SDL_BlitSurface(canvas_, &banner, screen_now, &banner_at);
    SDL_UpdateWindowSurfaceRects(window_, &banner, 1);
  } else if (all) {
    copy_area(canvas_, screen_now, KoArea{0, 0, cw, ch});
    SDL_UpdateWindowSurface(window_);
  } else {
    // Each part apart: the two side panels of a tick are copied without the board between.
    std::vector<SDL_Rect> parts;
    for (const KoArea& area : unshown_.parts()) {
      copy_area(canvas_, screen_now, area);
      parts.push_back(SDL_Rect{area.x, area.y, area.w, area.h});
    }
    SDL_UpdateWindowSurfaceRects(window_, parts.data(), static_cast<int>(parts.size()));
  }
  unshown_.clear();
  shown_view_ = view;
  shown_screen_ = screen_now;
  shown_once_ = true;
  show_owed_ = false;
  last_shown_ms_ = now;
  ++presents_;
}

SDL_Surface* App::screen() {
  return SDL_GetWindowSurface(window_);
}

void App::gather_events() {
  SDL_PumpEvents();
  hear_keys();
  // Every loop of the game gathers events, the main loop at least once a second: a device
  // lost while nothing took the removal event (a wait that drops events) is found here, and
  // one that would not open is tried again.
  if (game_) game_->keep_sound_devices();
  std::optional<SDL_Event> repeat = key_repeat_.due(ticks_ms());
  if (!repeat) return;
  // A repeat still waiting in the queue is not joined by another: a slow pass sees one.
  SDL_Event queued[64];
  const int n = SDL_PeepEvents(queued, 64, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN);
  for (int i = 0; i < n; ++i) {
    if (queued[i].key.repeat && queued[i].key.keysym.scancode == repeat->key.keysym.scancode)
      return;
  }
  pushing_repeat_ = true;
  SDL_PushEvent(&*repeat);
  pushing_repeat_ = false;
  hear_keys();
}

void App::hear_keys() {
  if (key_arrived_.exchange(false) && speech_) speech_->key_pressed();
}

bool App::poll_event(SDL_Event& event) {
  gather_events();
  return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;
}

void App::flush_events() {
  gather_events();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

std::string App::window_title() {
  const char* title = SDL_GetWindowTitle(window_);
  return title ? title : "";
}

void App::set_window_title(const std::string& title) {
  if (title == window_title()) return;
  SDL_SetWindowTitle(window_, title.c_str());
  if (services_.title_changed) services_.title_changed(title);
}

void App::message_box(const std::string& text, const std::string& title) {
  if (!services_.message_box) return;
  services_.message_box(text, title, [this](const std::string& said) { speech_->say(said); });
}

std::string App::input_box(const std::string& prompt, const std::string& title,
                           const std::string& default_text) {
  // The box keeps what the window shows beneath it: the canvas as drawn so far.
  show_canvas(false);
  struct Uncover {
    App& app;
    ~Uncover() { app.canvas_hidden(); }
  } uncover{*this};
  InputBox box(window_, [this](const std::string& text) { game_->sayit(text); });
  box.set_waits({[this] { return ticks_ms(); }, [this](int ms) { sleep_ms(ms); },
                 [this] { gather_events(); }});
  return box.run(prompt, title, default_text, [this] { pump_timers(); });
}

void App::menu_line_unread(int sapi, const std::string& text) {
  if (services_.menu_line_unread) services_.menu_line_unread(sapi, text);
}

int run_app(AppServices services) {
  // The game writes every file's path as its folder followed by the file's name, and finds
  // sounds from the folder: a folder named from the working folder would be found in itself.
  std::error_code ec;
  const std::filesystem::path whole = std::filesystem::absolute(services.path, ec);
  if (!ec) services.path = whole.string();
  const std::string folder = services.path;
  int status = 0;
  try {
    App app(std::move(services));
    status = app.run();
  } catch (const ProgramExit& exit) {
    status = exit.status;
  } catch (...) {
    append_crash_report(folder, describe_current_error("the program's start", ""));
    status = 1;
  }
  if (sdl_audio_left_up) {
    // Whatever still runs on SDL's audio ends with the process, at once: the game's files are
    // written and its lock let go by now. Only the standard streams are flushed: a stream of
    // an audio driver (SDL's disk driver writes through one) may be held by its stuck write.
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(status);
  }
  return status;
}

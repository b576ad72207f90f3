#include "game/host.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "retrokit/random.h"

void GameHost::gather_events() {
  SDL_PumpEvents();
}

bool GameHost::poll_event(SDL_Event& event) {
  return SDL_PollEvent(&event) == 1;
}

void GameHost::push_event(const SDL_Event& event) {
  SDL_Event copy = event;
  SDL_PushEvent(&copy);
}

void GameHost::flush_events() {
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

std::uint64_t GameHost::ticks_ms() {
  return SDL_GetTicks64();
}

void GameHost::sleep_ms(int ms) {
  SDL_Delay(static_cast<Uint32>(ms < 0 ? 0 : ms));
}

double GameHost::local_seconds() {
  return retrokit::local_seconds_now();
}

std::int64_t GameHost::window_handle() {
  SDL_Window* shown = window();
  if (!shown) return 0;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(shown, &info)) {
    switch (info.subsystem) {
#if defined(SDL_VIDEO_DRIVER_X11)
      case SDL_SYSWM_X11:
        return static_cast<std::int64_t>(info.info.x11.window);
#endif
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
      case SDL_SYSWM_WAYLAND:
        return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(info.info.wl.surface));
#endif
      default:
        break;
    }
  }
  // A window system without a handle of its own (a bare framebuffer, the headless driver)
  // still has the window, which is all the reading window draws in.
  return SDL_GetWindowID(shown);
}

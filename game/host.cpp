#include "game/host.h"

#include <SDL.h>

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

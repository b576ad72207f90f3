#include <cstdlib>

#include "main/app.h"

int main() {
  // The window library reads this while it starts: no input-method window over the game.
  setenv("SDL_IME_SHOW_UI", "0", 0);
  return run_app(system_services());
}

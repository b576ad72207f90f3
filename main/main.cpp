// tidewrack2 [FOLDER]: the game. FOLDER is the game folder, where saved games, settings, logs
// and sound files live (made when missing); without it, the folder of the program file.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "main/app.h"

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && std::string(argv[1]).rfind("-", 0) == 0)) {
    std::cerr << "usage: tidewrack2 [GAME_FOLDER]\n";
    return 2;
  }
  AppServices services = system_services();
  if (argc == 2) {
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    if (!std::filesystem::is_directory(argv[1], ec)) {
      std::cerr << "tidewrack2: cannot use " << argv[1] << " as the game folder\n";
      return 1;
    }
    services.path = argv[1];
  }
  // The window library reads this while it starts: no input-method window over the game.
  setenv("SDL_IME_SHOW_UI", "0", 0);
  return run_app(std::move(services));
}

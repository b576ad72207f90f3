// The child of the crash test: takes over a saved game of a folder, then saves it again and
// again, each time with the next number as player 1's coins, until it is killed. The game
// "lastsave" is written as the automatic save, on the writer's thread while the game goes on;
// any other under its name, as a save the player asked for.
// Usage: savekeep_crash_saver FOLDER NAME FIRST_NUMBER
#include <cstdlib>
#include <string>

#include "game/testing/headless_game.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  HeadlessGame g(argv[1]);
  const std::string name = argv[2];
  g->loadgame(name);
  if (g.transcript().empty() || g.transcript().back().find("SOUND") == std::string::npos) return 3;
  const bool automatic = name == "lastsave";
  for (long long n = std::atoll(argv[3]);; ++n) {
    g->gold[1] = n;
    if (automatic) {
      g->autosave();
    } else {
      g->savegame(name, true);
    }
  }
}

// The child of the crash test: takes over the saved game "crashgame" of a folder, then saves it
// again and again, each time with the next number as player 1's coins, until it is killed.
// Usage: savekeep_crash_saver FOLDER FIRST_NUMBER
#include <cstdlib>
#include <string>

#include "game/testing/headless_game.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  HeadlessGame g(argv[1]);
  g->loadgame("crashgame");
  if (g.transcript().empty() || g.transcript().back().find("SOUND") == std::string::npos) return 3;
  for (long long n = std::atoll(argv[2]);; ++n) {
    g->gold[1] = n;
    g->savegame("crashgame", true);
  }
}

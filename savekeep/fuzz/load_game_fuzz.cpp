// Fuzz target: any bytes as a saved game. The reader refuses them with one of the game's own
// errors (and loading then takes nothing, since it reads the whole file before the game takes
// any of it), or gives a game whose file reads back to the same game.
#include <cstdint>
#include <cstdlib>

#include "retrokit/errors.h"
#include "savekeep/fuzz/fuzz_file.h"
#include "savekeep/saved_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzFile file;
  SavedGame game;
  try {
    game = read_saved_game(file.holding(data, size));
  } catch (const retrokit::Error&) {
    return 0;
  }
  const std::string written = write_saved_game(game);
  const SavedGame again = read_saved_game(file.holding(written));
  if (write_saved_game(again) != written) std::abort();
  return 0;
}

// Fuzz target: any bytes as a saved game, its boards held to the game's own tile tables. The
// reader refuses them with one of the game's own errors (and loading then takes nothing, since
// it reads the whole file before the game takes any of it), or gives a game whose file reads
// back to the same game.
#include <cstdint>
#include <cstdlib>

#include "boardpaint/draw_mixin.h"
#include "retrokit/errors.h"
#include "savekeep/fuzz/fuzz_file.h"
#include "savekeep/saved_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzFile file;
  const TileCodes codes{&DrawMixin::surface_code_known, &DrawMixin::underground_code_known};
  SavedGame game;
  try {
    game = read_saved_game(file.holding(data, size), codes);
  } catch (const retrokit::Error&) {
    return 0;
  }
  const std::string written = write_saved_game(game);
  const SavedGame again = read_saved_game(file.holding(written), codes);
  if (write_saved_game(again) != written) std::abort();
  return 0;
}

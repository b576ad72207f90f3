// The land dump "plots.txt" and the reader of world files: land records moved through plain
// text files outside the saved game. No command reaches them.
#include <filesystem>

#include "game/game.h"
#include "savekeep/atomic_file.h"
#include "savekeep/game_image.h"

namespace {

// A land record on file ends in ten lines that nothing reads: five 0s and five 1s.
constexpr int TRAILING_LINES = 10;

// A world file's players section, 88 lines a player, read past: T a text line, N a number line.
const std::string& player_section() {
  static const std::string lines = [] {
    std::string l = "TTTTTTTNNTTTNNNNNT";
    for (int meal = 0; meal < 30; ++meal) l += "TN";
    return l + std::string(10, 'N');
  }();
  return lines;
}

void read_past_player(SaveReader& r) {
  for (char kind : player_section()) {
    if (kind == 'T') {
      r.text();
    } else {
      r.skip_num();
    }
  }
}

}  // namespace

void IOMixin::saveplots() {
  Game& g = self();
  LineWriter out;
  out.print(g.plots);
  for (std::int64_t l = 1; l <= g.plots.whole_value(); ++l) {
    write_land(out, capture_land(g, l));
    for (int i = 0; i < TRAILING_LINES; ++i) out.print(i < TRAILING_LINES / 2 ? 0 : 1);
  }
  write_file_atomically((std::filesystem::path(g.app) / "plots.txt").string(), out.bytes());
}

// Read whole before anything changes; more players or lands than the tables hold, or a land
// the game could not use, refuse the file. Only the land records reach the game, with no more
// idle workers than workers.
void IOMixin::loadplots(const std::string& tempm) {
  Game& g = self();
  SaveReader r((std::filesystem::path(g.app) / tempm).string(), LAND_DUMP_RULES);
  const std::int64_t players = r.count(MAX_PLAYERS);
  for (std::int64_t p = 0; p < players; ++p) read_past_player(r);
  const std::int64_t plots = r.count(MAX_LANDS);
  std::vector<SavedLand> lands(static_cast<std::size_t>(plots));
  for (SavedLand& land : lands) {
    read_land(r, land);
    check_land(land);
    if (land.popfree > land.pop) land.popfree = land.pop;
    for (int i = 0; i < TRAILING_LINES; ++i) r.skip_num();
  }
  g.players = players;
  g.plots = plots;
  for (std::int64_t l = 1; l <= plots; ++l) take_land(g, l, lands[static_cast<std::size_t>(l - 1)]);
}

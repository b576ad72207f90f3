// Saving a game under a name, the automatic save, and loading a saved game back.
#include <filesystem>

#include "game/debug_log.h"
#include "game/game.h"
#include "retrokit/text.h"
#include "savekeep/save_names.h"
#include "savekeep/saved_game.h"

namespace {

// The confirmation sound follows a save or load that is done: its failure changes nothing of
// that, so it is only noted.
void play_confirmation(Game& g, const char* sound) {
  try {
    g.makesound(g.app + sound);
  } catch (const std::exception& e) {
    g.debugprint(retrokit::cat("confirmation sound failed: ", e.what()));
  }
}

}  // namespace

void IOMixin::savegame(const std::string& tempm, bool silent) {
  Game& g = self();
  try {
    const std::string path = (std::filesystem::path(g.app) / tempm).string();
    const std::string bytes = write_saved_game(_capture_game());
    // Written while the player waits, after every file handed to the writer before it, so
    // that the report below follows the file in place. What stands at the name is looked at
    // once those are done, right before the write.
    g._disk_writer.finish();
    if (!save_may_write(g.app, tempm))
      throw SaveFileError("no saved game may be written as: " + tempm);
    g._disk_writer.write_now(path, bytes);
  } catch (const std::exception&) {
    if (!silent) g.sayit("Error saving game.");
    return;
  }
  if (silent) return;
  g.sayit("Game saved.");
  play_confirmation(g, "/sounds/menu/gamesaved.wav");
}

// The game is copied out here, on the game thread; the writer puts it on disk while play goes
// on. A failure never reaches play, but is noted, as a failed settings write is: a player
// whose automatic saves all fail (a read-only lastsave) can find out why.
void IOMixin::autosave() {
  Game& g = self();
  const std::string folder = g.app;
  const auto failed = [folder](const std::string& error) {
    append_to_debug_log(folder, retrokit::cat("autosave failed: ", error));
  };
  try {
    if (g.plots <= 0 || g.onlinesettings != 0) return;
    const std::string path = (std::filesystem::path(g.app) / "lastsave").string();
    g._disk_writer.hand_over(path, write_saved_game(_capture_game()), failed);
  } catch (const std::exception& e) {
    failed(e.what());
  }
}

void IOMixin::loadgame(const std::string& tempm) {
  Game& g = self();
  const std::filesystem::path path = std::filesystem::path(g.app) / tempm;
  // A file the writer still holds (the automatic save) is read as it was last written.
  g._disk_writer.finish();
  std::error_code ec;
  if (!save_name_allowed(tempm) || !std::filesystem::is_regular_file(path, ec)) {
    g.sayit("File not found.");
    return;
  }
  SavedGame saved;
  try {
    saved = read_saved_game(path.string());
  } catch (const std::exception&) {
    g.sayit("Error loading game.");
    return;
  }
  _take_saved_game(saved);
  g.ensure_plot_names();
  g.sayit("Game loaded.");
  play_confirmation(g, "/sounds/menu/gameloaded.wav");
  g.cycletype = 0;
  g.cyclechoice = 0;
  g.cyclelast = 0;
  g.cyclesearch = "";
}

#pragma once
// IOMixin: what the game keeps on disk. The settings file "progress.ini", the saved games (one
// named by the player, and the automatic save "lastsave"), and a few file tools that no command
// reaches: the line-end repair, the item list dump and the land dump. Every file is written
// whole through a temporary file beside it, so a failure never leaves half a file behind; the
// settings and the automatic save are written off the game thread (Game::_disk_writer).
#include <string>
#include <utility>
#include <vector>

class Game;
struct SavedGame;
struct ProgressSettings;

class IOMixin {
 public:
  // Hands the settings to the game's file writer, which writes them off the game thread; a
  // failure is only written to the debug log.
  void saveprogress();
  // Writes the settings at once, after every file handed to the writer before; a failure
  // passes to the caller.
  void _saveprogress();
  // Reads the settings file, when there is one, over the settings of the game object and
  // checks their ranges. A file that cannot be read fails, and no setting changes; a line with
  // a number past any whole number fails after the lines before it have taken effect.
  void loadprogress();

  // Writes the running game under a name of the game folder, after every file handed to the
  // writer before; says how it went unless silent.
  void savegame(const std::string& tempm, bool silent = false);
  // Hands the running game to the file writer for "lastsave", silently; failures are ignored.
  void autosave();
  // Reads a saved game of the game folder in place of the game in memory, or changes nothing
  // when the file cannot be loaded; says how it went.
  void loadgame(const std::string& tempm);

  // Rewrites a text file (a path, not joined with the game folder) so that every line ends in
  // CR LF; fails silently.
  void fixfile(const std::string& tempm);
  // The pieces of a text between CR LF or lone CR line ends; a lone LF stays in its piece.
  static std::vector<std::string> _ko_lines_cr(const std::string& text);
  // The first bracket group of a text (from its second character to the first "]") and the
  // rest behind that "]"; a text without "]" fails.
  static std::pair<std::string, std::string> _nextbracket(const std::string& tempm);
  // Writes "items.txt": every code that the job catalogue's results name, numbered.
  void itemdump();
  // Writes the land dump "plots.txt" from the land tables.
  void saveplots();
  // Reads the land records of a world file of the game folder over lands 1 up; a file that
  // cannot be read, names more players or lands than the tables hold, or holds a land the game
  // could not use (an owner that is no player, a cell code too large for the rules) changes
  // nothing.
  void loadplots(const std::string& tempm);

  // The saved game of the game in memory, and the game taken over from a saved game (only ever
  // one that was read and checked whole).
  SavedGame _capture_game();
  void _take_saved_game(const SavedGame& saved);
  // The settings of the game object, and the settings taken over.
  ProgressSettings _capture_settings() const;
  void _take_settings(const ProgressSettings& settings);

 protected:
  Game& self();
  const Game& self() const;
};

#pragma once
// SavedGame: one game as its saved-game file holds it, apart from the game object. Saving
// copies the game into one and writes it; loading reads and checks a whole file into one, and
// only then does the game take it over, so a file that cannot be loaded changes nothing.
//
// The file is one value a line: the base records, the save tag "T2SP6" and the records that
// later revisions of the file brought, each from its revision on (saved_game_records.cpp).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "retrokit/num.h"
#include "rivalmind/ai_mixin.h"

// The revision this game writes; it reads every revision from 1 on, and files without a tag.
constexpr int SAVE_REVISION = 6;

// The largest saved game the game reads: the chooser offers none larger, and a larger file
// named by the player is refused unread.
constexpr std::uintmax_t MAX_SAVE_BYTES = 5242880;

// The most rows each table of the game holds (its index 0 is never used). Every player number,
// a land's owner too, also indexes the tables of scores, perks and faults, which the rivals
// widen to 16 entries: players 0 to 15.
constexpr std::int64_t MAX_PLAYERS = 15;
constexpr std::int64_t MAX_LANDS = 999;
constexpr std::int64_t MAX_ITEMS = 99999;
constexpr std::int64_t MAX_JOBS = 999;
constexpr std::int64_t MAX_TASKS = 9999;

// The largest cell code, either way, that a loaded board may hold. The game plays on with any
// code, named by a tile row or not: such a cell is drawn as a plain block and named as no tile, and
// a crop's growth leaves one (13.1 on wasteland). What every rule that reads a cell needs is its
// kind, the code rounded down to a 64-bit whole number, with a few whole steps or tenths added and
// its sign turned; up to 2^53 every whole number is a real too, so none of that can fail.
constexpr std::int64_t MAX_CELL_CODE = std::int64_t{1} << 53;

struct SavedPlayer {
  std::string name;
  retrokit::Num gold;
};

struct SavedLand {
  // By column, then row, both from 0 for the board's cells 1 to 10.
  using Board = std::array<std::array<retrokit::Num, 10>, 10>;
  std::string name;
  retrokit::Num owner, pa, protected_;
  Board tile, dirt;
  retrokit::Num pop, maxpop, popfree, idle, plottrees, energy;
  std::string bonus;
};

struct SavedItem {
  std::string code;
  retrokit::Num amount, land;
};

struct SavedJob {
  std::string name, desc, requires, gives, completed;
};

struct SavedTask {
  retrokit::Num job, land, a, b, c, time;
  retrokit::Num var1, var2;
  std::string var3;
};

struct SavedAchievement {
  retrokit::Num achievement, achievement2;
};

// One slot of the memory of recent meals.
struct SavedMeal {
  std::string lastfood;
  retrokit::Num lastfood2;
};

struct SavedGame {
  // The revision the file declares: 0 when it has no tag line or one this game does not know.
  int revision = 0;
  std::string version;
  std::vector<SavedPlayer> players;
  std::vector<SavedLand> lands;
  std::vector<SavedItem> items;
  std::vector<SavedJob> jobs;
  std::vector<SavedTask> tasks;
  retrokit::Num growthtick;
  retrokit::Num cycletype, cyclechoice, cyclelast;
  std::string cyclesearch;
  retrokit::Num selected, selecteda, selectedb, selectedc;
  retrokit::Num reviewingpast;
  std::array<std::string, 999> review;
  // The human player's score, quests and meals; rivals keep theirs in the rivals' block.
  retrokit::Num score;
  std::array<std::string, 3> quests;
  retrokit::Num stage;
  std::array<SavedAchievement, 200> achievements;
  std::array<SavedMeal, 30> meals;
  retrokit::Num playseconds;
  retrokit::Num totalfinished;
  SavedRivals rivals;
};

// A land's record, as the saved game and the land dump both hold it (without its bonus tags).
void write_land(LineWriter& w, const SavedLand& land);
void read_land(SaveReader& r, SavedLand& land);

// Refuses a land that the game could not use: one owned by no player number, or with a cell
// code past MAX_CELL_CODE either way.
void check_land(const SavedLand& land);

// The bytes of the file of this game, at the newest revision.
std::string write_saved_game(const SavedGame& game);
// Reads a saved-game file of any revision whole and checks that the game can hold it; a file
// that cannot be read fails with IOError, one that cannot be loaded (larger than the chooser
// offers, cut short, damaged) with another Error.
SavedGame read_saved_game(const std::string& path);
// The same reading of a file's bytes, read already: a file looked at before a save replaces it
// is read as the loader would read it.
SavedGame read_saved_game_bytes(std::string bytes);

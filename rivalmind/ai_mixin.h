#pragma once
// AIMixin: the computer rivals. Until they are joined there are none, so their turn is empty.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "retrokit/num.h"
#include "savekeep/line_writer.h"
#include "savekeep/save_reader.h"

class Game;

// The record of one computer player, kept in the game object's rivals.
struct Rival {};

// The rivals' block of a saved game, apart from the game object: what saving writes and what
// loading has read and checked before the game takes it over.
struct SavedRivals {
  retrokit::Num rivalmode;
  std::vector<Rival> rivals;
  // Entries of the score table by player number: every rival's when saving, those the block
  // restores when loading.
  std::map<std::int64_t, retrokit::Num> scores;
};

class AIMixin {
 public:
  // Gives every rival its turn.
  void ai_tick() {}
  // The words of the rival mode the next game is begun with.
  std::string rivalmode_name() const;
  // Sets up the rivals of a mode for a new game: for now the player stands alone, whatever
  // the mode, which is kept for the game.
  void init_rivals(const retrokit::Num& mode);

  // The rivals' block of a saved game, the last of its records: written from the block, and
  // read into it from a file of the given save revision (4 to 6). What cannot be read fails,
  // and the load then takes nothing.
  static void rivals_serialize(LineWriter& f, const SavedRivals& block);
  static void rivals_deserialize(SaveReader& f, int revision, SavedRivals& block);

 protected:
  Game& self();
  const Game& self() const;
};

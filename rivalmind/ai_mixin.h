#pragma once
// AIMixin: the computer rivals. Their records live in the game object (rivals, rivalmode,
// _ai_current_role); their lands, goods, coins and score sit in the same tables as the
// player's, under their player numbers.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "retrokit/num.h"
#include "rivalmind/rival_random.h"
#include "rivalmind/rival_record.h"
#include "savekeep/line_writer.h"
#include "savekeep/save_reader.h"

class Game;
struct RivalPreset;

// The rivals' block of a saved game, apart from the game object: what saving writes and what
// loading has read and checked before the game takes it over.
struct SavedRivals {
  retrokit::Num rivalmode;
  std::vector<Rival> rivals;
  // Entries of the score table by player number: every rival's when saving, those the block
  // restores when loading.
  std::map<std::int64_t, retrokit::Num> scores;
};

// What the rest of a saved game holds, which the rivals' tasks must stay within.
struct RivalBlockBounds {
  std::int64_t jobs;
  std::int64_t lands;
};

class AIMixin {
 public:
  using Num = retrokit::Num;

  // Tile kinds a rival takes up as building projects, in the order it considers them.
  static const std::array<int, 13> PROJECT_LADDER;
  // Item codes whose pursuit counts as mining.
  static const std::array<const char*, 19> MINING_ITEMS;

  // --- The roster -------------------------------------------------------------------------
  // The words of the rival mode the next game is begun with.
  std::string rivalmode_name() const;
  // Gives score, perk1, perk2 and fault an entry for every player number a rival can take.
  void _ensure_rival_arrays();
  // Replaces the rivals of the game by those of a rival mode: each gets a player number, a
  // drawn name, 500 coins, a protected home land and a fresh record.
  void init_rivals(const Num& mode);
  // The rival's generator, rebuilt from its seed; the seed moves on by the first draw.
  RivalRandom _rival_rng(Rival& r);

  // --- The turn ---------------------------------------------------------------------------
  // Gives every rival its share of the tick; one rival's failure is logged and the others go on.
  void ai_tick();
  // One rival's share of the tick.
  void _ai_tick_one(Rival& r);

  // --- Holdings ---------------------------------------------------------------------------
  // The rival's lands, in ascending order.
  std::vector<Num> _ai_plots(const Rival& r) const;
  // The surface cells of the rival's lands that hold a building.
  Num _ai_buildings(const Rival& r) const;
  // The workers of the rival's lands less its running tasks.
  Num _ai_popfree(const Rival& r) const;

  // --- Tasks ------------------------------------------------------------------------------
  // Starts job row j on the rival's land: pays its requirements in full and adds the task.
  // The caller has found the job startable and chosen the cell (a, b).
  void _ai_take(Rival& r, const Num& j, const Num& plot, const Num& a, const Num& b);
  // Settles a task whose time has run out and that is already off the rival's list.
  void _ai_finish(Rival& r, const RivalTask& t);
  // The parts of one result group, joined by "+".
  static std::vector<std::string> _ai_split_combo(const std::string& tok);
  // Applies one result part of a finished task to its land.
  void _ai_award(Rival& r, const Num& plot, const RivalTask& t, const std::string& tok,
                 RivalRandom& rng);

  // --- Feasibility ------------------------------------------------------------------------
  // The cell on which the rival can start job row j on its land now, (0, 0) for a job
  // without a cell condition, or none when it cannot start it.
  std::optional<std::pair<int, int>> _ai_can_do(Rival& r, const Num& plot, const Num& j);
  // Whether a cell code equals one of the codes of a "/"-separated list, to one decimal place.
  static bool _ai_spec_match(const Num& value, const std::string& spec);
  // Whether the land's surface holds a cell of tile kind tv.
  bool _ai_has_tile(const Num& plot, const Num& tv) const;

  // --- Donations, raids and trade ---------------------------------------------------------
  // 100 of the rival's coins to the treasury for 744 score, when it is rich and fed enough.
  void _ai_donate(Rival& r);
  // When its raid clock has run out, sends a knight or a pikeman from its barracks land
  // against a land of another owner that is not protected.
  void _ai_maybe_raid(Rival& r, const RivalPreset& p, RivalRandom& rng);
  // Offers the first surplus its lands hold at the market, below the market's own price.
  void _ai_list_surplus(Rival& r, RivalRandom& rng);
  // Buys one unit from the player's store, at no more than the market's own price.
  void _ai_shop_player_store(Rival& r, RivalRandom& rng);
  // Now and then travellers buy one unit of the rival's first listing that can deliver.
  void _ai_traveler_sales(Rival& r, RivalRandom& rng);

  // The rivals' block of a saved game, the last of its records: written from the block, and
  // read into it from a file of the given save revision (4 to 6). What cannot be read, or
  // names what the game cannot hold, fails, and the load then takes nothing.
  static void rivals_serialize(LineWriter& f, const SavedRivals& block);
  static void rivals_deserialize(SaveReader& f, int revision, SavedRivals& block,
                                 const RivalBlockBounds& bounds);

 protected:
  Game& self();
  const Game& self() const;
};

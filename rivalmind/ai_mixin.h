#pragma once
// AIMixin: the computer rivals. Their records live in the game object (rivals, rivalmode,
// _ai_current_role); their lands, goods, coins and score sit in the same tables as the
// player's, under their player numbers.
#include <array>
#include <string>
#include <vector>

#include "retrokit/num.h"
#include "rivalmind/rival_random.h"
#include "rivalmind/rival_record.h"

class Game;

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

 protected:
  Game& self();
  const Game& self() const;
};

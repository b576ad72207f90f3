#pragma once
// AIMixin: the computer rivals. Their records live in the game object (rivals, rivalmode,
// _ai_current_role); their lands, goods, coins and score sit in the same tables as the
// player's, under their player numbers.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "retrokit/num.h"
#include "rivalmind/fail_memo.h"
#include "rivalmind/giver_rows.h"
#include "rivalmind/job_readings.h"
#include "rivalmind/land_goods_memo.h"
#include "rivalmind/plan_types.h"
#include "rivalmind/rival_random.h"
#include "rivalmind/rival_record.h"
#include "rivalmind/rival_tables.h"
#include "savekeep/line_writer.h"
#include "savekeep/save_reader.h"

class Game;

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
  // One rival's share of the tick: its tasks counted down and finished, and every few ticks
  // a thinking turn.
  void _ai_tick_one(Rival& r);

  // --- Role quotas, goals and the job choice ----------------------------------------------
  // How many running tasks of each role the busy target asks for. energy is not read.
  RoleQuotas _ai_role_caps(Rival& r, const Num& busy, const Num& energy = 150);
  // The goals of one role on one land, to be tried in order.
  std::vector<RivalGoal> _ai_role_goals(Rival& r, const Num& plot, const RivalPreset& p,
                                        const std::string& role, bool starving);
  // Starts at most one task for the role: from the opening book, else by the role's goals.
  void _ai_pick_job(Rival& r, RivalRandom& rng, const std::string& role = "steward");

  // --- The planner ------------------------------------------------------------------------
  // A job the rival can start now on the land that serves the goal, with its cell.
  std::optional<RivalPlan> _ai_plan(Rival& r, const Num& plot, const RivalGoal& goal, int depth,
                                    const JobChain& seen);
  // The first job that supplies the item, or one that supplies what that job lacks.
  std::optional<RivalPlan> _ai_want_item(Rival& r, const Num& plot, const std::string& item,
                                         int depth, const JobChain& seen);
  // Job row j if the rival can start it now, else a job that supplies the first thing it
  // lacks, down to depth levels.
  std::optional<ChaseAnswer> _ai_job_or_deps(Rival& r, const Num& plot, const Num& j, int depth,
                                             const JobChain& seen, bool dig = false);
  // The jobs that yield each item code or cell change, best first; built on the first call.
  const std::unordered_map<std::string, std::vector<std::int64_t>>& _givers();
  // The first catalogue row of exactly that name, or 0.
  std::int64_t _ai_first_row_named(const std::string& name) const;
  // The givers of one key that are rows of the catalogue; none for a key no job yields.
  GiverRows _ai_givers_of(const std::string& key);

  // --- Feasibility and food values --------------------------------------------------------
  // The cell on which the rival can start job row j on its land now, (0, 0) for a job
  // without a cell condition, or none when it cannot start it.
  std::optional<RivalCell> _ai_can_do(Rival& r, const Num& plot, const Num& j);
  // What the land holds of an item, as the item store tells it; while a thinking turn chooses
  // jobs, remembered until the rival starts or buys anything.
  Num _ai_held(const Num& plot, const std::string& code);
  // Whether a cell code equals one of the codes of a "/"-separated list, to one decimal place.
  static bool _ai_cell_match(const Num& value, const std::string& codes);
  // The food energy one run of job row j is expected to bring.
  double _ai_food_yield(const Num& j);
  // Whether job row j needs a seed of which the land holds 2 or fewer.
  bool _ai_eats_last_seed(const Num& plot, const Num& j);

  // --- Building projects, food and the standing goals -------------------------------------
  // The rival's building project for the land, kept in its record until it is complete.
  std::optional<RivalProject> _ai_pick_project(Rival& r, const Num& plot, const RivalPreset& p,
                                               const Num& pop);
  // Whether the land's surface holds a cell of tile kind tv.
  bool _ai_has_tile(const Num& plot, const Num& tv) const;
  // The goods the first job of the rival's project consumes, by code.
  ReservedItems _ai_project_needs(const Rival& r, const Num& plot);
  // Buys up to 5 units of cheap food into the land's store while its energy is below 60.
  void _ai_buy_food_emergency(Rival& r, const Num& plot);
  void _ai_buy_last_food(Rival& r, const Num& plot);
  // How many tasks the rival wants running: fewer while the land is short of energy.
  Num _ai_busy_target(const Rival& r, const Num& plot, const RivalPreset& p) const;
  // A list of goals for the land weighing its food, fields, energy and the rival's means.
  std::vector<RivalGoal> _ai_goals(Rival& r, const Num& plot, const RivalPreset& p,
                                   const RivalRandom& rng);
  // A weight of job row j for the rival on its land, by what its results give.
  double _ai_score_job(const Rival& r, const Num& plot, const Num& j, const RivalPreset& p);

  // --- Eating ----------------------------------------------------------------------------
  // The rival eats one bite of its cheapest food on each of its lands below 60 energy.
  void _ai_eat_if_hungry(Rival& r, RivalRandom& rng);

  // --- The planner's working state (attributes of the game object) ------------------------
  // The giver map and the jobs that change land for good, made once per run.
  std::optional<std::unordered_map<std::string, std::vector<std::int64_t>>> _ai_giver_map;
  std::optional<std::set<std::int64_t>> _ai_terraform;
  // The chases that came to nothing in the current job pick; none before the first pick.
  std::optional<FailMemo> _ai_fail_memo;
  // Goods held back for the building project while the planner runs.
  ReservedItems _ai_reserved;

  // --- Holdings ---------------------------------------------------------------------------
  // The rival's lands, in ascending order.
  std::vector<Num> _ai_plots(const Rival& r) const;
  // The surface cells of the rival's lands that hold a building.
  Num _ai_buildings(const Rival& r) const;
  // The workers of all the rival's lands.
  Num _ai_workers(const Rival& r) const;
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
  // read into it from a file of the given save revision (4 to 6); a file that ends before it
  // has no rivals and rival mode 0. What cannot be read, or names what the game cannot hold,
  // fails, and the load then takes nothing.
  static void rivals_serialize(LineWriter& f, const SavedRivals& block);
  static void rivals_deserialize(SaveReader& f, int revision, SavedRivals& block,
                                 const RivalBlockBounds& bounds);

 protected:
  Game& self();
  const Game& self() const;

 private:
  Num _ai_held(const Num& plot, const rivaljobs::ItemNeed& item);
  void _ai_forget_land_goods() {
    if (_ai_land_goods_until_rival_buys) _ai_land_goods_until_rival_buys->forget();
  }

  // What the planner reads in the job texts, read again only when a text changes.
  rivaljobs::JobReadings _ai_job_readings_until_texts_change;
  // The goods of the rival's lands while its turn chooses jobs, until it starts or buys one.
  std::optional<LandGoodsMemo> _ai_land_goods_until_rival_buys;
};

#pragma once
// PlotsMixin: land records and their growth, and the affairs of lands (settling, market, quests,
// raids, score, stages). Its code reaches the rest of the game only through self(), the one game
// object; the tables it makes on first need are members of that object, declared here.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "retrokit/num.h"
#include "retrokit/table.h"

class Game;

class PlotsMixin {
 public:
  using Num = retrokit::Num;
  // A board cell as (column, row); (0, 0) names no played cell.
  using Cell = std::pair<int, int>;

  // --- Tables made on first need -------------------------------------------------------------
  // Special-job arguments of each task slot: a cart's units or a raid's unit type, its target
  // land, and a cart's item code or the name of the land a settling task founds.
  retrokit::NumTable taskvar1, taskvar2;
  retrokit::TextTable taskvar3;
  retrokit::NumTable saleplot;  // seller land of each sale row; 0 is the market itself
  retrokit::TextTable plotbonus;
  retrokit::Table<retrokit::TextTable> quest;     // player, slot 1 to 3
  retrokit::Table<retrokit::TextTable> lastfood;  // player, slot 1 to 30
  retrokit::Table<retrokit::NumTable> lastfood2;
  retrokit::NumTable achievement2;
  Num _market_seeded = 0;
  Num playseconds = 0;
  Num autosavetick = 0;

  void init_plots_state();
  void _ensure_plot_arrays();

  // --- Constants --------------------------------------------------------------------------
  static const char* const DEFAULT_PLOT_NAME;
  static const std::array<const char*, 2> SPECIAL_JOB_ENTRIES;
  static const std::map<std::string, int> ATTACK_JOBS;
  static const std::vector<std::string> _ACH_ITEMS;
  static constexpr int STAGE_SECONDS = 27000;
  static constexpr std::array<int, 4> STORY_STAGE = {1, 4, 6, 7};

  // --- Random cell searches: give up with (0, 0) after 1000 attempts --------------------------
  Cell _findmegrass(const Num& t);
  Cell _findmedirt(const Num& t);
  Cell findmegoblinspot(const Num& t);

  // Makes a land for an owner and returns its number; 0 when the tables hold no further land,
  // in which case nothing is made and no draw is taken.
  Num newplot_server(const Num& tempplayer, const Num& tempprotected,
                     const std::string& tempplotname, const Num& tempworkers = 2);

  // What tells the player's first land of a new game from every later one.
  struct LandRecipe {
    bool first_land = false;
    Num pa = 0;
    Num owner = 0;
    Num protected_ = 0;
    std::string name;
    Num workers = 2;
  };
  Num _generate_land(const LandRecipe& recipe);

  void ensure_plot_names();

  // --- Land affairs used by the land records ------------------------------------------------
  void seed_market();
  // Raises the stage as play time passes, never lowering it.
  void update_stage();
  // The play time at which a stage (held to 1 to 7) begins.
  Num stage_seed_seconds(const Num& stage) const;
  // Draws one quest job for a player: not one of the player's three, and open at this stage.
  std::string newquest(const Num& z);
  // Fills the player's three quest slots afresh.
  void assign_new_quests(const Num& player = 1);
  // Says player 1's score and place among the named players.
  void show_score();
  // Opens the list of the player's lands (menu 9); with a single land only says so.
  void travel_menu();
  // Says "Marketplace" and opens the market (menu 17) on its view rows.
  void mall_open();

  // --- Land affairs that finishing a task hands over to ----------------------------------------
  // Ends raid task slot t and returns the text spoken for it.
  std::string attack_complete(const Num& t);
  // Ends cart task slot t, bringing its worker home, and returns the text spoken for it.
  std::string cart_complete(const Num& t);
  // Ends settling task slot t with a new land for the task's owner.
  void settle_complete(const Num& t);
  // A quest reward tempm gained on land t.
  void quest_additem(const Num& t, const std::string& tempm, const Num& temp);
  // temp raised by one for each tag + v + "]" of the task's land whose roll from 1 to 100 is
  // v or less.
  Num bonus_extra_yield(const Num& t, const std::string& tag, const Num& temp);
  // Coins from the camp tags of the task's land for its owner.
  void bonus_camp_gold(const Num& t);
  // Counts amount tempamount of item tempm towards its achievement.
  void achievements(const Num& z, const std::string& tempm, const Num& tempamount);

  // --- Land affairs that the menus call -------------------------------------------------------
  // How many stories the stages reached have unlocked; at least 1.
  int stories_unlocked() const;
  // Moves the board to the player's land of that name, or says the player owns none.
  void travel_to(const std::string& name);
  // Hands the job of row r over when it is one of SPECIAL_JOB_ENTRIES (1), else 0.
  int special_job_entry(const Num& r);
  // Asks for the name of a land to settle.
  void settle_menu();
  // Opens the destination lands of a supply cart (menu 18), or says there are none.
  void cart_land_menu();
  // Sends units of an item from the land shown to the player's land named dest.
  void cart_send(const std::string& dest, const std::string& code, const Num& units);
  // A raid on a rival land with the raid job of row r.
  void attack_request(const Num& r);
  // Coins given to the kingdom: player 1's score rises (the caller takes the coins).
  void donate_score(const Num& coins);
  // Units of a food eaten on the land shown, worth value energy each before the memory of
  // recent meals lowers it.
  void eat_local(const std::string& code, const Num& units, const Num& value);
  // Buys one unit of an item for the land shown from the cheapest listing at most price.
  void buy_local(const std::string& code, const Num& price);

  // --- Growth and idle workers ----------------------------------------------------------------
  void plotgrowth_server(const Num& t, const Num& temptime = 1);
  void tick_growth();
  void recompute_popfree(const Num& t);

 protected:
  Game& self();
  const Game& self() const;

 private:
  // Which members exist: each group is made once, whole, and never replaced.
  bool taskvars_made_ = false;
  bool saleplot_made_ = false;
  bool plotbonus_made_ = false;
  bool quest_made_ = false;
  bool market_flag_made_ = false;
  bool lastfood_made_ = false;
  bool achievement2_made_ = false;
  bool playseconds_made_ = false;
  bool autosavetick_made_ = false;
};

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
#include "retrokit/value.h"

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

  // The most lands the land tables hold.
  std::int64_t _most_plots() const;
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

  // --- Special jobs: their tasks carry arguments in taskvar1 to taskvar3 ----------------------
  // Starts job tempjob on land t with its arguments; returns the task slot, or 0 when the land
  // has no food energy left or no slot is free (nothing is said).
  int _takejob_var(const Num& t, const Num& tempjob, const Num& tempa, const Num& tempb,
                   const Num& tempc, const Num& tempvar1 = 0, const Num& tempvar2 = 0,
                   const std::string& tempvar3 = "");
  // The row of the job of that exact name, 0 when there is none.
  Num _find_job(const std::string& name);
  // The bracket string without its first group; "" when it holds no "]".
  static std::string _advance_bracket(const std::string& tempm);
  // Starts a settlement named name on the cell given of the land shown, or says why not.
  void settle_request(const std::string& name, const Num& a, const Num& b, const Num& c);
  // Running settle tasks: all of them, or those founding a land of that name (any letter case).
  int _running_settlements(const std::string& name = "");

  // --- The market -----------------------------------------------------------------------------
  void seed_market();
  // Appends a sale row and returns its number; 0 when the sale tables are full (nothing made).
  Num _append_sale(const std::string& code, const Num& price, const Num& units, const Num& land);
  // Rebuilds the market view from the live listings.
  void sortmarket();
  // Drops every rival's listing, so that none outlives the game whose land it names.
  void clear_rival_sales();

  // --- Raids ----------------------------------------------------------------------------------
  // A raid of unit type temptype from land t2 reaching land t, resolved and told to both sides.
  void attackland(const Num& t, const Num& t2, const Num& temptype);
  // A raid message: said when owner is the player, logged in the review whoever it is.
  void _atk_say(const Num& owner, const std::string& msg);

  // --- Land affairs used by the land records ------------------------------------------------
  // Raises the stage as play time passes, never lowering it, and plays the story it brings.
  void update_stage();
  // The story of a stage just reached, waited out, then the music of the cursor's layer.
  void stage_show();
  // The play time at which a stage begins, for a saved game that holds no play time.
  static Num stage_seed_seconds(const Num& stage);
  // Draws one quest job for a player: not one of the player's three, and open at this stage.
  std::string newquest(const Num& z);
  // Fills the player's three quest slots afresh.
  void assign_new_quests(const Num& player = 1);
  // Says player 1's score and place among the named players.
  void show_score();
  // n followed by its ordinal ending: 1st, 2nd, 3rd, 4th, 11th, 21st.
  static std::string _ordinal(std::int64_t n);
  // Opens the list of the player's lands (menu 9); with a single land only says so.
  void travel_menu();
  // Says "Marketplace" and opens the market (menu 17) on its view rows.
  void mall_open();

  // --- Land affairs that finishing a task hands over to ----------------------------------------
  // Ends raid task slot t and returns the text spoken for it.
  std::string attack_complete(const Num& t);
  // Ends cart task slot t: delivers its goods, brings its worker home, returns the report.
  std::string cart_complete(const Num& t);
  // Ends settling task slot t with a new land for the task's owner; returns the land, or 0
  // when the land tables hold no further land.
  Num settle_complete(const Num& t);
  // A quest reward tempm gained on land t: new quests for its owner and a bonus tag for t.
  void quest_additem(const Num& t, const std::string& tempm, const Num& temp);
  // Adds the bonus tag to land t at value first, or raises its value on the grid of step by
  // first.
  void _bump(const Num& t, const std::string& tag, int step, int first);
  // temp raised by one for each tag + v + "]" of the task's land whose roll from 1 to 100 is
  // v or less.
  Num bonus_extra_yield(const Num& t, const std::string& tag, const Num& temp);
  // Coins from the camp tags of the task's land for its owner.
  void bonus_camp_gold(const Num& t);
  // Counts amount tempamount of item tempm towards its achievement and announces a new level.
  // z, the owner of the task's land, makes no difference: the achievements are one set.
  void achievements(const Num& z, const std::string& tempm, const Num& tempamount);
  // The achievement number of an item code (its place in _ACH_ITEMS from 1), 0 for none.
  static int _achievement_index(const std::string& name);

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
  // Sends amount units of an item from the land shown to the player's land of that name
  // (one leading "!" dropped); true when the cart left, else the refusal has been said.
  bool cart_send(const std::string& targetname, const std::string& itemtype, const Num& amount);
  // A raid on a rival land with the raid job of row r.
  void attack_request(const Num& r);
  // Coins given to the kingdom: player 1's score rises (the caller takes the coins). The
  // amount may be a number or its text.
  void donate_score(const retrokit::Value& coins);
  // Units of a food eaten on the land shown, worth value energy each before the food memory of
  // the land's owner lowers it.
  void eat_local(const std::string& code, const Num& units, const Num& value);
  // Buys one unit of an item for the land shown from a listing at most price, paying price.
  void buy_local(const std::string& code, const Num& price);

  // --- The food memory, one for each player over all its lands --------------------------------
  // Notes units of a food eaten by a player and returns the slot that holds its count: the
  // first slot, in order, that is free or holds the food; 0 when all 30 hold other foods and
  // nothing was noted. Rivals and the player share this memory.
  int _remember_food(const Num& player, const std::string& code, const Num& units);
  // What one unit of a food of base value is worth once eaten units of it have been eaten
  // before: 1 less for every 10, never below 1.
  static Num _food_worth(const Num& base_value, const Num& eaten);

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

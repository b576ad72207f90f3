#pragma once
// The constant tables that steer every rival, read only by the rivals' own code: the presets
// of tuning values, the rival modes of a new game, the names rivals are given, the food
// values, the market's reference prices, the building kinds and the opening book.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "retrokit/num.h"
#include "rosterlist/names.h"

// One preset of tuning values. Whole values are int and reals double, so each keeps its kind.
struct RivalPreset {
  int think_interval;  // ticks between two turns
  int busy_target;     // rival tasks it aims to have running
  double waste;        // chance that a turn is lost
  // Weights of the job score.
  double w_food, w_pop, w_tool, w_mine, w_build, w_coin, w_farm;
  int pop_cap;         // workers it seeks up to
  int plots_cap;       // lands it settles up to
  int bld_cap;         // buildings its projects add up to
  double aggression;   // above 0 it raids; the pause after a raid is 10800 / aggression
  int donate_every;    // ticks between donations; 0 never
  double shop_chance;  // per turn: buying from the player's store
  double list_chance;  // per turn: listing surplus at the market
};

namespace rivaltables {

// Preset names in table order, each with its preset.
extern const std::array<std::pair<std::string_view, RivalPreset>, 3> PRESETS;
// The preset of that exact name (case and blanks count), or none.
const RivalPreset* find_preset(std::string_view name);

// The presets of a new game's rivals by rival mode 0 to RIVALMODE_MAX, in creation order.
extern const std::array<std::vector<std::string_view>, 5> RIVALMODES;
extern const std::array<std::string_view, 5> RIVALMODE_NAMES;
constexpr int RIVALMODE_MAX = 4;
// The presets of a mode; none for a mode the table does not hold.
const std::vector<std::string_view>& rivalmode_presets(const retrokit::Num& mode);

// The given names rivals are drawn from.
inline const std::array<std::string_view, 1000>& RIVAL_NAMES = ALL_NAMES;

// Food codes with the energy one unit gives; the order breaks ties.
extern const std::array<std::pair<std::string_view, int>, 21> FOODS;
// Reference prices, the same rows as the market's own listings.
extern const std::array<std::pair<std::string_view, int>, 17> MARKET_PRICES;
std::optional<int> market_price(std::string_view code);
// Surface tile kinds that count as buildings (the storehouse, 30, does not).
extern const std::array<int, 20> BUILDING_TILES;
bool is_building_tile(const retrokit::Num& kind);
// The jobs a goal names: a new worker for the land, and a new land.
inline const char* const BUY_WORKER_JOB = "Buy a new human worker";
inline const char* const SETTLE_JOB = "Settle a new plot of land";
// The jobs every new rival works through before it plans for itself.
extern const std::array<std::string_view, 20> OPENING_BOOK;

}  // namespace rivaltables

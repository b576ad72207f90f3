// The rivals' fixed tables besides the presets: rival modes, foods, reference prices,
// building kinds, the opening book, and the two tables the rivals' planner reads from the
// game object.
#include "rivalmind/rival_tables.h"

#include "game/game.h"
#include "retrokit/numbers.h"

namespace rivaltables {

const std::array<std::vector<std::string_view>, 5> RIVALMODES = {{
    {},
    {"casual"},
    {"regular", "casual"},
    {"dedicated", "regular", "casual"},
    {"dedicated", "regular", "regular", "casual", "casual"},
}};

const std::array<std::string_view, 5> RIVALMODE_NAMES = {
    "No rival settlers",
    "One easygoing rival settler",
    "Two rival settlers",
    "Three rival settlers, one of them serious",
    "A busy season: five rival settlers",
};

const std::vector<std::string_view>& rivalmode_presets(const retrokit::Num& mode) {
  static const std::vector<std::string_view> none;
  for (std::size_t m = 0; m < RIVALMODES.size(); ++m) {
    if (mode == static_cast<std::int64_t>(m)) return RIVALMODES[m];
  }
  return none;
}

const std::array<std::pair<std::string_view, int>, 21> FOODS = {{
    {"OLIVES", 6},     {"GRAPES", 8},    {"APPLE", 9},     {"MUSHROOM", 9}, {"C.CORN", 10},
    {"C.FISH", 10},    {"B.POTATO", 10}, {"C.MUTTON", 10}, {"C.EGG", 10},   {"MILK", 15},
    {"C.CHICKEN", 20}, {"C.STEAK", 20},  {"HONEY", 20},    {"BACON", 20},   {"BREAD", 30},
    {"F.FISH", 35},    {"CHEESE", 35},   {"CAKE", 40},     {"BEER", 40},    {"STEW", 45},
    {"WINE", 45},
}};

const std::array<std::pair<std::string_view, int>, 17> MARKET_PRICES = {{
    {"APPLE", 500},
    {"POTATO", 300},
    {"CORN", 300},
    {"WHEAT", 500},
    {"C.SEED", 1000},
    {"H.SEED", 1000},
    {"OLIVES", 500},
    {"BARLEY", 500},
    {"GRAPES", 500},
    {"BEET", 500},
    {"FLOWERS", 500},
    {"EGG", 500},
    {"CALF", 2000},
    {"HORSE", 2000},
    {"LAMB", 2000},
    {"PIGLET", 2000},
    {"MUSHROOM", 300},
}};

std::optional<int> market_price(std::string_view code) {
  for (const auto& [key, price] : MARKET_PRICES) {
    if (key == code) return price;
  }
  return std::nullopt;
}

const std::array<int, 20> BUILDING_TILES = {31, 32, 33, 34, 35, 36, 37, 38, 39, 40,
                                            41, 42, 43, 44, 45, 46, 47, 48, 49, 50};

bool is_building_tile(const retrokit::Num& kind) {
  // Rivals count buildings over every cell of their lands, so whole kinds are looked up.
  static const std::array<bool, 64> whole_kinds = [] {
    std::array<bool, 64> kinds{};
    for (int k : BUILDING_TILES) kinds[static_cast<std::size_t>(k)] = true;
    return kinds;
  }();
  if (kind.is_whole()) {
    const std::int64_t k = kind.raw_int();
    return k >= 0 && k < 64 && whole_kinds[static_cast<std::size_t>(k)];
  }
  for (int k : BUILDING_TILES) {
    if (kind == k) return true;
  }
  return false;
}

const std::array<std::string_view, 20> OPENING_BOOK = {
    "Collect tall grass",
    "Collect tall grass",
    "Collect tall grass",
    "Collect tall grass",
    "Collect tall grass",
    "Collect tall grass",
    "Braid twine",
    "Braid twine",
    "Collect sticks",
    "Collect sticks",
    "Collect rocks",
    "Collect rocks",
    "Build a stone hoe",
    "Weave straw basket",
    "Till the ground",
    "Till the ground",
    "Build a stone hammer",
    "Collect sticks",
    "Fashion a wooden shovel",
    "Till the ground",
};

}  // namespace rivaltables

// Building projects in the order a rival takes them up: chicken coop, workshop, mine
// entrance, windmill, smeltery, store, barracks, guard tower, bakery, stable, textile mill,
// tavern, church.
const std::array<int, 13> AIMixin::PROJECT_LADDER = {9,  33, 5,  34, 36, 32, 41,
                                                     43, 35, 42, 38, 40, 39};

// Items whose pursuit counts as mining.
const std::array<const char*, 19> AIMixin::MINING_ITEMS = {
    "C.ORE",     "T.ORE", "I.ORE", "S.ORE",   "G.DUST", "COAL",    "STONE",
    "LIMESTONE", "SALT",  "RUBY",  "EMERALD", "TOPAZ",  "SAPHIRE", "DIAMOND",
    "COPPER",    "TIN",   "IRON",  "SILVER",  "GOLD"};

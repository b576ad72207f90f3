#include "landholds/plots_mixin.h"

const char* const PlotsMixin::DEFAULT_PLOT_NAME = "Homestead";

const std::array<const char*, 2> PlotsMixin::SPECIAL_JOB_ENTRIES = {"Send supplies to another land",
                                                                    "Settle a new plot of land"};

// Raid jobs and the unit each sends: 1 pikeman, 2 knight, 4 saboteur.
const std::map<std::string, int> PlotsMixin::ATTACK_JOBS = {
    {"Send a pikeman to rob your rivals", 1},
    {"Send a knight to rob your rivals", 2},
    {"Send a saboteur to attack one of your rivals", 4},
};

// Item codes that carry an achievement; position + 1 is the achievement number. The first 136
// stand in character-code order; "FUR" was added last and stays last so no number moves.
const std::vector<std::string> PlotsMixin::_ACH_ITEMS = {
    "APPLE",     "ARMOR",    "ARROWS",   "AXE",      "B.POTATO",  "BACON",   "BARLEY", "BARREL",
    "BARREL.R",  "BASKET",   "BEER",     "BEET",     "BOAT",      "BOIL",    "BOOK",   "BOW",
    "BREAD",     "BRICK",    "BRONZE",   "BUCKET",   "C.CHICKEN", "C.CORN",  "C.EGG",  "C.FISH",
    "C.MUTTON",  "C.ORE",    "C.SEED",   "C.STEAK",  "CAKE",      "CALCIUM", "CALF",   "CANDLE",
    "CART",      "CHEESE",   "CLAY",     "CLAYPOT",  "CLOTH",     "COAL",    "COIN",   "COPPER",
    "CORN",      "COTTON",   "DIAMOND",  "DRESS",    "EGG",       "EMERALD", "ENERGY", "F.FISH",
    "FEATHER",   "FIREWOOD", "FISHPOLE", "FLOUR",    "FLOWERS",   "FOSSIL",  "G.DUST", "GEAR",
    "GLASS",     "GOLD",     "GRAPES",   "GREASE",   "GROW",      "H.SEED",  "HEMP",   "HIDE",
    "HONEY",     "HORSE",    "I.ORE",    "IRON",     "KNIGHT",    "L.ARMOR", "LAMB",   "LEATHER",
    "LIMESTONE", "LOG",      "LOSTPOP",  "LUMBER",   "MANURE",    "MAXPOP",  "MILK",   "MUSHROOM",
    "MYCELIUM",  "NET",      "OIL",      "OLIVES",   "P.WHEEL",   "PAN",     "PAPER",  "PICKAXE",
    "PIGLET",    "PIKE",     "PIKEMAN",  "PLOT",     "PLOW",      "POT",     "POTATO", "PULP",
    "R.CHICKEN", "R.FISH",   "R.PORK",   "R.STEAK",  "REVEAL",    "ROBE",    "ROCK",   "ROPE",
    "RUBY",      "S.AXE",    "S.HAMMER", "S.HOE",    "S.KNIFE",   "S.ORE",   "SALT",   "SAND",
    "SAPHIRE",   "SAW",      "SCORE",    "SHINGLES", "SILVER",    "SLAVE",   "ST.SAW", "ST.SHOVEL",
    "STEEL",     "STEW",     "STICK",    "STRAW",    "SUGAR",     "SUIT",    "SWORD",  "T.ORE",
    "TIN",       "TOPAZ",    "TWINE",    "W.SHOVEL", "WAX",       "WHEAT",   "WINE",   "WOOL",
    "FUR",
};

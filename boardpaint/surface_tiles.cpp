// The surface tile table: 77 rows in the order they are tested, land and livestock, crops
// and buildings interleaved by tile code. No code passes two rows.
#include <array>

#include "boardpaint/tile_looks.h"
#include "retrokit/numbers.h"

namespace {

enum class Test {
  EXACT,  // the code itself equals the row's code (10 and 10.0 alike; 10.1 only as 10.1)
  KIND,   // the code rounded down equals the row's kind
};

struct SurfaceRow {
  Test test;
  double code;
  TileLook look;
};

constexpr KoColor GRASS(80, 220, 80), FARM(80, 80, 50), DUSK(50, 50, 70), COTTON(200, 200, 200),
    HEMP(150, 250, 150), WHEAT(250, 250, 100), POTATO(120, 100, 80), CORN(220, 220, 0),
    PIG(200, 120, 120), BUILDING(200, 180, 100), DEFENCE(255, 140, 90), WALLS(155, 100, 100);

constexpr Test E = Test::EXACT;
constexpr Test K = Test::KIND;

const std::array<SurfaceRow, 77> SURFACE_TILES = {{
    // Open land, wild land and livestock.
    {E, 0, {GRASS, "Grass", {0, 0}}},
    {E, 0.1, {GRASS, "Tall grass", {1, 0}}},
    {K, 1, {{30, 30, 240}, "Water", {2, 0}}},
    {K, 2, {{20, 150, 20}, "Trees", {3, 0}}},
    {K, 3, {{50, 50, 50}, "Stone", {4, 0}}},
    {E, 4, {{120, 50, 20}, "Apple tree", {5, 0}}},
    {E, 4.1, {{120, 50, 20}, "Apple tree", {0, 1}}},
    {K, 5, {{20, 20, 20}, "Mine", {1, 1}}},
    {K, 6, {FARM, "Farmland", {2, 1}}},
    {K, 7, {{180, 180, 0}, "Beehive", {3, 1}}},
    {K, 8, {FARM, "Cow", {4, 1}}},
    {K, 9, {FARM, "Coop", {5, 1}}},
    // Crops: planted, two stages of growth, mature.
    {E, 10, {COTTON, "Cotton", {0, 2}}},
    {E, 10.1, {COTTON, "Cotton", {0, 3}}},
    {E, 10.2, {COTTON, "Cotton", {1, 3}}},
    {E, 10.3, {COTTON, "Cotton", {2, 3}}},
    {E, 11, {HEMP, "Hemp", {0, 2}}},
    {E, 11.1, {HEMP, "Hemp", {3, 3}}},
    {E, 11.2, {HEMP, "Hemp", {4, 3}}},
    {E, 11.3, {HEMP, "Hemp", {5, 3}}},
    {K, 12, {DUSK, "Sheep", {2, 2}}},
    {K, 13, {{80, 30, 20}, "Wasteland", {3, 2}}},
    {E, 14, {DUSK, "Olive trees", {0, 2}}},
    {E, 14.1, {DUSK, "Olive trees", {0, 7}}},
    {E, 14.2, {DUSK, "Olive trees", {1, 7}}},
    {E, 14.3, {DUSK, "Olive trees", {2, 7}}},
    {K, 15, {{180, 20, 20}, "Goblins", {4, 2}}},
    {E, 16, {DUSK, "Barley", {0, 2}}},
    {E, 16.1, {DUSK, "Barley", {0, 4}}},
    {E, 16.2, {DUSK, "Barley", {1, 4}}},
    {E, 16.3, {DUSK, "Barley", {2, 4}}},
    {E, 17, {DUSK, "Grapes", {1, 2}}},
    {E, 17.1, {DUSK, "Grapes", {3, 4}}},
    {E, 17.2, {DUSK, "Grapes", {4, 4}}},
    {E, 17.3, {DUSK, "Grapes", {5, 4}}},
    {E, 18, {DUSK, "Beets", {0, 2}}},
    {E, 18.1, {DUSK, "Beets", {0, 5}}},
    {E, 18.2, {DUSK, "Beets", {1, 5}}},
    {E, 18.3, {DUSK, "Beets", {2, 5}}},
    {E, 19, {WHEAT, "Wheat", {0, 2}}},
    {E, 19.1, {WHEAT, "Wheat", {3, 5}}},
    {E, 19.2, {WHEAT, "Wheat", {4, 5}}},
    {E, 19.3, {WHEAT, "Wheat", {5, 5}}},
    {E, 20, {POTATO, "Potatoes", {0, 2}}},
    {E, 20.1, {POTATO, "Potatoes", {0, 6}}},
    {E, 20.2, {POTATO, "Potatoes", {1, 6}}},
    {E, 20.3, {POTATO, "Potatoes", {2, 6}}},
    {E, 21, {CORN, "Corn", {0, 2}}},
    {E, 21.1, {CORN, "Corn", {3, 6}}},
    {E, 21.2, {CORN, "Corn", {4, 6}}},
    {E, 21.3, {CORN, "Corn", {5, 6}}},
    // More land and the pig, whose three stages look alike.
    {E, 22, {{160, 160, 50}, "Sand", {0, 8}}},
    {E, 23, {{100, 100, 50}, "Swamp", {1, 8}}},
    {E, 24, {PIG, "Pig", {2, 8}}},
    {E, 24.1, {PIG, "Pig", {2, 8}}},
    {E, 24.2, {PIG, "Pig", {2, 8}}},
    // Buildings; the defences a raid meets stand out in colour.
    {K, 30, {BUILDING, "Storehouse", {0, 10}}},
    {K, 31, {BUILDING, "House", {1, 10}}},
    {K, 32, {BUILDING, "Store", {2, 10}}},
    {K, 33, {BUILDING, "Workshop", {3, 10}}},
    {K, 34, {BUILDING, "Mill", {4, 10}}},
    {K, 35, {BUILDING, "Bakery", {5, 10}}},
    {K, 36, {BUILDING, "Smeltery", {0, 11}}},
    {K, 37, {BUILDING, "Forge", {1, 11}}},
    {K, 38, {BUILDING, "Textile", {2, 11}}},
    {K, 39, {BUILDING, "Church", {3, 11}}},
    {K, 40, {BUILDING, "Tavern", {4, 11}}},
    {K, 41, {BUILDING, "Barracks", {5, 11}}},
    {K, 42, {BUILDING, "Stable", {0, 12}}},
    {K, 43, {DEFENCE, "Guard tower", {1, 12}}},
    {K, 44, {WALLS, "Walls", {2, 12}}},
    {K, 45, {BUILDING, "Factory", {3, 12}}},
    {K, 46, {DEFENCE, "Castle", {4, 12}}},
    {K, 47, {BUILDING, "City", {5, 12}}},
    {K, 48, {BUILDING, "Tudor house", {0, 9}}},
    {K, 49, {DEFENCE, "Pike camp", {1, 9}}},
    {K, 50, {DEFENCE, "Knight camp", {2, 9}}},
}};

}  // namespace

const TileLook* surface_look(const retrokit::Num& code) {
  const double exact = code.dbl();
  const double kind = retrokit::vint(code).dbl();
  // Every row is tested; were two to match, the later one would decide.
  const TileLook* found = nullptr;
  for (const SurfaceRow& row : SURFACE_TILES) {
    if ((row.test == Test::EXACT ? exact : kind) == row.code) found = &row.look;
  }
  return found;
}

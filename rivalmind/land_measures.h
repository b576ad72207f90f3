#pragma once
// What a rival measures on one of its lands when it sets its goals: the kinds of its cells,
// its tilled ground and fields, the food energy its store holds, and whether it needs coins.
#include "retrokit/num.h"
#include "retrokit/numbers.h"

class Game;

namespace rivalland {

// The kind of a cell: its code without the tenths of a stage or variant.
inline retrokit::Num tile_kind(const retrokit::Num& code) {
  return code.is_whole() ? code : retrokit::vint(code);
}

struct FieldCount {
  int tilled = 0;  // farmland, 6 to one decimal place
  int fields = 0;  // farmland and the crops from olives (14) up to corn (21), in every stage
};
FieldCount count_fields(const Game& g, const retrokit::Num& plot);

// The energy of every food the land stores, before any decay.
retrokit::Num food_stock(Game& g, const retrokit::Num& plot);

// Whether a rival seeks coins on a land: below 600 once it has 6 workers, else below 200, and
// only while the land has the energy to earn them.
bool wants_coins(const retrokit::Num& workers, const retrokit::Num& coins,
                 const retrokit::Num& energy);

}  // namespace rivalland

#pragma once
// The three units a raid can send, by unit type: what each is called, how many cells of the
// raided land it visits, what its home loses when it dies, what a castle that captures it
// gains, and what the raided owner is told it came to do.
#include <array>

namespace raidunits {

struct Unit {
  int type;
  const char* name;  // as the reports say it; the orders say it in lower case
  int probes;
  std::array<const char*, 2> lost;      // items of the home land, one each; nullptr: none
  std::array<const char*, 2> captured;  // items the castle's land gains, one each
  const char* verb;
};

inline constexpr Unit UNITS[] = {
    {1, "Pikeman", 10, {"PIKEMAN", nullptr}, {"L.ARMOR", "PIKE"}, "steal from your land"},
    {2, "Knight", 15, {"KNIGHT", nullptr}, {"ARMOR", "SWORD"}, "steal from your land"},
    {4, "Saboteur", 4, {"HORSE", "PLOW"}, {"HORSE", "PLOW"}, "damage your land"},
};

// The unit of a type; nullptr for a type no unit has.
inline const Unit* unit_of(long long type) {
  for (const Unit& u : UNITS) {
    if (u.type == type) return &u;
  }
  return nullptr;
}

}  // namespace raidunits

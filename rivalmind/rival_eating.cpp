// A rival eating: on each of its lands below 60 energy, one bite (at most 5 units) of the
// cheapest food the land stores. A rival has one memory of what it has eaten, shared with the
// player's eating, and every unit of a bite is worth its food's value less 1 for every 10
// units of that food the rival has eaten, this bite included.
#include <algorithm>
#include <utility>
#include <vector>

#include "game/game.h"

namespace {

using retrokit::Num;

// A land at this energy or more does not eat.
constexpr int kFedEnergy = 60;
constexpr int kBite = 5;

// The foods by value, cheapest first, the table's order kept among equals.
std::vector<std::pair<std::string, int>> foods_cheapest_first() {
  std::vector<std::pair<std::string, int>> foods(rivaltables::FOODS.begin(),
                                                 rivaltables::FOODS.end());
  std::stable_sort(foods.begin(), foods.end(),
                   [](const auto& x, const auto& y) { return x.second < y.second; });
  return foods;
}

}  // namespace

void AIMixin::_ai_eat_if_hungry(Rival& r, RivalRandom& /*rng*/) {
  static const std::vector<std::pair<std::string, int>> foods = foods_cheapest_first();
  Game& g = self();
  for (const Num& land : _ai_plots(r)) {
    if (g.energy[land] >= kFedEnergy) continue;
    for (const auto& [code, value] : foods) {
      const Num n = g.hasitem(land, code);
      if (n <= 0) continue;
      const Num bite = n > kBite ? Num(kBite) : n;
      const int slot = g._remember_food(r.pid, code, bite);
      // With every slot of the memory taken by other foods, the bite is worth its full value.
      const Num eaten = slot == 0 ? Num(0) : g.lastfood2[r.pid][slot];
      const Num worth = PlotsMixin::_food_worth(value, eaten);
      g.additem(land, code, -bite);
      g.energy[land] += worth * bite;
      break;
    }
  }
}

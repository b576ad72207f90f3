// Small rules of a rival's turn: buying cheap food for a land that runs short of energy, a
// unit for the last coins of a starving land that cannot pay for one, and the number of tasks
// the rival keeps running, halved while its first land is hungry.
#include <array>

#include "game/game.h"
#include "retrokit/numbers.h"
#include "rivalmind/land_measures.h"

namespace {

using retrokit::Num;

// Tried in this order, each at its reference price, while the coins last.
const std::array<const char*, 4> kEmergencyFoods = {"MUSHROOM", "APPLE", "OLIVES", "GRAPES"};
constexpr int kMostUnits = 5;
// A land at this energy or more buys nothing.
constexpr int kFedEnergy = 60;
// Below this energy a land works for food alone (the job choice's starving land).
constexpr int kStarvingEnergy = 12;
// Below this energy a rival keeps fewer tasks running, but at least kLeastBusy.
constexpr int kHungryEnergy = 25;
constexpr int kLeastBusy = 2;

}  // namespace

void AIMixin::_ai_buy_food_emergency(Rival& r, const Num& plot) {
  Game& g = self();
  int bought = 0;
  for (const char* food : kEmergencyFoods) {
    const Num price = rivaltables::market_price(food).value_or(0);
    // Paid to nobody: the food comes from the kingdom's stores.
    while (price != 0 && g.gold[r.pid] >= price && bought < kMostUnits &&
           g.energy[plot] < kFedEnergy) {
      g.gold[r.pid] -= price;
      g.additem(plot, food, 1);
      _ai_forget_land_goods();
      ++bought;
    }
    if (bought == kMostUnits) return;
  }
}

// A starving land works for food alone, and the way to food often starts with a job that
// brings none; with no food in store and a rival that cannot pay for a unit it would wait for
// good. It gets one unit of the first food for all the coins the rival has left, once a turn,
// so no rival owes and the gift stays small.
void AIMixin::_ai_buy_last_food(Rival& r, const Num& plot) {
  Game& g = self();
  if (!(g.energy[plot] < kStarvingEnergy)) return;
  if (rivalland::food_stock(g, plot) > 0) return;
  const char* food = kEmergencyFoods.front();
  const Num price = rivaltables::market_price(food).value_or(0);
  if (g.gold[r.pid] >= price) return;
  g.gold[r.pid] = g.gold[r.pid] > 0 ? Num(0) : g.gold[r.pid];
  g.additem(plot, food, 1);
  _ai_forget_land_goods();
}

retrokit::Num AIMixin::_ai_busy_target(const Rival& /*r*/, const Num& plot,
                                       const RivalPreset& p) const {
  if (self().energy[plot] < kHungryEnergy) {
    const Num halved = retrokit::floordiv(p.busy_target, 2);
    return halved > kLeastBusy ? halved : Num(kLeastBusy);
  }
  return p.busy_target;
}

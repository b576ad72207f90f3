// The food memory: how much of each food a player has eaten, over all its lands, and what a
// unit is worth after that. The player's eating and the rivals' eating both go through here.
#include <algorithm>

#include "game/game.h"
#include "retrokit/numbers.h"

namespace {

constexpr int FOOD_SLOTS = 30;

}  // namespace

// Slots fill from 1 upward and are never freed, so each food stands in one slot at most.
int PlotsMixin::_remember_food(const Num& player, const std::string& code, const Num& units) {
  _ensure_plot_arrays();
  retrokit::TextTable& foods = lastfood[player];
  retrokit::NumTable& eaten = lastfood2[player];
  for (int slot = 1; slot <= FOOD_SLOTS; ++slot) {
    if (foods[slot].empty()) {
      foods[slot] = code;
      eaten[slot] = units;
      return slot;
    }
    if (foods[slot] == code) {
      eaten[slot] += units;
      return slot;
    }
  }
  return 0;
}

retrokit::Num PlotsMixin::_food_worth(const Num& base_value, const Num& eaten) {
  return std::max(base_value - retrokit::vint(eaten / Num(10)), Num(1));
}

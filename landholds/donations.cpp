// Coins donated to the kingdom's treasury: 744 points whatever the gift, except the three big
// gifts the standings offer, which earn their hundreds' worth and a little more.
#include <array>

#include "game/game.h"
#include "retrokit/numbers.h"
#include "retrokit/text.h"

namespace {

constexpr int POINTS_PER_HUNDRED = 744;

struct BigGift {
  int coins;
  int points;
};
constexpr std::array<BigGift, 3> BIG_GIFTS = {{
    {500, 5 * POINTS_PER_HUNDRED + 3},
    {1500, 15 * POINTS_PER_HUNDRED + 15},
    {10000, 100 * POINTS_PER_HUNDRED + 15},
}};

}  // namespace

void PlotsMixin::donate_score(const retrokit::Value& coins) {
  _ensure_plot_arrays();
  Game& g = self();
  const Num n = retrokit::vint(coins);
  Num points = POINTS_PER_HUNDRED;
  for (const BigGift& gift : BIG_GIFTS) {
    if (n == gift.coins) points = gift.points;
  }
  g.score[1] += points;
  g.sayit(retrokit::cat("Your score has risen to ", g.score[1], "."));
}

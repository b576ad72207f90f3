// Achievements: units gained of each of 137 items are counted, and a level is reached each time
// the count passes 25, 50, 100, 200 and so on, doubling; every new level is announced.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "game/game.h"
#include "retrokit/numbers.h"
#include "retrokit/text.h"

namespace {

using retrokit::Num;

constexpr std::int64_t FIRST_THRESHOLD = 25;

// 25 doubled once for each level reached; none when that passes the largest count a table
// holds, so a level read from a saved game, however high, asks for a count never reached
// rather than overflowing. A level below 0 doubles no times.
std::optional<Num> threshold_after(const Num& level) {
  const std::int64_t doublings = std::max<std::int64_t>(retrokit::vint(level).whole_value(), 0);
  std::int64_t threshold = FIRST_THRESHOLD;
  for (std::int64_t i = 0; i < doublings; ++i) {
    if (threshold > std::numeric_limits<std::int64_t>::max() / 2) return std::nullopt;
    threshold *= 2;
  }
  return Num(threshold);
}

}  // namespace

int PlotsMixin::_achievement_index(const std::string& name) {
  const auto at = std::find(_ACH_ITEMS.begin(), _ACH_ITEMS.end(), name);
  return at == _ACH_ITEMS.end() ? 0 : static_cast<int>(at - _ACH_ITEMS.begin()) + 1;
}

// One level at most a call: a count that has passed several thresholds at once gains the rest
// one call at a time. A negative amount lowers the count, never the level.
void PlotsMixin::achievements(const Num&, const std::string& tempm, const Num& tempamount) {
  _ensure_plot_arrays();
  Game& g = self();
  const Num amount = retrokit::vint(tempamount);
  const int k = _achievement_index(tempm);
  if (k == 0) return;
  const std::optional<Num> threshold = threshold_after(g.achievement[k]);
  achievement2[k] = retrokit::vint(achievement2[k]) + amount;
  if (!threshold || achievement2[k] < *threshold) return;
  g.achievement[k] += 1;
  g.sayit(retrokit::cat("New Achievement: ", g.achievementname(k), "  ", *threshold, " ",
                        g.itemname(tempm, 2), " reached."));
}

// The player's score and place among every named player.
#include "game/game.h"
#include "retrokit/text.h"

namespace {

// 1st, 2nd, 3rd, 4th ... 11th, 12th, 13th ... 21st.
std::string ordinal(std::int64_t n) {
  const char* suffix = "th";
  if (n % 100 < 11 || n % 100 > 13) {
    if (n % 10 == 1) suffix = "st";
    if (n % 10 == 2) suffix = "nd";
    if (n % 10 == 3) suffix = "rd";
  }
  return std::to_string(n) + suffix;
}

}  // namespace

void PlotsMixin::show_score() {
  _ensure_plot_arrays();
  Game& g = self();
  const Num mine = g.score[1];
  std::int64_t place = 1;
  std::int64_t tied = 0;
  for (Num p = 2; p <= g.players; p += 1) {
    if (g.player[p].empty()) continue;
    if (g.score[p] > mine) place += 1;
    if (g.score[p] == mine) tied += 1;
  }
  std::string text =
      retrokit::cat("Your score is ", mine, ".  You are in ", ordinal(place), " place.");
  if (tied > 0) text += retrokit::cat("  Tied with ", tied, ".");
  g.sayit(text);
}

// The player's score and place among every named player, with how many stand level with it.
#include "game/game.h"
#include "retrokit/text.h"

std::string PlotsMixin::_ordinal(std::int64_t n) {
  const std::int64_t hundreds = retrokit::mod(Num(n), Num(100)).whole_value();
  const char* suffix = "th";
  if (hundreds < 10 || hundreds > 20) {
    switch (retrokit::mod(Num(n), Num(10)).whole_value()) {
      case 1:
        suffix = "st";
        break;
      case 2:
        suffix = "nd";
        break;
      case 3:
        suffix = "rd";
        break;
      default:
        break;
    }
  }
  return retrokit::cat(n, suffix);
}

// Only the count of rivals level with the player is told, not their names.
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
      retrokit::cat("Your score is ", mine, ".  You are in ", _ordinal(place), " place.");
  if (tied > 0) text += retrokit::cat("  Tied with ", tied, ".");
  g.sayit(text);
}

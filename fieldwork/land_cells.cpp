#include "game/game.h"
#include "landholds/draws.h"

namespace {

using retrokit::Num;

// Draws random cells, column first, until one fits. A board with no fitting cell gives (0, 0)
// before any draw, so the search cannot run for ever and every other search draws as before.
template <typename Fits>
std::pair<int, int> search_until_found(Game& g, Fits fits) {
  bool any = false;
  for (int x = 1; x <= 10 && !any; ++x) {
    for (int y = 1; y <= 10 && !any; ++y) any = fits(x, y);
  }
  if (!any) return {0, 0};
  for (;;) {
    const int x = landdraw::coordinate(g);
    const int y = landdraw::coordinate(g);
    if (fits(x, y)) return {x, y};
  }
}

}  // namespace

std::pair<int, int> SimMixin::findmegrass(const Num& t, const Num&, const Num&) {
  Game& g = self();
  const auto& board = g.tile[t];
  return search_until_found(g, [&](int x, int y) { return landdraw::kind(board[x][y]) == 0; });
}

std::pair<int, int> SimMixin::findmedirt(const Num& t, const Num&, const Num&) {
  Game& g = self();
  const auto& board = g.dirt[t];
  return search_until_found(g, [&](int x, int y) { return landdraw::kind(board[x][y]) == 1; });
}

void SimMixin::expose(const Num& t, const Num& tempa, const Num& tempb) {
  Game& g = self();
  if (tempa < 1 || tempa > 10) return;
  if (tempb < 1 || tempb > 10) return;
  // The player's fault 2 leaves one reveal in ten undone, on every land.
  if (g.fault[1] == 2 && landdraw::below(g, 10) + 1 == 1) return;
  Num& cell = g.dirt[t][tempa][tempb];
  if (cell < 0) cell = -cell;
}

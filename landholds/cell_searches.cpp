/*
 * Picks a random cell of a land's board that is grass, plain dirt, or grass with no building
 * beside it. The searches share one loop and differ in the board read and the test applied. {0, 0}
 * lies off the board and means none was found, so callers must check for it.
 */
#include "game/game.h"
#include "landholds/draws.h"

namespace {

// Every search tries up to 999 random cells, two draws each, column first; the 1000th pair is
// drawn but not tested.
template <typename Test>
PlotsMixin::Cell bounded_search(Game& g, Test fits) {
  for (int attempt = 1;; ++attempt) {
    const int x = landdraw::coordinate(g);
    const int y = landdraw::coordinate(g);
    if (attempt >= 1000) return {0, 0};
    if (fits(x, y)) return {x, y};
  }
}

bool is_building(const retrokit::Num& code) {
  return code >= 30 && code <= 50;
}

}  // namespace

PlotsMixin::Cell PlotsMixin::_findmegrass(const Num& t) {
  Game& g = self();
  const auto& board = g.tile[t];
  return bounded_search(g, [&](int x, int y) { return landdraw::kind(board[x][y]) == 0; });
}

PlotsMixin::Cell PlotsMixin::_findmedirt(const Num& t) {
  Game& g = self();
  const auto& board = g.dirt[t];
  return bounded_search(g, [&](int x, int y) { return landdraw::kind(board[x][y]) == 1; });
}

PlotsMixin::Cell PlotsMixin::findmegoblinspot(const Num& t) {
  Game& g = self();
  const auto& board = g.tile[t];
  return bounded_search(g, [&](int x, int y) {
    if (landdraw::kind(board[x][y]) != 0) return false;
    // At the edges this reads rows and columns 0 and 11, so the board needs a ring around its 10
    // by 10 cells.
    return !is_building(board[x - 1][y]) && !is_building(board[x + 1][y]) &&
           !is_building(board[x][y - 1]) && !is_building(board[x][y + 1]);
  });
}

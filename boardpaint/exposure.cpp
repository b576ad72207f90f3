// The exposure test: whether an underground cell lies at a passage, itself or beside it.
#include <string>

#include "boardpaint/tile_looks.h"
#include "game/game.h"
#include "retrokit/errors.h"
#include "retrokit/text.h"

retrokit::Num DrawMixin::isexposed(const retrokit::Num&, const retrokit::Num& z,
                                   const retrokit::Num& w) const {
  const Game& g = self();
  // Only the board's cells have all four neighbours on the board.
  if (z < 1 || z > 10 || w < 1 || w > 10) {
    throw retrokit::IndexError("no board cell at column " + retrokit::cstr_variant(z) + ", row " +
                               retrokit::cstr_variant(w));
  }
  const auto& board = g.dirt[g.selected];
  const bool passage = joins_tunnel(board[z - 1][w]) || joins_tunnel(board[z + 1][w]) ||
                       joins_tunnel(board[z][w - 1]) || joins_tunnel(board[z][w + 1]) ||
                       joins_tunnel(board[z][w]);
  return passage ? 1 : 0;
}

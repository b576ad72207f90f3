/*
 * Walks the key table from the top for each key press, running every row whose keys, mask and
 * state fit until one returns End.
 */
#include <algorithm>

#include "choicepanel/key_rows.h"
#include "game/game.h"

void MenuMixin::form_keydown(const retrokit::Num& keycode, const retrokit::Num& shift) {
  Game& g = self();
  const auto key = static_cast<int>(keycode.whole_value());
  const auto mask = static_cast<int>(shift.whole_value());
  for (const keys::KeyRow& row : keys::key_table()) {
    if (!row.keys.empty() && std::find(row.keys.begin(), row.keys.end(), key) == row.keys.end())
      continue;
    if (row.mask != keys::ANY_MASK && row.mask != mask) continue;
    // Tested at the row's turn, so state changed by an earlier GoOn row counts.
    if (row.when && !row.when(g, key)) continue;
    if (row.act(g, key, mask) == keys::After::End) return;
  }
}

// Type-to-search in list menus: letters narrow the shown rows (list7) to those whose spoken
// words hold the typed text, and Backspace brings every row back. The rows are always chosen
// afresh from the menu's full rows, so the search can only narrow as it grows.
#include <vector>

#include "choicepanel/key_rows.h"
#include "choicepanel/menu_blocks.h"
#include "game/game.h"
#include "retrokit/text.h"

namespace keys {

using retrokit::cat;
using retrokit::instr;
using retrokit::lcase;
using retrokit::val;

namespace {

constexpr int MARKET = 17;

// Every row of the open menu before any search: list2, except in the market, whose rows are
// the market view rows 1 to malls.
std::vector<std::string> full_rows(const Game& g) {
  std::vector<std::string> rows;
  if (g.cycletype == MARKET) {
    for (Num v = 1; v <= g.malls; v += 1) rows.push_back(cat(v));
  } else {
    for (std::int64_t i = 0; i < g.list2.listcount(); ++i) rows.push_back(g.list2.list(i));
  }
  return rows;
}

// The words a row is searched by: what the menu says for it.
std::string row_words(Game& g, const std::string& row) {
  const Num menu = g.cycletype;
  if (menu == 10 || menu == 11) return g.job[val(row)];
  // The goods lists name their rows by item code; the word is singular for a single one held.
  if (menu == 13 || menu == 14) {
    const Num held = g.amount[menublocks::item_row(g, g.selected, row)];
    return retrokit::plain_text(g.itemname(row, held));
  }
  if (menu == 15) {
    const std::int64_t comma = instr(row, ",");
    const Num x = val(retrokit::left(row, comma - 1));
    const Num y = val(retrokit::mid(row, comma + 1));
    if (x < 0 || x > 11 || y < 0 || y > 11) return row;
    return retrokit::plain_text(g.tiletype(g.selected, x, y, g.selectedc));
  }
  if (menu == MARKET) return retrokit::plain_text(g.itemname(g.mall[val(row)], 1));
  if (menu == 18) return g.land[val(row)];
  return row;
}

}  // namespace

// The letter keys give upper-case letters; the keypad digits and the function keys count as
// the lower-case letters their character codes stand for.
bool typed_letter_in_list(const Game& g, int keycode) {
  if (!list_menu_open(g, keycode)) return false;
  const std::string ch = lcase(retrokit::kochr(keycode));
  return ch.size() == 1 && ch[0] >= 'a' && ch[0] <= 'z';
}

After search_letter(Game& g, int keycode, int) {
  g.cyclesearch += retrokit::kochr(keycode);
  const std::string wanted = lcase(g.cyclesearch);
  g.list7.clear();
  for (const std::string& row : full_rows(g)) {
    if (instr(lcase(row_words(g, row)), wanted) > 0) g.list7.additem(row);
  }
  play(g, g.list7.listcount() > 0 ? "/sounds/Menu/SearchYes.wav" : "/sounds/Menu/SearchNo.wav");
  g.menus(-1, -1);
  return After::GoOn;
}

After clear_search(Game& g, int, int) {
  g.cyclesearch = "";
  g.list7.clear();
  for (const std::string& row : full_rows(g)) g.list7.additem(row);
  play(g, "/sounds/Menu/tock.wav");
  return After::GoOn;
}

}  // namespace keys

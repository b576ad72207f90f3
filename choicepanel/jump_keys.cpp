// Digits put the cursor on a column (or with Shift a row); the jump keys find the storehouse on
// the surface and the mine exit underground; with Shift they open the cheat box.
#include "choicepanel/key_rows.h"
#include "choicepanel/virtual_keys.h"
#include "game/game.h"
#include "retrokit/text.h"

namespace keys {

namespace {

constexpr int STOREHOUSE = 30;
constexpr int MINE_EXIT = 2;

const char* const CHEAT_PROMPT = "Enter cheatcode, or leave blank for the marketplace.";

// The nine cheat words. An item word hands out ten of its item on the shown land.
struct CheatWord {
  const char* word;
  const char* item;  // nullptr: 100 coins to the player
  const char* message;
};
const CheatWord CHEAT_WORDS[] = {
    {"TEBCD", nullptr, "100 coins given"},
    {"XYABK", "XYABK", "10 xyabk given"},
    {"CGDZON", "STICK", "10 cgdzon given"},
    {"FLDGG", "ROCK", "10 fldgg given"},
    {"YYDW", "YYDW", "10 yydw given"},
    {"HDWROK", "HDWROK", "10 hdwrok given"},
    {"EPV", "S.EPV", "10 stone axes given"},
    {"LYZNKT", "S.LYZNKT", "10 stone hammers given"},
    {"WGYJLY", "W.WGYJLY", "10 wooden shovels given"},
};

}  // namespace

// With Ctrl or Alt nothing moves and the cell is spoken again.
After digit_key(Game& g, int keycode, int shift) {
  const Num olda = g.selecteda;
  const Num oldb = g.selectedb;
  const int place = keycode == '0' ? 10 : keycode - '0';
  if (shift == MASK_NONE) g.selecteda = place;
  if (shift == MASK_SHIFT) g.selectedb = place;
  announce_cell(g, olda, oldb, 1);
  return After::End;
}

// When the land holds several, the last in column order wins; when it holds none, the
// cursor stays and its cell is spoken.
After jump_key(Game& g, int, int) {
  const Num olda = g.selecteda;
  const Num oldb = g.selectedb;
  const bool surface = g.selectedc == 1;
  if (surface || g.selectedc == 2) {
    for (int x = 1; x <= 10; ++x) {
      for (int y = 1; y <= 10; ++y) {
        const Num& code = surface ? g.tile[g.selected][x][y] : g.dirt[g.selected][x][y];
        if (code == (surface ? STOREHOUSE : MINE_EXIT)) {
          g.selecteda = x;
          g.selectedb = y;
        }
      }
    }
  }
  announce_cell(g, olda, oldb, -1);
  return After::End;
}

// The typed entry must be one of the words whole (in any case); anything else, the empty
// entry and Escape included, opens the market.
After cheat_box(Game& g, int, int) {
  if (g.sapi == 0) g.sayit(CHEAT_PROMPT, 1);
  const std::string entry = retrokit::ucase(g.inputbox(CHEAT_PROMPT, "Cheat"));
  bool matched = false;
  for (const CheatWord& cheat : CHEAT_WORDS) {
    if (entry != cheat.word) continue;
    matched = true;
    if (cheat.item) {
      g.additem(g.selected, cheat.item, 10);
    } else {
      g.gold[1] += 100;
    }
    g.sayit(cheat.message);
  }
  if (!matched) g.mall_open();
  return After::End;
}

After slash_key(Game& g, int, int shift) {
  if (shift == MASK_NONE) g.sayit("You can not chat yet.  You are not connected to the server.");
  return After::End;
}

}  // namespace keys

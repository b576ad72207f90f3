// The player's other lands as destinations of a supply cart; Shift+Enter picks one and hands
// over to the goods picker.
#include "choicepanel/menu_blocks.h"
#include "game/game.h"
#include "retrokit/text.h"

using retrokit::Num;

namespace menublocks {

void destinations_menu(Game& g, int key, int mask) {
  key = title_rewrite(g, key);
  if (key == KEY_ESCAPE) return back_to_board(g);
  if (!step_list(g, key, mask)) return;
  const Num r = retrokit::val(g.list7.list(g.cyclechoice - 1));
  const std::string row = g.land[r];
  if (key != KEY_ENTER) {
    // The row is "!" and the land's name; the mark is never heard.
    g.sayit(retrokit::cat(retrokit::right(row, retrokit::kolen(row) - 1),
                          ".  Press Enter to select this land to send supplies to."));
    return;
  }
  if (mask == 0) {
    g.sayit("Hold shift and press Enter to confirm selecting this destination.");
    return;
  }
  g.sayit("Choose what item type to send.");
  g.showitems(g.selected);
  g.cycletype = INVENTORY;
  g.cyclechoice = 0;
  g.cyclelast = DESTINATIONS;
  g.cyclesearch = "";
  g.selectedland = row;
}

}  // namespace menublocks

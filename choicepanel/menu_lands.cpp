// The lands of the game, the rivals' among them; Enter travels to one the player owns.
#include "choicepanel/menu_blocks.h"
#include "game/game.h"
#include "retrokit/text.h"

namespace menublocks {

void lands_menu(Game& g, int key, int mask) {
  key = title_rewrite(g, key);
  if (key == KEY_ESCAPE) return back_to_board(g);
  g.cycleme(key, mask, g.plots);
  const std::string name = g.plot[g.cyclechoice];
  if (key != KEY_ENTER) {
    g.sayit(retrokit::cat(name, ".  Press Enter to travel here."), 1);
    return;
  }
  g.sayit(retrokit::cat("Traveling to ", name, "."));
  g.travel_to(name);
  g.cycletype = 0;
  g.cyclechoice = 0;
  g.cyclelast = LANDS;
}

}  // namespace menublocks

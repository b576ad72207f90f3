// Beginning a new game from the perks and faults menu: the first land, the job catalogue and
// the rivals are set up, the introduction story plays, and the board gets the keys.
#include "choicepanel/menu_blocks.h"
#include "game/game.h"

namespace menublocks {

void begin_game(Game& g) {
  if (g.perk1[1] == 0 || g.perk2[1] == 0 || g.fault[1] == 0) {
    g.sayit("You must fill in both perks and the fault before starting.", 1);
    return;
  }
  g.cycletype = 0;
  g.cyclechoice = 0;
  g.plots = 0;
  g.selectedc = 1;
  g.stage = 1;
  g.laststage = 1;
  g.startusout();
  // A saved game loaded earlier in the run may have replaced the catalogue.
  g.jobslist();
  g.init_rivals(g.rivalmode);
  g.hold(2);
  g.newsong("/../menu/story1.mp3", 100);
  g.introsound = 265;
  g._wait_intro();
  g.sayit("Game has begun on a random plot of land.");
  g.newsong("surface.mp3");
  g.drawscreen();
}

}  // namespace menublocks

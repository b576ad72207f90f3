// The menu cursor: Up and Down step the highlighted entry, and it always lands within the
// menu, wrapping from one end to the other with its own cue.
#include "game/game.h"
#include "retrokit/text.h"

using retrokit::Num;

void MenuMixin::cycleme(const Num& keycode, const Num&, const Num& temp) {
  Game& g = self();
  if (keycode == 38) {
    g.cyclechoice -= 1;
    g.makesound(retrokit::cat(g.app, "/sounds/menu/arrowV.wav"));
  }
  if (keycode == 40) {
    g.cyclechoice += 1;
    g.makesound(retrokit::cat(g.app, "/sounds/menu/arrowV.wav"));
  }
  // 999 asks for the last entry whatever the count, so it is never stepped onto as such.
  if (g.cyclechoice == 999) {
    g.cyclechoice = temp;
    return;
  }
  if (g.cyclechoice <= 0) {
    g.cyclechoice = temp;
    g.makesound(retrokit::cat(g.app, "/sounds/menu/wrapV.wav"));
  }
  if (g.cyclechoice > temp) {
    g.cyclechoice = 1;
    g.makesound(retrokit::cat(g.app, "/sounds/menu/wrapV.wav"));
  }
}

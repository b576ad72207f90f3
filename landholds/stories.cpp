// The stories the stages reached have unlocked.
#include "game/game.h"
#include "retrokit/numbers.h"

int PlotsMixin::stories_unlocked() const {
  const Num reached = retrokit::vint(self().stage);
  int n = 0;
  for (int s : STORY_STAGE) {
    if (Num(s) <= reached) ++n;
  }
  return n > 0 ? n : 1;
}

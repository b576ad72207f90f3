// Raids carried out at once, as a rival's raid task ends.
//
// Least form: the raid's visits, the target's defences and the robbery are not built yet, so
// the unit comes to nothing; the land tables are made as a raid would make them.
#include "game/game.h"

void PlotsMixin::attackland(const Num&, const Num&, const Num&) {
  _ensure_plot_arrays();
}

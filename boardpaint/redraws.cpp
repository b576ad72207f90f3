// The redraws that the item store and finished jobs ask for. The board is not drawn yet, so
// there is nothing to redraw.
#include "game/game.h"

void DrawMixin::drawitems() {}

void DrawMixin::drawtile(const retrokit::Num&, const retrokit::Num&, const retrokit::Num&) {}

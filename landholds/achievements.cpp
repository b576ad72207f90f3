// Achievements for goods gained. Their list and levels are not built yet: nothing is counted.
#include "game/game.h"

void PlotsMixin::achievements(const retrokit::Num&, const std::string&, const retrokit::Num&) {}

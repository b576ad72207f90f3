/*
 * Makes the rivals' eating step do nothing, whatever the land's energy.
 */
#include "game/game.h"
void AIMixin::_ai_eat_if_hungry(Rival&, RivalRandom&) {}

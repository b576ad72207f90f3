#pragma once
// One land of the game object as a saved land and back, for the files that hold land records.
#include <cstdint>

#include "savekeep/saved_game.h"

class Game;

SavedLand capture_land(Game& g, std::int64_t land);
void take_land(Game& g, std::int64_t land, const SavedLand& saved);

#pragma once
// Naming a new game's rivals from a list of given names.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "rivalmind/rival_random.h"

namespace rivalnames {

// Draws count names (at least one) from the pool at distinct positions, in the order drawn;
// never more than the pool holds. An empty pool gives the one name "Settler". Rival i of a
// game takes name i modulo the number drawn.
std::vector<std::string> draw(RivalRandom& rng, const std::string_view* pool, std::size_t size,
                              std::size_t count);

}  // namespace rivalnames

// Drawing rivals' names without repeating a position of the list.
#include "rivalmind/name_draw.h"

#include <algorithm>
#include <numeric>

namespace rivalnames {

std::vector<std::string> draw(RivalRandom& rng, const std::string_view* pool, std::size_t size,
                              std::size_t count) {
  if (size == 0) return {"Settler"};
  const std::size_t wanted = std::min(std::max<std::size_t>(count, 1), size);
  // The first positions of a shuffle that stops once enough are drawn.
  std::vector<std::size_t> positions(size);
  std::iota(positions.begin(), positions.end(), 0);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < wanted; ++i) {
    std::swap(positions[i], positions[i + rng.below(size - i)]);
    names.emplace_back(pool[positions[i]]);
  }
  return names;
}

}  // namespace rivalnames

#pragma once
// The values a land's bonus tag can be found at: every multiple of the tag's step from one step
// to a thousand steps. A value off that grid stays in the text but is never found, so it
// neither acts nor grows. Every reader of the tags looks for them the same way.
#include <string>

namespace bonusgrid {

// Calls found(v) for every v = step, 2 step, ..., 1000 step, rising, for which opening + v + "]"
// stands in tags (opening is "[FISHx", "[SECx", ...); stops early when found returns false.
template <typename Found>
void each_value(const std::string& tags, const std::string& opening, int step, Found found) {
  if (tags.find(opening) == std::string::npos) return;
  for (int v = step; v <= 1000 * step; v += step) {
    if (tags.find(opening + std::to_string(v) + "]") == std::string::npos) continue;
    if (!found(v)) return;
  }
}

}  // namespace bonusgrid

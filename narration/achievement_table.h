#pragma once
// The 137 achievements: the title of each and the item code whose collection it counts.
// An achievement's number is its row plus 1; the list of achievement items kept by land
// affairs is the code column of this table, in this order, so the two can never drift apart.
#include <array>

struct AchievementRow {
  const char* title;
  const char* code;
};

extern const std::array<AchievementRow, 137> ACHIEVEMENTS;

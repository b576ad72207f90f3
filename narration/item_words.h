#pragma once
// The spoken words of every item code, pseudo-items included: one wording for a count of
// exactly 1 and one for any other count.
#include <array>

struct ItemWords {
  const char* code;
  const char* one;
  const char* many;
};

extern const std::array<ItemWords, 148> ITEM_WORDS;

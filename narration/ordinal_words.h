#pragma once
// The English ordinal words for 1 to 50, all lower case.
#include <array>

extern const std::array<const char*, 50> ORDINAL_WORDS;

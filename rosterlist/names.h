#pragma once
// The given names from which the computer rivals are named: 500 masculine, 500 feminine, and
// both lists joined into one pool (masculine first). Positions here count from 0. Some names
// stand in both lists, so the pool holds a few names twice.
#include <array>
#include <string_view>

extern const std::array<std::string_view, 500> MALE;
extern const std::array<std::string_view, 500> FEMALE;
extern const std::array<std::string_view, 1000> ALL_NAMES;

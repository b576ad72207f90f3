#pragma once
// What the fixed menus say: their entries with the recorded clip of each, the perk and fault
// texts, the stories, the standings' donations and the food values. The words are data and
// live in menu_texts.cpp; the help topics, long as they are, live in help_topics.cpp.
#include <array>
#include <string>
#include <vector>

#include "retrokit/errors.h"

namespace menutexts {

// Entry n (from 1) of a fixed table; a number outside it is an error of the game, not a crash.
template <typename T, std::size_t N>
const T& entry(const std::array<T, N>& table, long long n) {
  if (n < 1 || n > static_cast<long long>(N))
    throw retrokit::IndexError("menu entry " + std::to_string(n) + " outside 1 to " +
                               std::to_string(N));
  return table[static_cast<std::size_t>(n - 1)];
}

// A fixed menu entry: its words and its recorded voice clip.
struct FixedEntry {
  const char* text;
  const char* clip;
};

// The main menu while no game runs (5 entries) and while one runs (6 entries).
extern const std::array<FixedEntry, 5> MAIN_NO_GAME;
extern const std::array<FixedEntry, 6> MAIN_IN_GAME;

// Perk texts by value 0 to 14 for the first and the second perk entry, fault texts 0 to 9.
extern const std::array<const char*, 15> FIRST_PERK_TEXTS;
extern const std::array<const char*, 15> SECOND_PERK_TEXTS;
extern const std::array<const char*, 10> FAULT_TEXTS;

// The stories, one per story stage.
struct Story {
  const char* clip;
  const char* title;
  const char* track;
  int wait_seconds;
};
extern const std::array<Story, 4> STORIES;

// The standings' entries; a donation entry says its points between the two halves.
struct StandingsEntry {
  int coins;  // 0 for the two entries that only explain
  const char* before;
  int points_per_exchange;  // exchange is multiplied by this; 0 says no number
  const char* after;
};
extern const std::array<StandingsEntry, 6> STANDINGS;

// The energy one unit of a food gives: plain, and with the perk "Land of milk and honey".
struct FoodValue {
  const char* code;
  int value;
  int with_milk_and_honey;
};
extern const std::array<FoodValue, 21> FOOD_VALUES;

// The help topics: the titles of entries 1 to 11, and the paragraphs of topics 1 to 10.
extern const std::array<const char*, 11> HELP_TITLES;
const std::vector<std::string>& help_topic(int n);

}  // namespace menutexts

#include "landholds/plots_mixin.h"
#include "narration/achievement_table.h"

const char* const PlotsMixin::DEFAULT_PLOT_NAME = "Homestead";

const std::array<const char*, 2> PlotsMixin::SPECIAL_JOB_ENTRIES = {"Send supplies to another land",
                                                                    "Settle a new plot of land"};

// Raid jobs and the unit each sends: 1 pikeman, 2 knight, 4 saboteur.
const std::map<std::string, int> PlotsMixin::ATTACK_JOBS = {
    {"Send a pikeman to rob your rivals", 1},
    {"Send a knight to rob your rivals", 2},
    {"Send a saboteur to attack one of your rivals", 4},
};

// Item codes that carry an achievement; position + 1 is the achievement number. They are the
// code column of the achievement table, so a title and its item can never come apart.
const std::vector<std::string> PlotsMixin::_ACH_ITEMS = [] {
  std::vector<std::string> codes;
  for (const AchievementRow& row : ACHIEVEMENTS) codes.emplace_back(row.code);
  return codes;
}();

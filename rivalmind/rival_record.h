#pragma once
// The records the rivals keep in the game object: one Rival per computer player, and the
// tasks it runs. They hold plain numbers, texts and lists only, so that a saved game can
// write and read them as plain lines.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "retrokit/num.h"

// One running task of a rival. Rivals keep their tasks here, not in the player's task slots.
struct RivalTask {
  retrokit::Num job = 0;   // row of the job catalogue whose requirements were paid
  retrokit::Num plot = 0;  // the land that paid; a raid's sending land
  retrokit::Num a = 0;     // the task's cell, 1 to 10; 0 and 0 for a job without a cell
  retrokit::Num b = 0;
  retrokit::Num time = 0;  // ticks left
  // "steward", "builder" or "laborer"; a task saved before roles existed reads as a laborer's.
  std::string role = "laborer";
  // A raid: the unit sent (1 a pikeman, 2 a knight) and the land raided; 0 on any other task.
  retrokit::Num atk_type = 0;
  retrokit::Num atk_target = 0;
};

// One computer player. Its name, coins, score and lands live in the game's player and land
// tables under its player number; this record holds what only a rival has.
struct Rival {
  retrokit::Num pid = 0;  // player number, 2 and up; owner number of its lands
  std::string preset;     // key of its tuning values in the presets
  std::string name;
  retrokit::Num think = 0;         // ticks to its next turn
  retrokit::Num donate_clock = 0;  // ticks to its next donation
  std::vector<RivalTask> tasks;    // in the order started
  retrokit::Num produced = 0;      // every unit its finished tasks have yielded
  retrokit::Num seed = 0;          // its whole random state, 1 to 1,000,000,000
  // The opening moves not yet made; a loaded rival has none and plans from its first turn.
  std::vector<std::string> opening;
  retrokit::Num finished = 0;        // tasks finished; the 500th lifts its lands' protection
  retrokit::Num raid_clock = 16200;  // ticks until it may raid
  // Working counters of its quotas and goals, made on first use and never saved.
  retrokit::Num solo = 0;
  retrokit::Num rot = 0;
  // The building project it works towards: ("item", "MAXPOP") or ("tile", "T=" and a kind).
  std::optional<std::pair<std::string, std::string>> project;
  // A preset its turn could not find has been written to the debug log; never saved.
  bool unknown_preset_told = false;
};

#pragma once
// The values a rival's thinking passes between its steps: the goals it works towards, the
// plans that serve them, the cells jobs run on and the goods held back for its project.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "retrokit/num.h"

// What a rival should obtain next on one land. kind is "food", "farm", "stock", "item",
// "tile" or "job"; an item goal names its item code, a tile goal its cell token ("T=33") and a
// job goal its job name in text; a farm goal wants number fields.
struct RivalGoal {
  std::string kind;
  std::string text;
  retrokit::Num number = 0;

  static RivalGoal food() { return {"food", "", 0}; }
  static RivalGoal farm(const retrokit::Num& fields) { return {"farm", "", fields}; }
  static RivalGoal stock() { return {"stock", "", 0}; }
  static RivalGoal item(const std::string& code) { return {"item", code, 0}; }
  static RivalGoal tile(const std::string& token) { return {"tile", token, 0}; }
  static RivalGoal job(const std::string& name) { return {"job", name, 0}; }

  friend bool operator==(const RivalGoal& x, const RivalGoal& y) {
    return x.kind == y.kind && x.text == y.text && x.number == y.number;
  }
};

// A building project: ("item", "MAXPOP") for housing, ("tile", "T=" and a tile kind).
using RivalProject = std::pair<std::string, std::string>;

// A job the rival can start now: its catalogue row and the cell of the land it runs on,
// 0 and 0 for a job without a cell condition.
struct RivalPlan {
  retrokit::Num job;
  retrokit::Num a;
  retrokit::Num b;

  friend bool operator==(const RivalPlan& x, const RivalPlan& y) {
    return x.job == y.job && x.a == y.a && x.b == y.b;
  }
};

// What the requirement chase found: the plan, and the depth of the call that found its job
// startable (the deeper the chain, the smaller).
struct ChaseAnswer {
  RivalPlan plan;
  int depth;
};

// The job rows on the chain of requirements above a chase.
using JobChain = std::vector<std::int64_t>;

// A cell of a land, column and row; (0, 0) for a job without a cell condition.
using RivalCell = std::pair<int, int>;

// Goods held back for the building project, by item code in the order first named.
using ReservedItems = std::vector<std::pair<std::string, retrokit::Num>>;

// The most running tasks of each role a thinking turn fills.
using RoleQuotas = std::map<std::string, int>;

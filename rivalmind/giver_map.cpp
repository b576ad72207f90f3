// The giver map: for every item code and cell change that a job's results name, the jobs that
// yield it, the largest expected amount first. Rivals plan backwards from what they want, and
// every plan starts here. It is read from the catalogue once per run; the jobs that turn land
// into buildings or a mine exit are set apart as they are read. A goal that names its job
// finds it by name.
#include <algorithm>
#include <map>

#include "fieldwork/bracket_walk.h"
#include "game/game.h"
#include "retrokit/numbers.h"

namespace {

using fieldwork::starts_with;

// Quests and the attacks on rivals are no work a rival plans for.
bool passed_over(const std::string& name) {
  return name.rfind("Quest:", 0) == 0 || name.find("rival") != std::string::npos ||
         name.find("saboteur") != std::string::npos;
}

// Rows of each key with their weight, both in the order first met.
struct Weights {
  std::vector<std::string> keys;
  std::map<std::string, std::vector<std::pair<std::int64_t, double>>> rows;

  void weigh(const std::string& key, std::int64_t row, double figure) {
    auto [at, made] = rows.try_emplace(key);
    if (made) keys.push_back(key);
    auto& list = at->second;
    auto found = std::find_if(list.begin(), list.end(),
                              [row](const auto& entry) { return entry.first == row; });
    if (found == list.end()) {
      list.emplace_back(row, std::max(0.0, figure));
    } else {
      found->second = std::max(found->second, figure);
    }
  }
};

void weigh_results(Weights& weights, std::int64_t row, const std::string& gives) {
  for (const rivaljobs::ResultPart& part : rivaljobs::read_results(gives)) {
    if (part.tool) continue;
    if (starts_with(part.code, "T=") || starts_with(part.code, "D=")) {
      weights.weigh(part.code, row, part.chance);  // a cell change weighs by its chance
    } else if (!part.code.empty()) {
      weights.weigh(part.code, row, part.chance / 100.0 * part.quantity);
    }
  }
}

// A cell change's code up to its first "/", when it reads as a number.
std::optional<double> cell_code(const std::string& key) {
  const std::string text =
      key.substr(2, key.find('/') == std::string::npos ? std::string::npos : key.find('/') - 2);
  return rivaljobs::code_part_number(text);
}

}  // namespace

const std::unordered_map<std::string, std::vector<std::int64_t>>& AIMixin::_givers() {
  if (_ai_giver_map) return *_ai_giver_map;
  const Game& g = self();
  Weights weights;
  const std::int64_t jobs = g.jobs.whole_value();
  for (std::int64_t j = 1; j <= jobs; ++j) {
    if (passed_over(g.job[j])) continue;
    weigh_results(weights, j, g.gives[j]);
  }

  std::unordered_map<std::string, std::vector<std::int64_t>> map;
  for (const std::string& key : weights.keys) {
    auto list = weights.rows[key];
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& x, const auto& y) { return x.second > y.second; });
    std::vector<std::int64_t>& rows = map[key];
    for (const auto& entry : list) rows.push_back(entry.first);
  }
  _ai_giver_map = std::move(map);

  // Land turned into a building, a pen or a camp (codes from 24 up), or into a mine exit.
  std::set<std::int64_t> terraform;
  for (const auto& [key, rows] : *_ai_giver_map) {
    const bool surface = starts_with(key, "T=");
    if (!surface && !starts_with(key, "D=")) continue;
    const std::optional<double> code = cell_code(key);
    if (!code) continue;
    if ((surface && *code >= 24) || (!surface && *code == 2)) {
      terraform.insert(rows.begin(), rows.end());
    }
  }
  _ai_terraform = std::move(terraform);
  return *_ai_giver_map;
}

GiverRows AIMixin::_ai_givers_of(const std::string& key) {
  static const std::vector<std::int64_t> none;
  const auto& map = _givers();
  const auto found = map.find(key);
  return GiverRows(found == map.end() ? none : found->second, self().jobs.whole_value());
}

std::int64_t AIMixin::_ai_first_row_named(const std::string& name) const {
  const Game& g = self();
  const std::int64_t jobs = g.jobs.whole_value();
  for (std::int64_t j = 1; j <= jobs; ++j) {
    if (g.job[j] == name) return j;
  }
  return 0;
}

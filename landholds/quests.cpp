// Quests: every player holds three quest jobs drawn at random, never one already held nor one
// the stage has not opened; a reward code among a finished job's results draws three new ones
// for the land's owner and gives that land a bonus tag.
#include "game/game.h"
#include "retrokit/numbers.h"
#include "retrokit/text.h"

namespace {

// The reward codes and the bonus tag each adds: a new tag starts at `first`, an existing
// one grows by it, looked for on the tag's grid of `step`.
struct Reward {
  const char* code;
  const char* tag;
  int step;
  int first;
};
const Reward REWARDS[] = {
    {"QUEST5SEC", "SEC", 15, 5},    {"QUEST15SEC", "SEC", 15, 15},  {"QUEST45SEC", "SEC", 15, 45},
    {"QUESTFISH30", "FISH", 5, 30}, {"QUESTCAMP20", "CAMP", 5, 20}, {"QUESTORE5", "ORE", 5, 5},
    {"QUESTORE15", "ORE", 5, 15},
};

}  // namespace

std::string PlotsMixin::newquest(const Num& z) {
  Game& g = self();
  std::vector<std::int64_t> candidates;
  for (std::int64_t i = 1; i <= g.jobs.whole_value(); ++i)
    if (retrokit::left(g.job[i], 6) == "Quest:") candidates.push_back(i);
  if (candidates.empty()) return "";
  for (int tries = 1; tries <= 9999; ++tries) {
    const Num pick =
        retrokit::vint(Num(g.rnd()) * Num(static_cast<std::int64_t>(candidates.size())));
    const std::int64_t row = candidates[pick.whole_value()];
    const std::string& name = g.job[row];
    if (name == quest[z][1] || name == quest[z][2] || name == quest[z][3]) continue;
    if (g.stagecheck(row) == 0) continue;
    return name;
  }
  // Every quest open to the player is held already: the first one of the catalogue it is.
  return g.job[candidates.front()];
}

void PlotsMixin::assign_new_quests(const Num& player) {
  _ensure_plot_arrays();
  for (int k = 1; k <= 3; ++k) quest[player][k] = newquest(player);
}

void PlotsMixin::quest_additem(const Num& t, const std::string& tempm, const Num&) {
  _ensure_plot_arrays();
  // Any reward, known or not, brings the owner three new quests; a count gives one reward.
  assign_new_quests(self().plotowner[t]);
  const std::string code = retrokit::ucase(tempm);
  for (const Reward& reward : REWARDS) {
    if (code == reward.code) _bump(t, reward.tag, reward.step, reward.first);
  }
}

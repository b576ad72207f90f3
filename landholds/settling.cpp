// Settling a new land: the player names it, the settle task starts on the storehouse, and when
// it ends the new land is made with its food, its goblins and the loss of protection.
#include <algorithm>

#include "game/game.h"
#include "landholds/draws.h"
#include "retrokit/text.h"
#include "retrokit/utf8.h"

using retrokit::cat;
using retrokit::Num;

namespace {

const char* const SETTLE_JOB = "Settle a new plot of land";
const char* const NAME_PROMPT =
    "Choose a name for your new plot of land.  The name must be between 5 and 12 characters "
    "long, and may not contain punctuation or other non-letter symbols.  Leave blank to cancel.";
const char* const PUNCTUATION = ",.?!/\\|@#$%^&*()-=+[]{}<>:;'`~";
const char* const NAME_TAKEN = "Another plot of land is already using that name.";

constexpr int kShortestName = 5;
constexpr int kLongestName = 12;
constexpr int kNewLandEnergy = 50;
constexpr int kNewLandWorkers = 1;
constexpr int kMostGoblins = 20;
constexpr int kGoblinTile = 15;

bool holds_any(const std::string& name, const char* chars) {
  return name.find_first_of(chars) != std::string::npos;
}

// A character that is no text at all (a line end, a tab, an escape): it would break the saved
// game's lines and the spoken name.
bool holds_control(const std::string& name) {
  for (std::size_t i = 0; i < name.size();) {
    const auto d = retrokit::utf8::decode_at(name, i);
    if (d.valid && (d.cp < 32 || d.cp == 127 || (d.cp >= 0x80 && d.cp <= 0x9f))) return true;
    i += d.len;
  }
  return false;
}

// The rules a land's name must keep, in the order they are tested; the first one broken is said.
struct NameRule {
  bool (*broken)(const std::string&);
  const char* message;
};
const NameRule NAME_RULES[] = {
    {[](const std::string& n) { return holds_any(n, "\r\n"); },
     "Plot names may not contain a return character."},
    {[](const std::string& n) { return holds_any(n, "_"); },
     "Plot names may not contain an underscore."},
    {[](const std::string& n) { return holds_any(n, "\""); }, "Plot names may not contain quotes."},
    {[](const std::string& n) {
       const std::int64_t k = retrokit::kolen(n);
       return k < kShortestName || k > kLongestName;
     },
     "Plot names must be between 5 and 12 characters long."},
    {[](const std::string& n) { return holds_any(n, " "); }, "Plot names may not contain spaces."},
    {[](const std::string& n) { return holds_any(n, PUNCTUATION); },
     "Plot names may not contain punctuation."},
    {holds_control, "Plot names may not contain punctuation."},
};

}  // namespace

void PlotsMixin::settle_menu() {
  Game& g = self();
  if (g.sapi == 0) g.sayit(NAME_PROMPT, 1);
  const std::string name = g.inputbox(NAME_PROMPT, "Choose name");
  if (name.empty()) {
    g.sayit("Canceled.");
    return;
  }
  for (const NameRule& rule : NAME_RULES) {
    if (rule.broken(name)) {
      g.sayit(rule.message);
      return;
    }
  }
  settle_request(name, g.selecteda, g.selectedb, g.selectedc);
  g.cycletype = 0;
  g.cyclechoice = 0;
  g.cyclelast = 0;
}

int PlotsMixin::_running_settlements(const std::string& name) {
  Game& g = self();
  const std::string key = retrokit::ucase(name);
  int n = 0;
  for (Num i = 1; i <= g.tasks; i += 1) {
    if (!(g.tasktime[i] > 0) || g.job[g.task[i]] != SETTLE_JOB) continue;
    if (name.empty() || retrokit::ucase(taskvar3[i]) == key) ++n;
  }
  return n;
}

void PlotsMixin::settle_request(const std::string& name, const Num& a, const Num& b, const Num& c) {
  _ensure_plot_arrays();
  Game& g = self();
  const std::string key = retrokit::ucase(name);
  for (Num t = 1; t <= g.plots; t += 1) {
    if (retrokit::ucase(g.plot[t]) == key) {
      g.sayit(NAME_TAKEN);
      return;
    }
  }
  // A settlement still under way holds its name too, or two lands would come to share it.
  if (_running_settlements(name) > 0) {
    g.sayit(NAME_TAKEN);
    return;
  }
  const Num j = _find_job(SETTLE_JOB);
  if (j == 0) return;
  // The land tables are finite: a settlement with no land left for it would only spend goods.
  const bool room = g.plots + _running_settlements("") < _most_plots();
  if (!room || g.jobqualify(j, g.selected, a, b, c) == 0) {
    g.sayit("Missing requirements.");
    return;
  }
  if (_takejob_var(g.selected, j, a, b, c, 0, 0, name) == 0) {
    g.sayit("Not enough food energy.");
    return;
  }
  g.protected_[g.selected] = 0;
  g.makesound(cat(g.app, "\\sounds\\take\\", g.takesound[j], ".wav"), 0, 0, 0);
}

Num PlotsMixin::settle_complete(const Num& t) {
  _ensure_plot_arrays();
  Game& g = self();
  const Num owner = g.plotowner[g.taskplot[t]];
  if (taskvar3[t].empty()) {
    taskvar3[t] = cat(g.player[owner], "Land", landdraw::below(g, 900) + 100);
  }
  const Num p = g.newplot_server(owner, 0, taskvar3[t], kNewLandWorkers);
  if (p == 0) return 0;  // no room left for a land: nothing is made
  g.energy[p] = kNewLandEnergy;
  // One goblin, doubled for every land of the owner; doubling stops once past the most.
  int goblins = 1;
  for (Num i = 1; i <= g.plots; i += 1) {
    if (g.plotowner[i] != owner) continue;
    if (goblins <= kMostGoblins) goblins *= 2;
    g.protected_[i] = 0;
  }
  goblins = std::min(goblins, kMostGoblins);
  for (int k = 0; k < goblins; ++k) {
    const Cell spot = findmegoblinspot(p);
    if (spot.first == 0) continue;  // no cell found: the board's outer ring stays as it is
    g.tile[p][spot.first][spot.second] = kGoblinTile;
  }
  return p;
}

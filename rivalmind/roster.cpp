// The rivals of a new game: the old ones forgotten, then one new rival for each preset of the
// chosen mode, with its player number, name, coins, home land and record.
#include <algorithm>

#include "game/game.h"
#include "retrokit/numbers.h"
#include "retrokit/text.h"
#include "rivalmind/name_draw.h"
#include "rivalmind/rival_tables.h"

namespace {

using retrokit::Num;

// Player numbers 0 to 15: room for the player and every rival a mode can bring.
constexpr std::size_t kPlayerEntries = 16;
constexpr int kStartingCoins = 500;
constexpr int kHomeWorkers = 2;
constexpr int kHomeEnergy = 150;
constexpr std::int64_t kHighestSeed = 1000000000;

}  // namespace

void AIMixin::_ensure_rival_arrays() {
  Game& g = self();
  for (auto* table : {&g.score, &g.perk1, &g.perk2, &g.fault}) {
    if (table->size() < kPlayerEntries) table->resize(kPlayerEntries, 0);
  }
}

void AIMixin::init_rivals(const Num& mode) {
  Game& g = self();
  g._ensure_plot_arrays();
  _ensure_rival_arrays();
  // The old game's lands are gone already; its rivals' names, coins and score go now. The
  // new game's set-up has already counted the player alone, so the old rivals' own numbers
  // say how far they reached.
  Num last = g.players;
  for (const Rival& old : g.rivals) last = std::max(last, old.pid);
  for (Num p = 2; p <= last; p += 1) {
    g.player[p] = "";
    g.gold[p] = 0;
    g.score[p] = 0;
  }
  g.players = 1;
  g.rivals.clear();
  g.rivalmode = retrokit::vint(mode);

  const auto& presets = rivaltables::rivalmode_presets(g.rivalmode);
  // Not the game's own sequence: names and seeds differ from one new game to the next.
  RivalRandom setup = RivalRandom::unpredictable();
  const std::vector<std::string> names = rivalnames::draw(
      setup, rivaltables::RIVAL_NAMES.data(), rivaltables::RIVAL_NAMES.size(), presets.size());
  for (std::size_t i = 0; i < presets.size(); ++i) {
    Rival r;
    r.pid = g.players + 1;
    g.players = r.pid;
    r.preset = std::string(presets[i]);
    r.name = names[i % names.size()];
    g.player[r.pid] = r.name;
    g.gold[r.pid] = kStartingCoins;
    g.score[r.pid] = 0;
    const Num home = g.newplot_server(r.pid, 1, retrokit::cat(r.name, "stead"), kHomeWorkers);
    if (home > 0) g.energy[home] = kHomeEnergy;
    r.seed = setup.whole(1, kHighestSeed);
    r.opening.assign(rivaltables::OPENING_BOOK.begin(), rivaltables::OPENING_BOOK.end());
    g.rivals.push_back(std::move(r));
  }
}

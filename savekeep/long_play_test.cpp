// Games played on for hours through the one-second tick, as the game runs them: the late game
// the benchmarks save, and new games with rivals in which the player works and rivals raid the
// player's land. Every automatic save written on the way loads again, and the loaded game
// saves to the very same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "bench/late_saved_game.h"
#include "game/testing/headless_game.h"
#include "rivalmind/rival_tables.h"
#include "rivalmind/testing/season_start.h"
#include "savekeep/testing/file_bytes.h"

namespace {

namespace fs = std::filesystem;
using retrokit::Num;

constexpr int kTicksPerSave = 600;

bool heard(HeadlessGame& g, const std::string& line) {
  for (const std::string& said : g.transcript()) {
    if (said == "SAY 0 " + line) return true;
  }
  return false;
}

// Where two saves part, for a failure that shows it.
std::string first_difference(const std::string& a, const std::string& b) {
  const std::vector<std::string> la = lines_of(a), lb = lines_of(b);
  for (std::size_t i = 0; i < la.size() && i < lb.size(); ++i) {
    if (la[i] != lb[i]) return "line " + std::to_string(i + 1) + ": " + la[i] + " / " + lb[i];
  }
  return "lengths " + std::to_string(la.size()) + " / " + std::to_string(lb.size());
}

// Runs the game's tick `ticks` times, `play` acting before each, and loads every automatic save
// into a second copy of the game in the same folder, which saves it again. Returns how many
// saves were checked.
int play_and_reload(HeadlessGame& g, const std::string& what, int ticks,
                    const std::function<void(int)>& play) {
  HeadlessGame loader(g->app);
  const fs::path lastsave = fs::path(g->app) / "lastsave";
  const fs::path again = fs::path(g->app) / "again";
  int checked = 0;
  for (int tick = 1; tick <= ticks; ++tick) {
    play(tick);
    g->timer1_timer();
    if (tick % kTicksPerSave != 0) continue;
    // The automatic save is written in the background: it is read once it is on disk.
    g->_disk_writer.finish();
    const std::string saved = read_file(lastsave);
    if (saved.empty()) {
      ADD_FAILURE() << what << ", tick " << tick << ": no automatic save";
      return checked;
    }
    loader.transcript().clear();
    loader->loadgame("lastsave");
    if (!heard(loader, "Game loaded.")) {
      ADD_FAILURE() << what << ", tick " << tick << ": the automatic save does not load";
      return checked;
    }
    loader->savegame("again", true);
    const std::string resaved = read_file(again);
    if (resaved != saved) {
      ADD_FAILURE() << what << ", tick " << tick << ": saved again differently, at "
                    << first_difference(saved, resaved);
      return checked;
    }
    ++checked;
  }
  return checked;
}

// The player at the board: now and then the cursor goes to a cell of the first land, the job
// list of the cell opens as Enter opens it, and a job drawn from it is started with
// Shift+Enter; a list left open is closed.
void work_a_cell(Game& g, std::mt19937& draw) {
  g.selected = 1;
  g.selecteda = static_cast<int>(draw() % 10) + 1;
  g.selectedb = static_cast<int>(draw() % 10) + 1;
  g.selectedc = draw() % 4 == 0 ? 2 : 1;
  g.listjobs();
  const std::int64_t offered = g.list2.listcount();
  if (offered == 0) return;
  g.list7.clear();
  for (std::int64_t i = 0; i < offered; ++i) g.list7.additem(g.list2.list(i));
  g.cycletype = 10;
  g.cyclechoice = static_cast<std::int64_t>(draw() % static_cast<std::uint32_t>(offered)) + 1;
  g.menus(13, 1);
  g.cycletype = 0;
  g.cyclechoice = 0;
}

// Every rival that raids at all may send its knight from a barracks on its first land soon,
// and the player's land stands open to raids.
void arm_rivals(Game& g) {
  for (Num land = 1; land <= g.plots; land += 1) {
    if (g.plotowner[land] == 1) g.protected_[land] = 0;
  }
  for (Rival& r : g.rivals) {
    const RivalPreset& preset = *rivaltables::find_preset(r.preset);
    if (preset.aggression <= 0) continue;
    const Num home = g._ai_plots(r).front();
    g.tile[home][10][10] = 41;  // barracks
    g.additem(home, "KNIGHT", 1);
    g.additem(home, "PIKEMAN", 1);
    r.raid_clock = 900;
  }
}

int raids_on_the_player(HeadlessGame& g) {
  int raids = 0;
  for (const std::string& said : g.transcript()) {
    const bool told =
        said.rfind("SAY 0 Rival vassal ", 0) == 0 ||
        (said.rfind("SAY 0 ", 0) == 0 && said.find(", sent by ") != std::string::npos);
    if (told) ++raids;
  }
  return raids;
}

}  // namespace

// The late game the benchmarks save: 300 lands, five rivals, and 900 tasks of every kind of job
// running on cells of every kind, among them crop growth finishing on cells that hold no crop.
TEST(LongPlay, TheLateGameSavesWhatItLoadsThroughTwoHoursOfPlay) {
  HeadlessGame g;
  make_late_game(*g, 300, 40, 900);
  g->enablesapi = 0;
  const int saves = play_and_reload(g, "late game", 2 * 3600, [](int) {});
  EXPECT_EQ(saves, 12);
}

// New games of the busiest rival setting, seeded, in which the player starts a job every ten
// seconds and rivals' knights raid the player's land.
TEST(LongPlay, NewGamesWithRivalsSaveWhatTheyLoadThroughHoursOfPlay) {
  int raids = 0;
  for (int seed : {3, 11, 29}) {
    HeadlessGame g;
    rivalwatch::begin_season(*g, 4, seed);
    g->enablesapi = 1;  // the player hears the raids
    arm_rivals(*g);
    std::mt19937 draw(static_cast<std::uint32_t>(seed));
    const int saves = play_and_reload(g, "seed " + std::to_string(seed), 4 * 3600, [&](int tick) {
      if (tick % 10 == 0) work_a_cell(*g, draw);
      // Kept from raids on one another, rivals raid the player or no one.
      for (const Rival& r : g->rivals) {
        for (const Num& land : g->_ai_plots(r)) g->protected_[land] = 1;
      }
    });
    EXPECT_EQ(saves, 24) << "seed " << seed;
    raids += raids_on_the_player(g);
  }
  EXPECT_GT(raids, 0);
}

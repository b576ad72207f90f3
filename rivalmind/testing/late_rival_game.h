#pragma once
// A late game with the largest rival setting, made the same way on every run: the player on
// 300 lands with 900 running tasks, and five rivals on as many lands as their presets allow,
// with workers, buildings, fields, goods of every kind the catalogue asks for in uneven
// amounts, some hungry lands, coins, and tasks that all run out on the next tick, on which
// every rival also thinks. The pinned test and the benchmark of the worst tick both start here.
#include <cstdint>
#include <string>
#include <vector>

#include "game/game.h"
#include "landholds/testing/land_digest.h"
#include "retrokit/text.h"
#include "rivalmind/job_readings.h"

namespace latetest {

// Whether a rival of this seed loses the turn it takes after finishing that many tasks: each
// finish moves the seed on by a first draw, as does the turn itself, whose next draw decides.
inline bool loses_first_turn(std::int64_t seed, int finishes, double waste) {
  std::int64_t s = seed;
  for (int i = 0; i <= finishes; ++i) {
    RivalRandom rng(static_cast<std::uint64_t>(s));
    s = rng.whole(1, 1000000000);
    if (i == finishes) return rng.real() < waste;
  }
  return false;
}

inline void make_late_rival_game(Game& g) {
  using retrokit::Num;
  g.enablesapi = 0;
  g.jobslist();
  g.startusout();
  g.init_rivals(4);

  // Every item code some requirement names.
  std::vector<std::string> codes;
  for (Num j = 1; j <= g.jobs; j += 1) {
    for (const auto& need : rivaljobs::read_requirements(g.requires[j]).items) {
      if (need.code != "COIN" && need.code.find('=') == std::string::npos)
        codes.push_back(need.code);
    }
  }

  std::int64_t seed = 7919;
  int number = 0;
  for (Rival& r : g.rivals) {
    const RivalPreset& preset = *rivaltables::find_preset(r.preset);
    // None of them loses its first turn.
    while (loses_first_turn(seed, preset.busy_target, preset.waste)) ++seed;
    r.seed = seed;
    seed += 7919;
    r.name = retrokit::cat("Rival", ++number);
    g.player[r.pid] = r.name;
    r.opening.clear();
    r.think = 1;
    g.gold[r.pid] = 2500;
    const int lands = preset.plots_cap;
    for (int extra = 1; extra < lands; ++extra) {
      g.newplot_server(r.pid, 0, retrokit::cat(r.name, "s reach"), 2);
    }
  }
  for (int t = 1; t < 300 - 9; ++t) g.newplot_server(1, 0, "Land", 2);

  const int hungry[] = {150, 45, 20, 8};
  for (Num p = 1; p <= g.plots; p += 1) {
    if (g.plotowner[p] == 1) continue;
    const std::int64_t land = p.whole_value();
    g.energy[p] = hungry[land % 4];
    g.pop[p] = 3 + land % 4;
    g.popfree[p] = g.pop[p];
    g.maxpop[p] = g.pop[p] + land % 2;
    g.tile[p][10][1] = 30;  // a storehouse, a house, and for some a workshop and a store
    g.tile[p][10][2] = 31;
    if (land % 3 != 0) g.tile[p][10][3] = 33;
    if (land % 2 == 0) g.tile[p][10][4] = 32;
    for (int b = 1; b <= 3; ++b) g.tile[p][9][b] = 6;
    g.tile[p][9][4] = 20;
    std::size_t k = 0;
    for (const std::string& code : codes) {
      const int amount = static_cast<int>((k++ * 7 + static_cast<std::size_t>(land)) % 5);
      if (amount > 0) g.additem(p, code, amount);
    }
  }

  // Every rival's tasks run out on the next tick.
  const char* const work[] = {"Collect sticks", "Collect rocks", "Braid twine", "Dig for clay",
                              "Collect tall grass"};
  for (Rival& r : g.rivals) {
    const std::vector<Num> lands = g._ai_plots(r);
    const int busy = rivaltables::find_preset(r.preset)->busy_target;
    for (int i = 0; i < busy; ++i) {
      RivalTask t;
      t.job = g._ai_first_row_named(work[i % 5]);
      t.plot = lands[static_cast<std::size_t>(i) % lands.size()];
      t.a = 1 + i;
      t.b = 8;
      t.time = 1;
      t.role = i % 2 ? "builder" : "steward";
      r.tasks.push_back(t);
    }
  }

  // The player's own tasks spread over all the task slots, none finishing soon.
  for (int i = 1; i <= 900; ++i) {
    const int slot = i * (9999 / 900);
    g.task[slot] = 1 + i % 200;
    g.tasktime[slot] = 1000000000;
    g.taskplot[slot] = 1 + i % 300;
    g.taska[slot] = 1 + i % 10;
    g.taskb[slot] = 1 + i / 10 % 10;
    g.taskc[slot] = 1;
  }
  g.tasks = 9999;
}

// All that the rivals hold and know, as one checksum: their records and tasks, coins, the
// boards and goods of their lands and their food memory.
inline std::uint64_t rivals_fingerprint(Game& g) {
  using retrokit::Num;
  std::string text;
  for (const Rival& r : g.rivals) {
    text += retrokit::cat(r.name, " ", r.seed, " ", r.finished, " ", r.produced, " ", r.think, " ",
                          r.donate_clock, " ", r.solo, " ", r.rot, " ", g.gold[r.pid], " ",
                          r.project ? r.project->second : "-", " ", r.opening.size(), "\n");
    for (const RivalTask& t : r.tasks) {
      text += retrokit::cat(t.job, " ", t.plot, " ", t.a, " ", t.b, " ", t.time, " ", t.role, ";");
    }
    for (int slot = 1; slot <= 30; ++slot) {
      text += retrokit::cat(g.lastfood[r.pid][slot], g.lastfood2[r.pid][slot], ",");
    }
    for (const Num& p : g._ai_plots(r)) {
      const int land = static_cast<int>(p.whole_value());
      text += retrokit::cat("\n", land, " ", g.energy[p], " ", g.pop[p], " ", g.maxpop[p], " ",
                            landtest::board_text(g, land), landtest::goods_text(g, land));
    }
    text += '\n';
  }
  return landtest::fnv1a(text);
}

}  // namespace latetest

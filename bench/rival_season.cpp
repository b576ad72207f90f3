// Seasons of the rivals, played headless: for each seed a new game with the chosen rival mode,
// run tick by tick through the game's own tick for the chosen hours of game time, the player
// doing nothing. Prints, per rival and per 6 hours, what it holds at the end of the stretch
// (lands, workers, buildings, coins, score) and what it did in it (tasks finished, raids sent,
// hours stuck), as rows of a table, then the longest stuck spell of any rival.
//
//   rival_season --mode M --seeds N --hours H
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game/testing/headless_game.h"
#include "rivalmind/testing/season_start.h"
#include "rivalmind/testing/stuck_watch.h"

namespace {

using retrokit::Num;

constexpr int kTicksPerHour = 3600;
constexpr int kHoursPerRow = 6;

struct Options {
  int mode = 4;
  int seeds = 4;
  int hours = 24;
};

bool read_options(int argc, char** argv, Options& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const int value = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--mode") == 0) {
      o.mode = value;
    } else if (std::strcmp(argv[i], "--seeds") == 0) {
      o.seeds = value;
    } else if (std::strcmp(argv[i], "--hours") == 0) {
      o.hours = value;
    } else {
      return false;
    }
  }
  return argc % 2 == 1 && o.mode >= 0 && o.mode <= rivaltables::RIVALMODE_MAX && o.seeds >= 1 &&
         o.hours >= 1;
}

// What a rival has done by some tick, to tell one stretch from the next.
struct Tally {
  double finished = 0;
  double stuck_ticks = 0;
  int raids = 0;
};

double hours(double ticks) {
  return ticks / kTicksPerHour;
}

// Plays one season; returns its longest stuck spell in ticks.
std::int64_t play_season(const Options& o, int seed) {
  HeadlessGame g;
  rivalwatch::begin_season(*g, o.mode, seed);

  rivalwatch::StuckWatch watch;
  std::vector<Tally> before(g->rivals.size());
  std::vector<int> raids(g->rivals.size(), 0);
  std::vector<Num> raid_clocks;
  for (const Rival& r : g->rivals) raid_clocks.push_back(r.raid_clock);

  const int last = o.hours * kTicksPerHour;
  for (int tick = 1; tick <= last; ++tick) {
    g->timer1_timer();
    watch.after_tick(*g);
    for (std::size_t i = 0; i < g->rivals.size(); ++i) {
      // The raid clock is wound up only when a raid sets out.
      if (g->rivals[i].raid_clock > raid_clocks[i]) ++raids[i];
      raid_clocks[i] = g->rivals[i].raid_clock;
    }
    if (tick % (kHoursPerRow * kTicksPerHour) != 0 && tick != last) continue;
    for (std::size_t i = 0; i < g->rivals.size(); ++i) {
      const Rival& r = g->rivals[i];
      Num workers = 0;
      for (const Num& land : g->_ai_plots(r)) workers += g->pop[land];
      const Tally now{r.finished.dbl(), static_cast<double>(watch.stuck_ticks(i)), raids[i]};
      std::printf("| %d | %zu | %s | %g | %zu | %g | %g | %g | %g | %g | %d | %.1f |\n", seed,
                  i + 1, r.preset.c_str(), hours(tick), g->_ai_plots(r).size(), workers.dbl(),
                  g->_ai_buildings(r).dbl(), g->gold[r.pid].dbl(), g->score[r.pid].dbl(),
                  now.finished - before[i].finished, now.raids - before[i].raids,
                  hours(now.stuck_ticks - before[i].stuck_ticks));
      before[i] = now;
    }
    std::fflush(stdout);
  }
  return watch.longest_spell();
}

}  // namespace

int main(int argc, char** argv) {
  // Headless: the game needs no screen and no sound card.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Options o;
  if (!read_options(argc, argv, o)) {
    std::fprintf(stderr, "usage: rival_season --mode M --seeds N --hours H\n");
    return 2;
  }
  std::printf(
      "| seed | rival | preset | hour | lands | workers | buildings | coins | score | "
      "finished | raids | stuck h |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  std::int64_t longest = 0;
  for (int seed = 1; seed <= o.seeds; ++seed) {
    const std::int64_t spell = play_season(o, seed);
    if (spell > longest) longest = spell;
  }
  std::printf("longest stuck: %.1f h\n", hours(static_cast<double>(longest)));
  return 0;
}

// Between the game object and a saved game: one list of every value the file holds beside the
// table where the game keeps it, walked one way to save and the other way to load.
#include "savekeep/game_image.h"

#include "game/game.h"

namespace {

using retrokit::Num;

// From the game into the saved game.
struct Capture {
  template <class V>
  static void value(const V& game, V& saved) {
    saved = game;
  }
  // As many saved rows as the game counts, each bound to its row of the game (from 1).
  template <class Row, class Bind>
  static void rows(const Num& count, std::vector<Row>& saved, Bind bind) {
    saved.resize(count > 0 ? static_cast<std::size_t>(count.whole_value()) : 0);
    for (std::size_t i = 0; i < saved.size(); ++i) bind(static_cast<std::int64_t>(i + 1), saved[i]);
  }
};

// From a saved game into the game. Rows above a loaded count keep what they held.
struct Apply {
  template <class V>
  static void value(V& game, const V& saved) {
    game = saved;
  }
  template <class Row, class Bind>
  static void rows(Num& count, const std::vector<Row>& saved, Bind bind) {
    count = static_cast<std::int64_t>(saved.size());
    for (std::size_t i = 0; i < saved.size(); ++i) bind(static_cast<std::int64_t>(i + 1), saved[i]);
  }
};

template <class Copy, class Land>
void bind_land(Game& g, std::int64_t l, Land& land) {
  Copy::value(g.plot[l], land.name);
  Copy::value(g.plotowner[l], land.owner);
  Copy::value(g.pa[l], land.pa);
  Copy::value(g.protected_[l], land.protected_);
  for (int x = 1; x <= 10; ++x) {
    for (int y = 1; y <= 10; ++y) {
      Copy::value(g.tile[l][x][y], land.tile[x - 1][y - 1]);
      Copy::value(g.dirt[l][x][y], land.dirt[x - 1][y - 1]);
    }
  }
  Copy::value(g.pop[l], land.pop);
  Copy::value(g.maxpop[l], land.maxpop);
  Copy::value(g.popfree[l], land.popfree);
  Copy::value(g.idle[l], land.idle);
  Copy::value(g.plottrees[l], land.plottrees);
  Copy::value(g.energy[l], land.energy);
}

// The records up to a revision of the file; those of later revisions keep the game's values.
template <class Copy, class Saved>
void bind(Game& g, Saved& s, int revision) {
  Copy::rows(g.players, s.players, [&](std::int64_t p, auto& row) {
    Copy::value(g.player[p], row.name);
    Copy::value(g.gold[p], row.gold);
  });
  Copy::rows(g.plots, s.lands, [&](std::int64_t l, auto& land) {
    bind_land<Copy>(g, l, land);
    if (revision >= 1) Copy::value(g.plotbonus[l], land.bonus);
  });
  Copy::rows(g.items, s.items, [&](std::int64_t r, auto& row) {
    Copy::value(g.item[r], row.code);
    Copy::value(g.amount[r], row.amount);
    Copy::value(g.itemat[r], row.land);
  });
  // The sound names of the jobs are the catalogue's own and are not saved.
  Copy::rows(g.jobs, s.jobs, [&](std::int64_t j, auto& row) {
    Copy::value(g.job[j], row.name);
    Copy::value(g.jobdesc[j], row.desc);
    Copy::value(g.requires[j], row.requires);
    Copy::value(g.gives[j], row.gives);
    Copy::value(g.completed[j], row.completed);
  });
  Copy::rows(g.tasks, s.tasks, [&](std::int64_t t, auto& row) {
    Copy::value(g.task[t], row.job);
    Copy::value(g.taskplot[t], row.land);
    Copy::value(g.taska[t], row.a);
    Copy::value(g.taskb[t], row.b);
    Copy::value(g.taskc[t], row.c);
    Copy::value(g.tasktime[t], row.time);
    if (revision >= 1) {
      Copy::value(g.taskvar1[t], row.var1);
      Copy::value(g.taskvar2[t], row.var2);
      Copy::value(g.taskvar3[t], row.var3);
    }
  });
  Copy::value(g.growthtick, s.growthtick);
  Copy::value(g.selected, s.selected);
  Copy::value(g.selecteda, s.selecteda);
  Copy::value(g.selectedb, s.selectedb);
  Copy::value(g.selectedc, s.selectedc);
  Copy::value(g.reviewingpast, s.reviewingpast);
  for (int i = 1; i <= 999; ++i) Copy::value(g.review[i], s.review[i - 1]);
  if (revision >= 1) {
    Copy::value(g.score[1], s.score);
    for (int k = 1; k <= 3; ++k) Copy::value(g.quest[1][k], s.quests[k - 1]);
  }
  if (revision >= 2) {
    Copy::value(g.stage, s.stage);
    for (int k = 1; k <= 200; ++k) {
      Copy::value(g.achievement[k], s.achievements[k - 1].achievement);
      Copy::value(g.achievement2[k], s.achievements[k - 1].achievement2);
    }
    for (int i = 1; i <= 30; ++i) {
      Copy::value(g.lastfood[1][i], s.meals[i - 1].lastfood);
      Copy::value(g.lastfood2[1][i], s.meals[i - 1].lastfood2);
    }
  }
  if (revision >= 3) Copy::value(g.playseconds, s.playseconds);
  if (revision >= 6) Copy::value(g.totalfinished, s.totalfinished);
}

}  // namespace

SavedLand capture_land(Game& g, std::int64_t l) {
  SavedLand land;
  bind_land<Capture>(g, l, land);
  return land;
}

void take_land(Game& g, std::int64_t l, const SavedLand& land) {
  bind_land<Apply>(g, l, land);
}

SavedGame IOMixin::_capture_game() {
  Game& g = self();
  g._ensure_plot_arrays();
  SavedGame s;
  s.revision = SAVE_REVISION;
  s.version = g.version;
  bind<Capture>(g, s, SAVE_REVISION);
  // The menu state is written as it stands, though a loaded game always starts with every
  // menu closed.
  s.cycletype = g.cycletype;
  s.cyclechoice = g.cyclechoice;
  s.cyclelast = g.cyclelast;
  s.cyclesearch = g.cyclesearch;
  s.rivals.rivalmode = g.rivalmode;
  s.rivals.rivals = g.rivals;
  for (std::int64_t p = 2; p < static_cast<std::int64_t>(g.score.size()); ++p) {
    s.rivals.scores[p] = g.score[p];
  }
  return s;
}

void IOMixin::_take_saved_game(const SavedGame& s) {
  Game& g = self();
  g._ensure_plot_arrays();
  g.loadedversion = s.version;
  bind<Apply>(g, s, s.revision);
  if (s.revision >= 4) {
    g._t2sp_rev = s.revision;
    g.rivals = s.rivals.rivals;
    g.rivalmode = s.rivals.rivalmode;
    // Room for the rivals' player numbers in the player tables, as when rivals are made.
    g._ensure_rival_arrays();
    for (const auto& [player, score] : s.rivals.scores) g.score[player] = score;
  } else {
    g.rivals.clear();
    g.rivalmode = 0;
  }
  if (s.revision == 2) {
    // A stage but no play time: the play time at which that stage begins.
    if (g.stage < 1) g.stage = 1;
    g.playseconds = g.stage_seed_seconds(g.stage);
  } else if (s.revision < 2) {
    g.stage = 1;
    g.playseconds = 0;
  }
  g.laststage = g.stage;
  g.autosavetick = 0;
  g.reindexitems();
  // Listings are not saved, and a rival's listing names a land that may now be someone else's.
  g.clear_rival_sales();
  // The rivals' first turn plans from the giver map, read from the job texts once a run: read
  // now, while the player waits for the load, rather than inside the first tick after it.
  if (!g.rivals.empty()) g._givers();
}

/*
 * Makes the land tables on first need, each group behind its own flag. Other methods call the
 * guard before they use a table, so a repeated call has to leave filled tables alone.
 */
#include "game/game.h"

void PlotsMixin::_ensure_plot_arrays() {
  using retrokit::NumTable;
  using retrokit::Table;
  using retrokit::TextTable;
  if (!taskvars_made_) {
    taskvar1 = NumTable(10000, 0);
    taskvar2 = NumTable(10000, 0);
    taskvar3 = TextTable(10000, "");
    taskvars_made_ = true;
  }
  if (!saleplot_made_) {
    saleplot = NumTable(1000, 0);
    saleplot_made_ = true;
  }
  if (!plotbonus_made_) {
    plotbonus = TextTable(1000, "");
    plotbonus_made_ = true;
  }
  if (!quest_made_) {
    // Four cells a row, so that quest slots 1 to 3 serve directly as indexes.
    quest = Table<TextTable>(1000, TextTable(4, ""));
    quest_made_ = true;
  }
  if (self().exchange == 0) self().exchange = 744;
  if (!market_flag_made_) {
    _market_seeded = 0;
    market_flag_made_ = true;
  }
  if (!lastfood_made_) {
    lastfood = Table<TextTable>(1000, TextTable(31, ""));
    lastfood2 = Table<NumTable>(1000, NumTable(31, 0));
    lastfood_made_ = true;
  }
  if (!achievement2_made_) {
    achievement2 = NumTable(201, 0);
    achievement2_made_ = true;
  }
}

void PlotsMixin::init_plots_state() {
  _ensure_plot_arrays();
  // Seeding follows the guard, whose first run sets _market_seeded to 0 and would wipe a mark made
  // earlier.
  self().seed_market();
  if (!playseconds_made_) {
    playseconds = 0;
    playseconds_made_ = true;
  }
  if (!autosavetick_made_) {
    autosavetick = 0;
    autosavetick_made_ = true;
  }
}

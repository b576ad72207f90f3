// The states the key rows test and the steps several rows share.
#include "choicepanel/key_rows.h"
#include "game/game.h"
#include "retrokit/text.h"

namespace keys {

using retrokit::cat;

bool intro_running(const Game& g, int) {
  return g.introsound > 0;
}

bool menu_open(const Game& g, int) {
  return g.cycletype != 0;
}

bool board_has_keys(const Game& g, int) {
  return g.cycletype == 0;
}

bool list_menu_open(const Game& g, int) {
  // Backspace clears a search only from menu 9 (lands) up; in stories (6) its row is passed over.
  return g.cycletype >= 9;
}

bool board_closed(const Game& g, int) {
  // Zero plots closes the board even with no menu open, so the rows below the gate never run
  // without land.
  return g.cycletype != 0 || g.plots == 0;
}

bool on_surface(const Game& g, int) {
  return g.selectedc == 1;
}

bool underground(const Game& g, int) {
  return g.selectedc == 2;
}

std::string spoken_cell(Game& g) {
  return cat(g.saycoords(g.selecteda), " ", g.selectedb, " ",
             g.tiletype(g.selected, g.selecteda, g.selectedb, g.selectedc), ".");
}

// Call this once the cursor fields hold the new cell, with the old position saved beforehand; both
// cells are redrawn, even when they are the same.
void announce_cell(Game& g, const Num& olda, const Num& oldb, int dontrecord) {
  if (dontrecord < 0) {
    g.sayit(spoken_cell(g));
  } else {
    g.sayit(spoken_cell(g), dontrecord);
  }
  g.playtile(g.selected, g.selecteda, g.selectedb, g.selectedc);
  g.drawtile(g.selected, olda, oldb);
  g.drawtile(g.selected, g.selecteda, g.selectedb);
}

void open_board_menu(Game& g, int number, const std::string& clip) {
  g.cycletype = number;
  // Position 0 is the title, where Enter steps to entry 1 instead of running one.
  g.cyclechoice = 0;
  g.cyclelast = 0;
  g.cyclesearch = "";
  if (g.menusettings <= 1) play(g, clip);
}

void play(Game& g, const std::string& path) {
  g.makesound(cat(g.app, path), 0, 0);
}

After stop(Game&, int, int) {
  return After::End;
}

}  // namespace keys

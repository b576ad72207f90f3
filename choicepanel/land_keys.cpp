// P, M and S: the list of lands to travel between, the market, the score and the kingdom
// standings.
#include "choicepanel/key_rows.h"
#include "game/game.h"

namespace keys {

namespace {

constexpr int STANDINGS = 19;

}  // namespace

// Every owner's lands count, the rivals' too.
After open_land_list(Game& g, int, int) {
  if (g.plots == 1) {
    g.sayit("You only have 1 plot of land.");
    return After::End;
  }
  if (g.menusettings <= 1) play(g, "/sounds/Menu/POversee.wav");
  g.sayit("Requesting list, one moment.", 2);
  g.travel_menu();
  return After::GoOn;
}

After pause_briefly(Game& g, int, int) {
  g.hold(0.5);
  return After::End;
}

After open_market(Game& g, int, int) {
  g.mall_open();
  return After::End;
}

After say_score(Game& g, int, int) {
  g.show_score();
  return After::GoOn;
}

After open_standings(Game& g, int, int) {
  open_board_menu(g, STANDINGS, "/sounds/Menu/PStandings.wav");
  g.sayit("Kingdom standings", 2);
  return After::End;
}

}  // namespace keys

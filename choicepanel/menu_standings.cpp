// The standings: coins donated to the kingdom's treasury for score, in four fixed amounts.
#include "choicepanel/menu_blocks.h"
#include "choicepanel/menu_texts.h"
#include "game/game.h"
#include "retrokit/text.h"

using retrokit::cat;

namespace menublocks {

// cycleme settles the row before the key is judged, so the text or the price is that of the row
// just reached; only Enter with a modifier held gets as far as paying.
void standings_menu(Game& g, int key, int mask) {
  key = title_rewrite(g, key);
  if (key == KEY_ESCAPE) return back_to_board(g);
  g.cycleme(key, mask, 6);
  const menutexts::StandingsEntry& e =
      menutexts::entry(menutexts::STANDINGS, g.cyclechoice.whole_value());
  // Rows with 0 coins are for reading only, so Enter speaks them again and never donates.
  if (key != KEY_ENTER || e.coins == 0) {
    if (e.points_per_exchange == 0) {
      g.sayit(e.before);
    } else {
      // With exchange at 600, the 500-coin row announces 600 * 5 = 3000.
      g.sayit(cat(e.before, g.exchange * e.points_per_exchange, e.after));
    }
    return;
  }
  if (mask == 0) {
    g.sayit("Hold shift and press enter to confirm donating coins.");
    return;
  }
  if (g.gold[1] < e.coins) {
    g.sayit(cat("You only have ", g.gold[1], " coins."));
    return;
  }
  // The check above keeps gold[1] from falling below 0 here.
  g.gold[1] -= e.coins;
  g.donate_score(e.coins);
  g.cycletype = 0;
  g.cyclechoice = 0;
  g.cyclelast = 0;
  play(g, "/sounds/Menu/pdonate.wav");
}

}  // namespace menublocks

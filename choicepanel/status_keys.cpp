// Z, X, C and V: one spoken sentence each about the shown land's workers, idle workers, coins
// and food energy.
#include "choicepanel/key_rows.h"
#include "game/game.h"
#include "retrokit/text.h"

namespace keys {

using retrokit::cat;

After say_workers(Game& g, int, int) {
  const Num land = g.selected;
  g.sayit(cat(g.pop[land], " out of a maximum of ", g.maxpop[land], " workers."));
  return After::End;
}

// More idle workers than workers is a stale figure; it is put right for good.
After say_idle_workers(Game& g, int, int) {
  const Num land = g.selected;
  const Num workers = g.pop[land];
  if (g.popfree[land] > workers) g.popfree[land] = workers;
  const Num idle = g.popfree[land];
  std::string text;
  if (idle == 0) {
    text = "No available workers";
  } else if (idle == 1) {
    text = "1 available worker";
  } else if (idle > 1) {
    text = cat(idle, " available workers");
  }
  const Num busy = workers - idle;
  if (busy == 1) {
    text += " and 1 busy worker.";
  } else if (busy > 1) {
    text += cat(" and ", busy, " busy workers.");
  }
  if (retrokit::right(text, 1) != ".") text += ".";
  g.sayit(text);
  return After::End;
}

// The coins of the land's owner. A purse below 0 or short of one coin is not spoken.
After say_coins(Game& g, int, int) {
  const Num coins = g.gold[g.plotowner[g.selected]];
  if (coins == 0) g.sayit("No coins.");
  if (coins == 1) g.sayit("1 coin.");
  if (coins > 1) g.sayit(cat(coins, " coins."));
  return After::End;
}

After say_energy(Game& g, int, int) {
  g.sayit(cat(g.energy[g.selected],
              " food energy.  Each task uses 1 energy.  Press Shift+V to convert food into "
              "energy for your workers.  Different foods will boost your energy by different "
              "amounts."));
  return After::GoOn;
}

}  // namespace keys

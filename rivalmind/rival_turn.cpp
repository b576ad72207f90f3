// The rivals' share of the one-second tick. Each rival counts its tasks down and finishes
// those that run out; a rival whose share fails is written to the debug log, and the others
// still take theirs.
//
// Least form: the thinking turn (eating, job choice, donations, raids, trade) is not here yet,
// so a rival only finishes the tasks it was given.
#include <exception>

#include "game/game.h"
#include "retrokit/text.h"

void AIMixin::ai_tick() {
  Game& g = self();
  for (std::size_t i = 0; i < g.rivals.size(); ++i) {
    Rival& r = g.rivals[i];
    try {
      _ai_tick_one(r);
    } catch (const std::exception& e) {
      g.debugprint(retrokit::cat("rival ", r.name, " error: ", e.what()));
    }
  }
}

void AIMixin::_ai_tick_one(Rival& r) {
  std::size_t ran_out = 0;
  for (RivalTask& t : r.tasks) {
    t.time -= 1;
    if (t.time <= 0) ++ran_out;
  }
  // Each task leaves the list before it is finished, so a finish that fails is not repeated.
  for (; ran_out > 0; --ran_out) {
    auto it = r.tasks.begin();
    while (it != r.tasks.end() && !(it->time <= 0)) ++it;
    if (it == r.tasks.end()) return;
    const RivalTask t = *it;
    r.tasks.erase(it);
    _ai_finish(r, t);
  }
}

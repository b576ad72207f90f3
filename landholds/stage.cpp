#include <algorithm>

#include "game/game.h"
#include "retrokit/numbers.h"

// The stage follows play time and never goes back. The spoken announcement and the stories it
// brings belong with the other land affairs and are not joined yet.
void PlotsMixin::update_stage() {
  Game& g = self();
  g.laststage = g.stage;
  const Num reached = Num(1) + retrokit::vint(playseconds / Num(STAGE_SECONDS));
  if (reached > g.stage) g.stage = std::min(reached, Num(7));
}

PlotsMixin::Num PlotsMixin::stage_seed_seconds(const Num& stage) const {
  const Num whole = std::clamp(retrokit::vint(stage), Num(1), Num(7));
  return (whole - 1) * Num(STAGE_SECONDS);
}

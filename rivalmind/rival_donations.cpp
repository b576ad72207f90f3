// A rival's donations: a rival with coins to spare and a fed home land gives 100 coins to the
// treasury for 744 score points. When it tries is the turn's donation clock.
#include "game/game.h"
#include "retrokit/text.h"

namespace {

constexpr int kHomeEnergy = 60;
constexpr int kCoinsNeeded = 1200;
constexpr int kGift = 100;
constexpr int kScoreGained = 744;

}  // namespace

void AIMixin::_ai_donate(Rival& r) {
  Game& g = self();
  const std::vector<Num> lands = _ai_plots(r);
  // Only the home land's food counts; a rival without land gives on its coins alone.
  if (!lands.empty() && g.energy[lands.front()] < kHomeEnergy) return;
  if (g.gold[r.pid] < kCoinsNeeded) return;
  g.gold[r.pid] -= kGift;
  g.score[r.pid] += kScoreGained;
  g.intoreview(retrokit::cat(r.name, " donated to Verirure's treasury."));
}

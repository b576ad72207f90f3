// The rival modes a new game can be begun with, and the rivals' set-up in its least form.
#include <array>

#include "game/game.h"
#include "retrokit/numbers.h"

namespace {

const std::array<const char*, 5> MODE_NAMES = {
    "No rival settlers",
    "One easygoing rival settler",
    "Two rival settlers",
    "Three rival settlers, one of them serious",
    "A busy season: five rival settlers",
};

}  // namespace

std::string AIMixin::rivalmode_name() const {
  const retrokit::Num mode = self().rivalmode;
  for (int m = 0; m < 5; ++m) {
    if (mode == m) return MODE_NAMES[m];
  }
  return MODE_NAMES[0];
}

void AIMixin::init_rivals(const retrokit::Num& mode) {
  Game& g = self();
  for (auto* t : {&g.score, &g.perk1, &g.perk2, &g.fault}) {
    if (t->size() < 16) t->resize(16, 0);
  }
  for (retrokit::Num p = 2; p <= g.players; p += 1) {
    g.player[p] = "";
    g.gold[p] = 0;
    g.score[p] = 0;
  }
  g.players = 1;
  g.rivals.clear();
  g.rivalmode = retrokit::vint(mode);
}
